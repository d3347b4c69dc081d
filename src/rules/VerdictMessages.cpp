/*
 * Builds the message line for a marked sum from two fixed tables of six openings and from the
 * sum's letters and answers, read from Module1's arrays at index i.
 */
#include "rules/VerdictMessages.h"

#include "state/Module1.h"

namespace verdicts {

namespace {

// Rows by message number 1 to 6.
const char* const kBothRight[] = {
    "Congratulations! They're both correct!",
    "Good! You've got them right!",
    "Yes! Those are the correct answers.",
    "You're right! Excellent!",
    "You're absolutely right!",
    "Great! Your answers are correct!",
};

const char* const kBothWrong[] = {
    "Uh-oh. You're wrong. Answers: ",
    "Sorry, wrong answers. Answers: ",
    "Wrong. The correct answers are: ",
    "Oh no! The answers are: ",
    "You're wrong.  Answers: ",
    "Check carefully!  Correct answers: ",
};

// An r from 1 to 5 picks its own row; 6 and any other number, 0 and 7 included, take the sixth.
QString row(const char* const (&texts)[6], int r) { return QString::fromUtf8(texts[r >= 1 && r <= 5 ? r - 1 : 5]); }

QString answerList(int i) {
    return Module1::V1[i] + QStringLiteral(" = ") + Module1::Ans1s[i] + QStringLiteral("; ") + Module1::V2[i] +
           QStringLiteral(" = ") + Module1::Ans2s[i];
}

}  // namespace

QString message(const QString& verdict, int r, int i) {
    if (verdict == u"correct") return row(kBothRight, r);
    if (verdict == u"only partly correct")
        return QStringLiteral("Your answers are only partly correct. Ans: ") + answerList(i);
    // Any verdict text other than the two tested, not only "wrong", gets a both-wrong opening.
    return row(kBothWrong, r) + answerList(i);
}

}  // namespace verdicts
