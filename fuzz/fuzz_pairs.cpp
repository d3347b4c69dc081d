// A keyed-in pair from fuzzed field contents, submitted with OK: either one
// refusal message and no sum set, or a sum whose answers satisfy both
// equations; never a value that is not finite, anywhere.
#include "fuzzing.h"
#include "practice.h"

#include "base/numbers.h"
#include "practice/Window1.h"
#include "rules/KeyedInPair.h"
#include "state/Module1.h"

#include <cmath>

namespace {

// Length is byte % 8, from 0 to 7 characters of 13. An exhausted input yields byte 0, so the
// fields after it are left empty.
QString fieldText(fuzzing::Bytes& bytes) {
    static const QString alphabet = QStringLiteral("0123456789.+-");
    const int length = bytes.byte() % 8;
    QString text;
    for (int i = 0; i < length; ++i) text += alphabet.at(bytes.byte() % alphabet.size());
    return text;
}

bool isFiniteValue(double v) { return std::isfinite(v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::deliverPendingEvents();
    fuzzing::Bytes bytes(data, size);
    // The "+" that keyingIn puts in EditField3 and EditField6 is overwritten here.
    Window1& w = fuzzing::keyingIn();
    for (const char* name : {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"})
        w.field(name).SetText(fieldText(bytes));
    w.button("EqButton").Push();

    // N indexes the current sum in Module1's arrays.
    const int n = Module1::N;
    const QString message = w.label("RorWStaticText").Text();
    // A visible OKButton means the pair was accepted and answers are awaited; otherwise it was
    // refused.
    if (w.button("OKButton").Visible()) {
        const double x = Module1::Ans1[n], y = Module1::Ans2[n];
        const double a1 = Module1::A1[n], b1 = Module1::B1[n], a2 = Module1::A2[n], b2 = Module1::B2[n];
        for (const double v : {x, y, a1, b1, a2, b2, Module1::Con1, Module1::Con2})
            if (!isFiniteValue(v)) fuzzing::fail(QStringLiteral("a value that is not finite in an accepted pair"));
        // The residual is judged relative to the size of the terms: with Con1, Con2 and all four
        // products near 1e6, scale is about 6e6 and a residual up to about 0.006 passes.
        const double scale = 1 + std::fabs(Module1::Con1) + std::fabs(Module1::Con2) + std::fabs(a1 * x) +
                             std::fabs(b1 * y) + std::fabs(a2 * x) + std::fabs(b2 * y);
        if (std::fabs(a1 * x + b1 * y - Module1::Con1) > 1e-9 * scale ||
            std::fabs(a2 * x + b2 * y - Module1::Con2) > 1e-9 * scale)
            fuzzing::fail(QStringLiteral("answers %1, %2 do not satisfy %3 / %4").arg(x).arg(y).arg(Module1::Eq1[n], Module1::Eq2[n]));
        // Written values are checked as text as well, since a non-finite number may appear only in
        // its written form.
        for (const QString& text : {Module1::Ans1s[n], Module1::Ans2s[n], Module1::Eq1[n], Module1::Eq2[n]})
            if (text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) || text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                fuzzing::fail(QStringLiteral("a non-finite value written: ") + text);
        if (Module1::Eq1[n].contains(u'-') || Module1::Eq2[n].contains(u'-'))
            fuzzing::fail(QStringLiteral("an ASCII minus in a shown equation"));
        if (message != Window1::kAnswersPrompt) fuzzing::fail(QStringLiteral("accepted with ") + message);
    } else {
        // A repeated pair names the earlier question that had it.
        const int earlier = keyedin::earlierSumWithPair(Module1::Eq1[n], Module1::Eq2[n], n);
        const QStringList refusals = {keyedin::kNoNumber, keyedin::kNoUniqueSolution, keyedin::kTooSmall,
                                      keyedin::kOutOfRange, keyedin::repeatedPairMessage(earlier)};
        if (!refusals.contains(message)) fuzzing::fail(QStringLiteral("refused with an unknown message: ") + message);
        // A refusal must leave the entry row open for another try.
        if (!w.button("EqButton").Visible()) fuzzing::fail(QStringLiteral("refused and the entry closed"));
    }
    return 0;
}
