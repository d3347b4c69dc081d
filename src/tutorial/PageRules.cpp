// How a tutorial page behaves: the method titles start the two worked
// solutions one at a time, the Continue buttons reveal them step by step, and
// the '?' markers explain a step in the message canvas while the pointer
// rests on them.
//
// A method's state is read from its lines: not started while its first block
// is hidden, complete once its answer line shows, under way in between. A
// line once shown stays shown while the page is open. The page's flags `s`
// and `s1` are 1 exactly while their method is under way; a title click
// starts nothing while the other method's flag is 1.
#include "tutorial/Page.h"

#include "presentation/TextColours.h"

using namespace platform;

namespace tutorial {

namespace {

// The explanations' lines, and the titles' colours.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);          // a title while its method is under way
const QColor kDoneGreen(18, 140, 13);  // a title once left, or its method ended

Side other(Side side) { return side == Side::Substitution ? Side::Elimination : Side::Substitution; }

QString methodName(Side side) {
    return side == Side::Substitution ? QStringLiteral("Substitution Method") : QStringLiteral("Elimination Method");
}

}  // namespace

void brokenScript(const QString& fault) { qFatal("tutorial script: %s", qPrintable(fault)); }

PageRules::PageRules(Window& page, const Script& script, int& s, int& s1)
    : page_(page), script_(script), s_(s), s1_(s1) {}

bool PageRules::shown(const QString& control) const { return page_.get<Control>(control).Visible(); }

void PageRules::show(const QString& control, bool visible) { page_.get<Control>(control).SetVisible(visible); }

bool PageRules::started(Side side) const { return shown(script_.method(side).firstBlock); }

bool PageRules::complete(Side side) const { return shown(script_.method(side).answerLine()); }

StaticText& PageRules::instruction() const { return page_.label(script_.instructionLine); }

StaticText& PageRules::title(Side side) const { return page_.label(script_.method(side).title); }

// Every handler that writes in the canvas sets its drawing state itself.
Canvas& PageRules::canvasForMessages() const {
    Canvas& canvas = page_.canvas(QStringLiteral("Canvas1"));
    canvas.SetTextFont(QStringLiteral("Helvetica"));
    canvas.SetBold(true);
    canvas.SetTextSize(14);
    canvas.SetForeColor(kBlue);
    return canvas;
}

// --- the method titles ------------------------------------------------------------

void PageRules::titleClicked(Side side) {
    StaticText& line = instruction();
    if (side == Side::Elimination) line.SetTextAlign(Align::Left);
    const Method& own = script_.method(side);
    if (flag(other(side)) == 0) {
        show(own.firstBlock);
        for (const QString& control : own.clickShows) show(control);
        if (!shown(own.firstStepLine())) {
            line.SetTextColor(textcolours::tutorial::kStarted);
            line.SetText(own.openingText);
            show(own.checkedChain().front().name);
        }
    }
    if (underWay(side)) flag(side) = 1;
    if (!script_.shownByEveryTitleClick.isEmpty()) show(script_.shownByEveryTitleClick);
}

void PageRules::titleEntered(Side side) {
    title(side).SetTextColor(kRed);
    Canvas& canvas = canvasForMessages();
    if (flag(other(side)) == 0 && !started(side)) {
        StaticText& line = instruction();
        if (side == Side::Elimination) line.SetTextAlign(Align::Right);
        line.SetText(QStringLiteral("Please click the mouse to begin."));
    } else if (!started(side)) {
        const QPoint at = script_.pleaseComplete;
        canvas.DrawString(QStringLiteral("Please complete the ") + methodName(other(side)) + QStringLiteral(" first."),
                          at.x(), at.y());
    }
    if (complete(Side::Substitution) && complete(Side::Elimination)) {
        const QPoint at = script_.bothComplete;
        canvas.DrawString(QStringLiteral("Both solutions are complete. Click a button to proceed or place mouse "
                                         "pointer over any '?' for more information."),
                          at.x(), at.y(), canvas.width() - 10);
    } else if (complete(side)) {
        const QPoint at = script_.ownComplete;
        canvas.DrawString(QStringLiteral("The solution for the ") + methodName(side) + QStringLiteral(" is complete."),
                          at.x(), at.y(), script_.ownCompleteWraps ? canvas.width() - 10 : 0);
    }
    if (underWay(side)) flag(side) = 1;
}

void PageRules::titleLeft(Side side) {
    // While its method is under way the title stays red.
    if (!underWay(side)) title(side).SetTextColor(kDoneGreen);
    StaticText& line = instruction();
    if (complete(Side::Elimination) && !started(Side::Substitution))
        line.SetText(QStringLiteral("Place mouse pointer over the Substitution Method for the solution."));
    else if (complete(Side::Substitution) && !started(Side::Elimination))
        line.SetText(QStringLiteral("Place mouse pointer over the Elimination Method for the solution."));
    else if (flag(other(side)) == 0 && !started(side))
        line.SetText(QStringLiteral("Place mouse pointer over each method to see the solution."));
    if (side == Side::Elimination) line.SetTextAlign(Align::Left);
    page_.canvas(QStringLiteral("Canvas1")).Clear();
}

// --- the Continue steps --------------------------------------------------------------

void PageRules::continuePressed(const QString& name) {
    for (const Side side : {Side::Substitution, Side::Elimination}) {
        const std::vector<ContinueButton>& chain = script_.method(side).chain;
        for (std::size_t b = 0; b < chain.size(); ++b) {
            if (chain[b].name != name) continue;
            const std::vector<Step>& steps = chain[b].checkedSteps();
            // No step counter: the latest of the button's lines that shows
            // says which step comes next.
            std::size_t next = 0;
            for (std::size_t i = steps.size() - 1; i >= 1; --i)
                if (shown(steps[i - 1].line)) {
                    next = i;
                    break;
                }
            const Step& step = steps[next];
            show(step.line);
            for (const QString& control : step.shows) show(control);
            if (!step.instruction.isEmpty()) instruction().SetText(step.instruction);
            if (next + 1 < steps.size()) return;
            show(name, false);
            if (b + 1 < chain.size()) show(chain[b + 1].name);
            else endMethod(side);
            return;
        }
    }
}

void PageRules::endMethod(Side side) {
    title(side).SetTextColor(kDoneGreen);
    flag(side) = 0;
    StaticText& line = instruction();
    const Side second = other(side);
    if (!started(second) && !complete(second)) {
        line.SetTextColor(textcolours::tutorial::kClosing);
        line.SetText(QStringLiteral("Place mouse pointer over the ") + methodName(second) +
                     QStringLiteral(" for the solution."));
    } else if (complete(second)) {
        line.SetText(QStringLiteral("Both solutions are complete."));
    }
}

// --- the '?' explanations ------------------------------------------------------------

const Explanation& PageRules::explanation(const QString& marker) const {
    for (const Explanation& e : script_.explanations)
        if (e.marker == marker) return e;
    qFatal("no explanation for %s", qPrintable(marker));
}

void PageRules::markerEntered(const QString& marker) {
    const Explanation& e = explanation(marker);
    page_.label(marker).SetText(QString());
    Canvas& canvas = canvasForMessages();
    for (const Drawn& d : e.blue) canvas.DrawString(d.text, d.x, d.y);
    if (!e.red.empty()) {
        canvas.SetForeColor(textcolours::tutorial::kExplainedTerm);
        for (const Drawn& d : e.red) canvas.DrawString(d.text, d.x, d.y);
    }
    for (const QString& box : e.boxes) show(box);
}

void PageRules::markerLeft(const QString& marker) {
    page_.label(marker).SetText(QStringLiteral("?"));
    page_.canvas(QStringLiteral("Canvas1")).Clear();
    for (const QString& box : explanation(marker).boxes) show(box, false);
}

}  // namespace tutorial
