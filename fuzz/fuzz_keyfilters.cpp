// Key sequences into the answer fields and the equation-entry fields: the
// field text always keeps its rules (its length, one separator, the signs in
// front, the sizes of values, one lower-case letter per letter field).
#include "fuzzing.h"
#include "practice.h"

#include "base/numbers.h"
#include "practice/Window1.h"
#include "rules/KeyedInPair.h"
#include "state/Module1.h"

#include <cmath>

namespace {

// One input byte chooses among these ten by choice % 10. The two Answer fields are typed into on a
// sum awaiting answers. EditField8 and EditField9 are held to one lower-case letter each, and the
// rest to the number rules below.
const char* const kFields[] = {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6",
                               "EditField7", "EditField8", "EditField9", "Answer1",    "Answer2"};

// Counts the characters after the first separator: "3.25" gives 2, and text without a separator
// gives 0.
int decimalsOf(const QString& text) {
    const qsizetype at = text.indexOf(Module1::DecPt);
    return at < 0 ? 0 : int(text.size() - at - 1);
}

// Only EditField2 to EditField7 reach here, so EditField2 and EditField5 fall through to
// FirstCoefficient.
keyedin::NumberField kindOf(const QString& name) {
    if (name == QLatin1String("EditField4") || name == QLatin1String("EditField7")) return keyedin::NumberField::Constant;
    if (name == QLatin1String("EditField3") || name == QLatin1String("EditField6"))
        return keyedin::NumberField::SecondCoefficient;
    return keyedin::NumberField::FirstCoefficient;
}

// The limits are the program's own; how they are counted here is not.
void checkNumberField(const QString& name, const QString& text) {
    const keyedin::NumberField kind = kindOf(name);
    const keyedin::FieldLimits limits = keyedin::limitsOf(kind);
    const double value = platform::Val(text);
    // fail aborts, so the first rule broken is the one reported.
    if (text.size() > limits.longest) fuzzing::fail(name + QStringLiteral(" too long: ") + text);
    // A positive value is held to a shorter length than a signed one.
    if (value > 0 && text.size() > limits.longestPositive)
        fuzzing::fail(name + QStringLiteral(" positive and long: ") + text);
    if (text.count(Module1::DecPt) > 1) fuzzing::fail(name + QStringLiteral(" two separators: ") + text);
    if (text.size() >= 2 && QStringLiteral("+-").contains(text[0]) && QStringLiteral("+-").contains(text[1]))
        fuzzing::fail(name + QStringLiteral(" doubled sign: ") + text);
    // An empty field passes; any other text in a second coefficient must lead with + or -.
    if (kind == keyedin::NumberField::SecondCoefficient && !text.isEmpty() && !QStringLiteral("+-").contains(text[0]))
        fuzzing::fail(name + QStringLiteral(" lost its sign: ") + text);
    // largest and decimals are optional, and a field whose limits leave one out is not checked on
    // it.
    if (limits.largest && std::fabs(value) > *limits.largest)
        fuzzing::fail(name + QStringLiteral(" value too large: ") + text);
    if (limits.decimals && decimalsOf(text) > *limits.decimals)
        fuzzing::fail(name + QStringLiteral(" more than %1 decimals: ").arg(*limits.decimals) + text);
}

}  // namespace

// The first byte picks the field and each later byte is one key, at most 64. The text is checked
// after every key, so a rule broken for a single keystroke is still caught.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Events left by the previous input are delivered before the window is touched.
    fuzzing::deliverPendingEvents();
    fuzzing::Bytes bytes(data, size);
    const uint8_t choice = bytes.byte();
    const QString name = QString::fromLatin1(kFields[choice % 10]);
    const bool answer = name.startsWith(QLatin1String("Answer"));
    Window1& w = answer ? fuzzing::awaitingAnswers() : fuzzing::keyingIn();
    platform::TextField& field = w.field(name);
    field.SetFocus();
    int keys = 0;
    // keys++ < 64 stops after the 64th key even when bytes remain.
    while (!bytes.empty() && keys++ < 64) {
        // The 23 printable characters include letters, a comma, a space and upper case, so that
        // filters meet characters they must refuse; code 10 types '.'.
        fuzzing::typeKey(&field, bytes.byte(), QStringLiteral("0123456789.,+-xyzabAY Q"));
        const QString text = field.Text();
        if (answer) {
            if (text.size() > field.LimitText()) fuzzing::fail(name + QStringLiteral(" too long: ") + text);
            if (text.count(Module1::DecPt) > 1) fuzzing::fail(name + QStringLiteral(" two separators: ") + text);
            for (const QChar c : text)
                if (!c.isDigit() && QString(c) != Module1::DecPt && c != u'+' && c != u'-')
                    fuzzing::fail(name + QStringLiteral(" holds ") + text);
        } else if (name == QLatin1String("EditField8") || name == QLatin1String("EditField9")) {
            // The other letter field is read so that the same letter in both can be caught.
            const QString other = w.field(name == QLatin1String("EditField8") ? "EditField9" : "EditField8").Text();
            if (text.size() > 1 || (text.size() == 1 && !(text[0] >= u'a' && text[0] <= u'z')))
                fuzzing::fail(name + QStringLiteral(" holds ") + text);
            if (!text.isEmpty() && text == other) fuzzing::fail(QStringLiteral("both letters ") + text);
        } else {
            checkNumberField(name, text);
        }
    }
    return 0;
}
