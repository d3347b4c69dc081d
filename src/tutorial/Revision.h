#pragma once
// The three tutorial pages that "Teach Me" opens. Each works one pair of
// equations by the Substitution Method on the left and the Elimination
// Method on the right, revealed step by step, with a '?' beside the steps to
// explain them. Next and Back chain the pages; the last leads on to the first
// page of worked examples.
//
// Each page is its layout table and its script (Revision.cpp, Revision2.cpp,
// Revision3.cpp); what the pages do is shared (Page.h, PageRules.cpp).
#include "tutorial/Page.h"

// 4x - 3y = 6 and x + 3y = 9: x made the subject, or the equations added.
class Revision : public tutorial::Page<Revision> {
    Q_OBJECT

public:
    static std::vector<platform::ControlDesign> controls();
    static const tutorial::Script& script();
};

// 2x = y + 5 and 2x = 3y + 11: 2x replaced, or one equation taken from the other.
class Revision2 : public tutorial::Page<Revision2> {
    Q_OBJECT

public:
    static std::vector<platform::ControlDesign> controls();
    static const tutorial::Script& script();
};

// x = 2 - 2y and y = 11 + 2x: which method is better.
class Revision3 : public tutorial::Page<Revision3> {
    Q_OBJECT

public:
    static std::vector<platform::ControlDesign> controls();
    static const tutorial::Script& script();
};
