// Key sequences into the number fields of both guides, with either decimal
// separator: a field's text always stays a signed decimal as it is being
// typed (a sign only in front, one separator, nothing else but the
// placeholder "?" alone), a factor field keeps its length, and every way an
// entry is read agrees with the text: no digit is no answer, never 0; the
// compared texts are canonical and carry the entry's value; the decimals
// counted are those typed. Any text at all, as the rest of the input, is
// read without a failure by the same rules.
#include "fuzzing.h"
#include "practice.h"

#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "base/numbers.h"
#include "practice/Window1.h"
#include "rules/EntryRules.h"
#include "state/Exact.h"
#include "state/Module1.h"

#include <QCoreApplication>


namespace {

// The number fields of each guide; the first two of the elimination guide
// are its factor fields, the next three show the placeholder.
const char* const kEliminationFields[] = {"EditField1",    "EditField2",     "EditFieldx", "EditFieldy",
                                          "EditFieldc",    "Ans1EditField",  "Ans1EditField2",
                                          "EditField3",    "EditField4",     "EditField5"};
const char* const kSubstitutionFields[] = {"Ans1EditField", "Ans1EditField2", "EditField3", "EditField4",
                                           "EditField5"};

// A guide of the kind asked for: the one open, or one opened on a new
// keyed-in sum. The field rules do not depend on the sum.
platform::Window& openGuide(bool elimination) {
    platform::Window* open = elimination ? static_cast<platform::Window*>(Guide1::existing()) : Guide2::existing();
    if (open && !open->isClosing()) return *open;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the guides closed before
    Window1& w = fuzzing::keyingIn();
    // The constant changes with the sum, so that no pair repeats an earlier one.
    const QString constant = QString::number(Module1::N);
    const QStringList pair = elimination ? QStringList{"2", "+3", constant, "4", "-5", "2"}
                                         : QStringList{"0", "+3", constant, "2", "+5", "20"};
    const char* names[] = {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"};
    for (int i = 0; i < 6; ++i) w.field(names[i]).SetText(pair[i]);
    w.button("EqButton").Push();
    if (!w.button("OKButton").Visible()) fuzzing::fail(QStringLiteral("the pair was refused: ") + pair.join(u' '));
    w.button("GuideButton").Push();
    platform::Window* guide = elimination ? static_cast<platform::Window*>(Guide1::existing()) : Guide2::existing();
    if (!guide) fuzzing::fail(QStringLiteral("Guide Me opened no guide"));
    return *guide;
}

bool isSign(QChar c) { return c == u'+' || c == u'-'; }

void check(bool holds, const QString& what, const QString& text) {
    if (!holds) fuzzing::fail(what + QStringLiteral(": \"") + text + u'"');
}

// The rules of reading an entry, for any text at all.
void checkReading(const QString& text) {
    const QString separator = Module1::DecPt;
    bool digit = false;
    for (const QChar c : text) digit = digit || (c >= u'0' && c <= u'9');
    check(guide::isNoAnswer(text) == !digit, QStringLiteral("no answer without a digit"), text);

    const QString entry = guide::entryText(text);
    const QString number = guide::numberText(text);
    check(entry.isEmpty() == !digit && number.isEmpty() == !digit, QStringLiteral("an empty compared text"), text);
    if (digit) {
        // Canonical: read again, each gives itself; the entry to eight decimals
        // is the number rounded so.
        check(guide::numberText(entry) == entry, QStringLiteral("entry text not canonical"), text);
        check(guide::numberText(number) == number, QStringLiteral("number text not canonical"), text);
        check(guide::entryText(entry) == entry, QStringLiteral("entry text read twice differs"), text);
        check(!entry.endsWith(separator) && !number.endsWith(separator), QStringLiteral("a trailing separator"),
              text);
        check(!entry.contains(u'e') && !entry.contains(u'E'), QStringLiteral("an exponent"), text);
        // Within 15 significant digits the texts carry the value exactly.
        int digits = 0;
        for (const QChar c : text) digits += c.isDigit() ? 1 : 0;
        if (digits <= 15) {
            const exact::Number value = exact::fromText(text);
            check(exact::fromText(number) == value, QStringLiteral("number text loses the value"), text);
            check(exact::fromText(entry) == exact::rounded(value, 8), QStringLiteral("entry text not the value"),
                  text);
        }
    }

    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    const qsizetype next = at < 0 ? -1 : text.indexOf(separator, at + 1);
    const int decimals = at < 0 ? 0 : int((next < 0 ? text.size() : next) - at - 1);
    check(guide::decimalsOf(text) == decimals, QStringLiteral("decimals miscounted"), text);

    if (const auto tidied = guide::withoutDoubledSign(text))
        check(tidied->text == text.mid(1) && tidied->caret == 1, QStringLiteral("doubled sign tidied wrongly"),
              text);
    if (const auto tidied = guide::withoutPlaceholder(text))
        check(!tidied->text.contains(u'?') && tidied->caret == tidied->text.size(),
              QStringLiteral("placeholder tidied wrongly"), text);
    for (int caret = 0; caret <= text.size(); ++caret) {
        const guide::Tidied back = guide::takenBack(text, caret);
        check(back.caret == std::max(0, caret - 1) && back.text.size() == text.size() - (caret > 0 ? 1 : 0),
              QStringLiteral("taken back wrongly"), text);
    }
}

// What a field can hold after any key: a signed decimal as it is typed. The
// factor fields filter keys as the entry rows' coefficient fields do, which
// let a sign in over a selected character equal to the first one ("525"
// with its last 5 selected gives "52-"), so there a sign may stand further
// on; they keep their length instead.
void checkField(const QString& name, const QString& text, bool factor) {
    const QString separator = Module1::DecPt;
    check(!text.contains(u'?') || text == u"?", name + QStringLiteral(" keeps a placeholder"), text);
    check(text.count(separator) <= 1, name + QStringLiteral(" holds two separators"), text);
    check(!(text.size() >= 2 && isSign(text[0]) && isSign(text[1])), name + QStringLiteral(" keeps two signs"), text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool digit = (c >= u'0' && c <= u'9') || QString(c) == separator || c == u'?';
        check(digit || (isSign(c) && (i == 0 || factor)), name + QStringLiteral(" holds a stray character"), text);
    }
    if (factor) {
        check(text.size() <= 5, name + QStringLiteral(" too long"), text);
        check(!(exact::fromText(text) > 0 && text.size() > 4), name + QStringLiteral(" positive and long"), text);
    }
    checkReading(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::deliverPendingEvents();
    fuzzing::Bytes bytes(data, size);
    const uint8_t choice = bytes.byte();
    const bool elimination = choice & 1;
    platform::Window& guide = openGuide(elimination);
    // The separator of the pupil's system, once the sum is set.
    const QString separator = choice & 2 ? QStringLiteral(",") : QStringLiteral(".");
    platform::setSystemDecimalSeparator(separator);
    Module1::DecPt = separator;

    const QString name = QString::fromLatin1(elimination ? kEliminationFields[(choice >> 2) % 10]
                                                         : kSubstitutionFields[(choice >> 2) % 5]);
    const bool factor = name == u"EditField1" || name == u"EditField2";
    const bool placeholder = name == u"EditFieldx" || name == u"EditFieldy" || name == u"EditFieldc";
    platform::TextField& field = guide.field(name);
    field.SetVisible(true);
    field.SetFocus();
    field.SetText(placeholder && (choice & 64) ? QStringLiteral("?") : QString());

    int keys = 0;
    while (!bytes.empty() && keys++ < 48) {
        const uint8_t code = bytes.byte();
        if (code == 0xff) break;  // the rest is a text read by the rules
        fuzzing::typeKey(&field, code, QStringLiteral("0123456789.,+-?a 5-+.,"));
        checkField(name, field.Text(), factor);
    }
    checkReading(bytes.rest());

    platform::setSystemDecimalSeparator(QStringLiteral("."));
    Module1::DecPt = QStringLiteral(".");
    return 0;
}
