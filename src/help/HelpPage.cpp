/*
 * Gives every help page its window, buttons and text rows, and the rules they follow when a page
 * opens. Each text row goes through text, which sets its font. Each overlay goes through overlay,
 * which puts the designed "," centred within another row. isSeparator finds overlays by that text,
 * so the page template can bind each one's Open event to showSeparator, which writes
 * Module1::DecPt in its place. Back and Next go through showNeighbour, which sends page 0 to the
 * tutorial and other numbers to showPage.
 */
#include "help/HelpPage.h"

#include "help/HelpPages.h"
#include "state/Module1.h"
#include "tutorial/Tutorial.h"

using namespace platform;
namespace L = platform::layout;

namespace help {

// Page 0 lies below page 1, so Back from page 1 returns to the tutorial's last page.
void showNeighbour(int page) {
    if (page == 0) tutorial::showLastPage();
    else showPage(page);
}

void applyOpenRule(Window& page) {
    // A Module1::N of 0 means no sum yet, and the page continues the tutorial.
    if (Module1::N == 0) {
        page.button("BackButton").SetVisible(true);
        // find rather than button: a layout table may leave out NextButton, and find then gives
        // null.
        if (Control* next = page.find(QStringLiteral("NextButton"))) next->SetVisible(true);
    } else {
        // Otherwise Back and Next stay hidden as designed, and Close becomes the default button.
        page.button("CButton").SetDefault(true);
    }
}

void showSeparator(Window& page, const QString& overlay) { page.label(overlay).SetText(Module1::DecPt); }

WindowDesign pageDesign() {
    // A small fixed window without a close box: a page leaves only by its buttons.
    return WindowDesign()
        .Title(QStringLiteral("Tandrel"))
        .Size(600, 480)
        .Frame(1)
        .Placement(3)
        .BackColor(242, 242, 133);
}

namespace {

// Every button sits at y 456, 52 by 18, and only its left edge differs. Back at 422 ends at 474
// and Close at 481 ends at 533, so each starts 7 pixels after the one before.
ControlDesign button(const char* name, int left, const char* caption) {
    return L::PushButton(QString::fromLatin1(name), left, 456, 52, 18)
        .Text(QString::fromLatin1(caption))
        .Font(QStringLiteral("System"), 12);
}

// Content is read as UTF-8, so a layout text may hold characters beyond Latin-1.
ControlDesign text(const char* name, int left, int top, int width, int height, const char* content, int size) {
    return L::StaticText(QString::fromLatin1(name), left, top, width, height)
        .Text(QString::fromUtf8(content))
        .Font(QStringLiteral("Helvetica Neue"), size);
}

// An overlay's designed text, which no other text of a page is.
const char* const kDesignedSeparator = ",";

// An overlay is 9 by 12 pixels, centred, holds the designed separator and lies within the row
// named by over.
ControlDesign overlay(const char* name, int left, int top, const char* over, int size) {
    return text(name, left, top, 9, 12, kDesignedSeparator, size).Centered().Within(QString::fromLatin1(over));
}

}  // namespace

ControlDesign backButton() { return button("BackButton", 422, "Back").Hidden(); }
// Close is the page's Cancel button; Back and Next start hidden until applyOpenRule shows them.
ControlDesign closeButton() { return button("CButton", 481, "Close").Cancel(); }
ControlDesign nextButton() { return button("NextButton", 540, "Next").Hidden(); }

ControlDesign worked(const char* name, int left, int top, int width, int height, const char* content) {
    return text(name, left, top, width, height, content, 12).TextColor(0, 0, 0).MultiLine();
}

ControlDesign title(const char* name, int left, int top, int width, int height, const char* content) {
    return text(name, left, top, width, height, content, 12).Bold().TextColor(0, 0, 0).MultiLine();
}

ControlDesign method(const char* name, int left, int top, int width, int height, const char* content) {
    return text(name, left, top, width, height, content, 12).TextColor(24, 34, 205).MultiLine();
}

ControlDesign note(const char* name, int left, int top, int width, int height, const char* content) {
    // note and noteLine differ only in MultiLine.
    return noteLine(name, left, top, width, height, content).MultiLine();
}

ControlDesign noteLine(const char* name, int left, int top, int width, int height, const char* content) {
    return text(name, left, top, width, height, content, 10).TextColor(24, 34, 205);
}

ControlDesign numerator(const char* name, int left, int top, int width, int height, const char* content) {
    // A numerator is a denominator row underlined, so both parts of a fraction share the 9-point
    // font.
    return denominator(name, left, top, width, height, content).Underline();
}

ControlDesign denominator(const char* name, int left, int top, int width, int height, const char* content) {
    return text(name, left, top, width, height, content, 9).TextColor(0, 0, 0).MultiLine();
}

// The designed "," gives way to the pupil's separator when the page opens.
ControlDesign separator(const char* name, int left, int top, const char* over) {
    // Working overlays are black and 12 points, note overlays blue and 10 points, to match the
    // text beneath them.
    return overlay(name, left, top, over, 12).TextColor(0, 0, 0);
}

ControlDesign noteSeparator(const char* name, int left, int top, const char* over) {
    return overlay(name, left, top, over, 10).TextColor(0, 0, 255);
}

// No other page text is the designed ",", so kind and text together pick out each overlay.
bool isSeparator(const ControlDesign& row) {
    return row.kind == ControlKind::StaticText && row.text == QLatin1String(kDesignedSeparator);
}

// Width is x2 - x1 and height 0; rule("Line2", 10, 213, 588) is 578 wide.
ControlDesign rule(const char* name, int x1, int y, int x2) {
    return L::Line(QString::fromLatin1(name), x1, y, x2 - x1, 0).Border(1, 0, 0, 0);
}

}  // namespace help
