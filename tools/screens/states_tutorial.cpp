// The three tutorial pages as a pupil finds them: at their start, with both
// methods worked through, and with a '?' explained.
#include "screens.h"

#include "practice/Window1.h"
#include "tutorial/Revision.h"

#include <QTest>

namespace {

using tutorial::Side;

// "Teach Me" before the first sum, then Next as often as asked.
template <class Page>
Page& openPage() {
    Window1::instance().button("HelpButton").Push();
    if constexpr (!std::is_same_v<Page, Revision>) Revision::instance().button("NextButton").Push();
    if constexpr (std::is_same_v<Page, Revision3>) Revision2::instance().button("NextButton").Push();
    return Page::instance();
}

// Clicks a method's title and presses Continue until its answer shows.
template <class Page>
void workThrough(Page& page, Side side) {
    const tutorial::Method& method = Page::script().method(side);
    platform::StaticText& title = page.label(method.title);
    QTest::mouseClick(&title, Qt::LeftButton);
    for (const tutorial::ContinueButton& button : method.chain)
        while (page.button(button.name).Visible()) page.button(button.name).Push();
    title.MouseExit();
}

template <class Page>
Page& workedPage() {
    Page& page = openPage<Page>();
    workThrough(page, Side::Substitution);
    workThrough(page, Side::Elimination);
    return page;
}

// A worked page with the pointer resting on one '?'.
template <class Page>
QWidget* explained(const char* marker) {
    Page& page = workedPage<Page>();
    page.label(marker).MouseEnter();
    return &page;
}

const screens::Registrar tutorialStates({
    {QStringLiteral("tutorial1-opening"), [] { return static_cast<QWidget*>(&openPage<Revision>()); }},
    {QStringLiteral("tutorial1-halfway"),
     [] {
         // The Substitution Method under way; the pointer on the other title.
         Revision& page = openPage<Revision>();
         QTest::mouseClick(&page.label("StaticText5"), Qt::LeftButton);
         page.button("PushButton1").Push();
         page.button("PushButton1").Push();
         page.label("StaticText5").MouseExit();
         page.label("StaticText6").MouseEnter();
         return static_cast<QWidget*>(&page);
     }},
    {QStringLiteral("tutorial1-worked"), [] { return static_cast<QWidget*>(&workedPage<Revision>()); }},
    {QStringLiteral("tutorial1-explained-sum"), [] { return explained<Revision>("StaticText20"); }},
    {QStringLiteral("tutorial1-explained-red"), [] { return explained<Revision>("StaticText16"); }},
    {QStringLiteral("tutorial2-opening"), [] { return static_cast<QWidget*>(&openPage<Revision2>()); }},
    {QStringLiteral("tutorial2-worked"), [] { return static_cast<QWidget*>(&workedPage<Revision2>()); }},
    {QStringLiteral("tutorial2-explained-red"), [] { return explained<Revision2>("StaticText20"); }},
    {QStringLiteral("tutorial2-explained-columns"), [] { return explained<Revision2>("StaticText12"); }},
    {QStringLiteral("tutorial3-opening"), [] { return static_cast<QWidget*>(&openPage<Revision3>()); }},
    {QStringLiteral("tutorial3-elimination-begun"),
     [] {
         // The instruction that once did not fit its line.
         Revision3& page = openPage<Revision3>();
         QTest::mouseClick(&page.label("StaticText6"), Qt::LeftButton);
         page.button("PushButton2").Push();
         return static_cast<QWidget*>(&page);
     }},
    {QStringLiteral("tutorial3-worked"), [] { return static_cast<QWidget*>(&workedPage<Revision3>()); }},
    {QStringLiteral("tutorial3-explained-sum"), [] { return explained<Revision3>("StaticText18"); }},
    {QStringLiteral("tutorial3-explained-red"), [] { return explained<Revision3>("StaticText22"); }},
});

}  // namespace
