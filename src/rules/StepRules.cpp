/*
 * Turns typed entries and the guide's working values into verdicts, notes and row texts for the
 * last steps, using only strings and exact Numbers. The moved term's expected form from
 * expectedMovedTerm feeds isMovedTerm. The marker that rightSideBeforeMove writes is replaced by
 * rightSideAfterMove, so they are called in that order on the same text. messageOf turns
 * judgeRightHandSide's verdict into words, and divisorOf's result feeds rightHandSideNote.
 */
#include "rules/StepRules.h"

#include "rules/EntryRules.h"

namespace guide {

QString noAnswerMessage() { return QStringLiteral("No answer? Please key in your answer."); }

QString tooManyDecimalsMessage() {
    return QStringLiteral("Your answer is not acceptable because it exceeds two decimal places.");
}

bool isBare(const QString& label, const QString& v1, const QString& v2) {
    return label == v1 + QStringLiteral(" =") || label == v2 + QStringLiteral(" =");
}

QString expectedMovedTerm(const QString& BbsA, const Number& EField3, const QString& typed) {
    QString size = BbsA;
    // Both spellings of a sign are stripped: "- 6" and "-6" both leave the size "6".
    if (size.startsWith(QStringLiteral("- ")) || size.startsWith(QStringLiteral("+ "))) size = size.mid(2);
    else if (size.startsWith(u'-') || size.startsWith(u'+')) size = size.mid(1);
    // An EField3 of 0 counts as not positive and gets "-"; with BbsA "+ 6" and EField3 -6 the
    // result is "-6".
    QString expected = (EField3 > 0 ? QStringLiteral("+") : QStringLiteral("-")) + size;
    // Typed "+6" with expected "+6" leaves "6", which isMovedTerm can accept; typed "6" keeps
    // "+6", which it then refuses.
    if (typed.startsWith(u'+') && expected.startsWith(u'+')) expected.remove(0, 1);
    return expected;
}

bool isMovedTerm(const QString& typed, const QString& expected) {
    return !expected.startsWith(u'+') && isValueOf(typed, expected);
}

QString shownMovedTerm(const QString& SEField) {
    QString shown = SEField;
    // Every sign in the text is spaced, so "-6" becomes "- 6"; an unsigned "12" gets "+ " put in
    // front below.
    shown.replace(u'+', QStringLiteral("+ "));
    shown.replace(u'-', QStringLiteral("- "));
    if (!shown.startsWith(u'+') && !shown.startsWith(u'-')) shown.prepend(QStringLiteral("+ "));
    return shown;
}

namespace {

// Marker shared by the two right-side builders: rightSideAfterMove looks for it to know where the
// moved term goes.
const QString kTermToMove = QStringLiteral("...");

}  // namespace

QString rightSideBeforeMove(const QString& constant) { return constant + u' ' + kTermToMove; }

QString rightSideAfterMove(const QString& beforeMove, const QString& shownMovedTerm) {
    // Without the marker at the end the term is appended after a blank; with it, "12 ..." loses
    // its three dots but keeps the blank, giving "12 - 6".
    if (!beforeMove.endsWith(kTermToMove)) return beforeMove + u' ' + shownMovedTerm;
    return beforeMove.chopped(kTermToMove.size()) + shownMovedTerm;
}

QString noteText(Note note) {
    switch (note) {
    case Note::TwoPlaces:
        return QStringLiteral(
            "Note: If the answer exceeds 2 decimal places, give your answer correct to 2 decimal places.");
    case Note::FourPlaces:
        return QStringLiteral("Note: If the answer exceeds 4 decimal places, give your answer to 4 decimal places.");
    case Note::Unchanged:
    case Note::Empty:
        break;
    }
    return {};
}

Note movedTermNote(bool bareLabel, const QString& LongSecondAns1) {
    const int d = decimalsOf(LongSecondAns1);
    // Example: "1.505" has three decimals, giving TwoPlaces under a bare label and FourPlaces
    // otherwise; no decimal or one leaves the note unchanged.
    if (d >= 3) return bareLabel ? Note::TwoPlaces : Note::FourPlaces;
    if (d == 2) return Note::TwoPlaces;
    return Note::Unchanged;
}

RightHandSide judgeRightHandSide(const QString& typed, bool bareLabel, const WorkingValues& work,
                                 const RightHandSideRules& rules) {
    // Order matters: the final-answer cases come before Right, and plainRetry cuts off the more
    // specific hints after it.
    if (isNoAnswer(typed)) return RightHandSide::NoAnswer;
    const bool isFinal = isFinalAnswer(typed, work.SecondAns2, work.SecondExact);
    if (bareLabel && isFinal)
        return decimalsOf(typed) > 2 ? RightHandSide::TooManyDecimals : RightHandSide::FinalAnswer;
    // Under a label that still shows a coefficient the decimals typed are not
    // counted, but the value must be the answer exactly.
    const bool firstWasZero =
        rules.finalAnswerWhenFirstIsZero && work.EField3 == 0 && numberText(work.FirstAns1) == u"0";
    if (firstWasZero && isFinal) return RightHandSide::FinalAnswer;
    // Under a bare label the right-hand side's value alone is not accepted and falls through to
    // the wrong verdicts.
    if (isValueOf(typed, work.LongSecondAns1) && !bareLabel) return RightHandSide::Right;
    if (rules.plainRetry) return RightHandSide::WrongTryAgain;
    if (bareLabel && !exact::isWhole(exact::fromText(work.LongSecondAns1))) return RightHandSide::WrongTwoPlaces;
    const int expected = decimalsOf(work.LongSecondAns1);
    // Example under a coefficient label without plainRetry: expected "1.505" and typed "1.5051"
    // give WrongFourPlaces; with expected "1.5" the same entry gives WrongAddUp.
    if (expected > 2 && decimalsOf(typed) > expected) return RightHandSide::WrongFourPlaces;
    return RightHandSide::WrongAddUp;
}

QString messageOf(RightHandSide verdict) {
    switch (verdict) {
    case RightHandSide::NoAnswer: return noAnswerMessage();
    case RightHandSide::TooManyDecimals: return tooManyDecimalsMessage();
    case RightHandSide::FinalAnswer:
        return QStringLiteral("Excellent! That's the final answer. Click 'Done' to proceed.");
    case RightHandSide::Right: return QStringLiteral("Right! Now find the final answer and enter its value.");
    case RightHandSide::WrongTryAgain: return QStringLiteral("Sorry, that's wrong. Please check and try again.");
    case RightHandSide::WrongTwoPlaces:
        return QStringLiteral("Sorry, you're wrong. Please check and give your answer correct to 2 decimal places.");
    case RightHandSide::WrongFourPlaces:
        return QStringLiteral("Sorry, wrong answer. Please check and give your answer correct to 4 decimal places.");
    case RightHandSide::WrongAddUp:
        return QStringLiteral("No, that's not the answer. Please add up the numbers on the right carefully.");
    }
    return {};
}

Number divisorOf(const QString& label, const QString& v1, const QString& v2) {
    // A coefficient of -1 is a bare minus: with a blank before the second letter.
    const QString equals = QStringLiteral(" =");
    if (label == QStringLiteral("- ") + v2 + equals || label == QStringLiteral("-") + v1 + equals) return -1;
    QString packed = label;
    // Blanks are removed before parsing, so "- 4y =" reaches exact::fromText as "-4y=".
    packed.remove(u' ');
    return exact::fromText(packed);
}

Note rightHandSideNote(const QString& LongSecondAns1, const Number& divisor) {
    // A label always carries its coefficient here; 0 only guards the division.
    if (divisor == 0) return Note::Empty;
    // Example: a right-hand side "9" over divisor 4 is 2.25, not whole, so TwoPlaces; over 3 it is
    // 3 and the note is Empty.
    return exact::isWhole(exact::fromText(LongSecondAns1) / divisor) ? Note::Empty : Note::TwoPlaces;
}

bool isFinalAnswer(const QString& typed, const QString& working, const QString& exact) {
    return isValueOf(typed, working) || isValueOf(typed, exact);
}

TwoPlaceAnswer judgeTwoPlaceAnswer(const QString& typed, const QString& working, const QString& exact) {
    if (isNoAnswer(typed)) return TwoPlaceAnswer::NoAnswer;
    if (!isFinalAnswer(typed, working, exact)) return TwoPlaceAnswer::Wrong;
    // A wrong value is Wrong however many decimals it has; only a final answer is checked for more
    // than two.
    return decimalsOf(typed) > 2 ? TwoPlaceAnswer::TooManyDecimals : TwoPlaceAnswer::Right;
}

}  // namespace guide
