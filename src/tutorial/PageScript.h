#pragma once
// What a tutorial page does, as data: its two methods with the Continue steps
// that reveal them, where the method titles write their messages, and what
// each '?' marker explains. The shared rules (tutorial/Page.h) run a script
// over the page's controls; the script names controls, it holds no widget.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

namespace tutorial {

enum class Side { Substitution, Elimination };

// A script that breaks its own shape (a method without a Continue button, a
// button without a step) stops the program with a message rather than read
// past the end of a list.
[[noreturn]] void brokenScript(const QString& fault);

// One press of a Continue button.
struct Step {
    QString line;        // the solution line it shows
    QStringList shows;   // shown with it: the '?' markers beside it, and on some pages the hint line or the rule
    QString instruction; // the instruction line's next text; empty leaves the text as it is
};

// One button of a method's chain; its steps in the order of presses.
struct ContinueButton {
    QString name;
    std::vector<Step> steps;

    const std::vector<Step>& checkedSteps() const {
        if (steps.empty()) brokenScript(QStringLiteral("the Continue button %1 has no steps").arg(name));
        return steps;
    }
};

struct Method {
    QString title;            // the method title the pupil hovers and clicks
    QString firstBlock;       // shown by the click that starts the method
    QStringList clickShows;   // also shown by that click
    QString openingText;      // the instruction line once the method has started
    std::vector<ContinueButton> chain;  // pressed one after the other

    const std::vector<ContinueButton>& checkedChain() const {
        if (chain.empty()) brokenScript(QStringLiteral("the method titled %1 has no Continue button").arg(title));
        return chain;
    }
    // The line of the first Continue step: while it is hidden the method has
    // taken no step yet.
    const QString& firstStepLine() const { return checkedChain().front().checkedSteps().front().line; }
    // The last step's line: the method is complete once it shows.
    const QString& answerLine() const { return checkedChain().back().checkedSteps().back().line; }
};

// A text drawn in the message canvas: x is its left end, y its baseline.
struct Drawn {
    QString text;
    int x = 0;
    int y = 0;
};

// What a '?' marker draws while the pointer rests on it: blue lines, then
// red terms that fall into their runs of blanks, and boxes shown under the
// terms it speaks of.
struct Explanation {
    QString marker;
    std::vector<Drawn> blue;
    std::vector<Drawn> red;
    QStringList boxes;
};

struct Script {
    QString instructionLine;
    Method substitution;
    Method elimination;
    QString shownByEveryTitleClick;  // a control every click on a title shows (or none)

    // Where the method titles write in the message canvas.
    QPoint pleaseComplete;     // no wrap
    QPoint bothComplete;       // wrapped at the canvas's width less 10
    QPoint ownComplete;
    bool ownCompleteWraps = false;

    std::vector<Explanation> explanations;

    // The neighbours that Back and Next show; no Back button without one.
    void (*showPrevious)() = nullptr;
    void (*showNext)() = nullptr;

    const Method& method(Side side) const { return side == Side::Substitution ? substitution : elimination; }
};

}  // namespace tutorial
