/*
 * Eight page classes, each passing itself as the template argument of help::HelpPage, so the
 * static members each one declares can be reached through that type. They differ only in their
 * Page constant and in the table their controls() returns.
 */
#pragma once
// The eight pages of worked examples, one class a page. What a page does is
// HelpPage's; each page adds its layout table (HelpWindowNLayout.cpp).
#include "help/HelpPage.h"

class HelpWindow1 : public help::HelpPage<HelpWindow1> {
    Q_OBJECT

public:
    // The page's number, a compile-time constant: HelpWindow1 has 1, and each later class has one
    // more, up to 8 for HelpWindow8.
    static constexpr int Page = 1;
    static std::vector<platform::ControlDesign> controls();
};

class HelpWindow2 : public help::HelpPage<HelpWindow2> {
    Q_OBJECT

public:
    static constexpr int Page = 2;
    static std::vector<platform::ControlDesign> controls();
};

class HelpWindow3 : public help::HelpPage<HelpWindow3> {
    Q_OBJECT

public:
    static constexpr int Page = 3;
    static std::vector<platform::ControlDesign> controls();
};

class HelpWindow4 : public help::HelpPage<HelpWindow4> {
    Q_OBJECT

public:
    static constexpr int Page = 4;
    static std::vector<platform::ControlDesign> controls();
};

class HelpWindow5 : public help::HelpPage<HelpWindow5> {
    Q_OBJECT

public:
    static constexpr int Page = 5;
    static std::vector<platform::ControlDesign> controls();
};

class HelpWindow6 : public help::HelpPage<HelpWindow6> {
    Q_OBJECT

public:
    static constexpr int Page = 6;
    static std::vector<platform::ControlDesign> controls();
};

class HelpWindow7 : public help::HelpPage<HelpWindow7> {
    Q_OBJECT

public:
    static constexpr int Page = 7;
    static std::vector<platform::ControlDesign> controls();
};

class HelpWindow8 : public help::HelpPage<HelpWindow8> {
    Q_OBJECT

public:
    static constexpr int Page = 8;
    static std::vector<platform::ControlDesign> controls();
};
