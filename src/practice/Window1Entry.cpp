// Keying in a pair of equations ("Sums by User"): the six number fields and
// the two letter fields of the entry rows, and the "OK" that solves the pair
// and sets it as the current sum. The rules themselves are in KeyedInPair.h.
#include "practice/Window1.h"

#include "platform/desktopseams.h"
#include "base/keys.h"
#include "presentation/TextColours.h"
#include "rules/KeyedInPair.h"
#include "state/Module1.h"

#include <QVariant>
#include <optional>

using keyedin::NumberField;
using platform::StaticText;
using platform::TextField;

namespace {

const QString kCapsLockMessage =
    QStringLiteral("Please release Caps Lock or Shift key. Use only lower case letters.");

// --- what a field held before the key it let through --------------------------
//
// A character that breaks a field's rule is taken back by putting the field
// back as it was before the key: its text, caret and selection. Taking out
// the one character in front of the caret is not enough: a key typed over a
// selection replaced more than one character ("." selected in 99.5 and "9"
// typed would leave 995). The state lives on the field itself, from its key
// filter to the text change that the key brings.

const char* const kBeforeKey = "tandrelBeforeKey";

struct BeforeKey {
    QString text;
    int selStart = 0;
    int selLength = 0;
};

void rememberBeforeKey(TextField& field) {
    field.setProperty(kBeforeKey, QVariantList{field.Text(), field.SelStart(), field.SelLength()});
}

void forgetBeforeKey(TextField& field) { field.setProperty(kBeforeKey, QVariant()); }

// The state before the key, once: the text change that the key brings takes
// it, so the second run raised by the handler's own assignment finds none.
std::optional<BeforeKey> takeBeforeKey(TextField& field) {
    const QVariant stored = field.property(kBeforeKey);
    forgetBeforeKey(field);
    if (!stored.isValid()) return std::nullopt;
    const QVariantList list = stored.toList();
    return BeforeKey{list.at(0).toString(), list.at(1).toInt(), list.at(2).toInt()};
}

void takeBack(TextField& field, const std::optional<BeforeKey>& before) {
    if (before) {
        Module1::Tem = before->selStart;
        field.SetText(before->text);
        field.SetSelStart(Module1::Tem);
        if (before->selLength > 0) field.SetSelLength(before->selLength);
        return;
    }
    // Changed by no key of the pupil's: the character in front of the caret goes.
    const QString text = field.Text();
    const int p = field.SelStart();
    Module1::Tem = std::max(p - 1, 0);
    field.SetText(p > 0 ? text.left(p - 1) + text.mid(p) : text);
    field.SetSelStart(Module1::Tem);
}

// --- number fields -------------------------------------------------------------------

bool numberKeyDown(Window1& w, TextField& field, NumberField kind, const QString& key) {
    forgetBeforeKey(field);
    switch (keyedin::numberKey(kind, key, field.Text(), field.SelStart(), field.SelText())) {
    case keyedin::KeyVerdict::Take:
        rememberBeforeKey(field);
        return false;
    case keyedin::KeyVerdict::Submit:
        w.button("EqButton").Push();
        return true;
    case keyedin::KeyVerdict::Refuse:
        break;
    }
    return true;
}

// Every assignment here raises the text change again for the new text; that
// second run finds a text its rule accepts and changes nothing.
void numberTextChange(TextField& field, NumberField kind) {
    const std::optional<BeforeKey> before = takeBeforeKey(field);
    if (kind == NumberField::SecondCoefficient) {
        // A second coefficient always shows its sign.
        const QString text = field.Text();
        if (!text.isEmpty() && !text.startsWith(u'+') && !text.startsWith(u'-')) {
            field.SetText(QStringLiteral("+") + text);
            field.SetSelStart(int(field.Text().size()));
        }
    }
    if (keyedin::hasDoubledSign(field.Text())) {
        // The sign just typed takes the place of the old one.
        field.SetText(field.Text().mid(1));
        field.SetSelStart(1);
    }
    if (keyedin::breaksRule(kind, field.Text())) takeBack(field, before);
}

void secondCoefficientLostFocus(Window1& w, TextField& field) {
    if (field.Text().isEmpty()) {
        field.SetText(QStringLiteral("+"));
        field.SetSelStart(1);
    }
    w.Refresh();
}

// A field holding only its "+" is ready for the digits behind it.
void secondCoefficientGotFocus(TextField& field) {
    if (field.Text() == u"+") field.SetSelStart(1);
}

// --- letter fields --------------------------------------------------------------------

TextField& letterField(Window1& w, bool first) { return w.field(first ? "EditField8" : "EditField9"); }

QString& letterOf(bool first) { return first ? Module1::V1[Module1::N] : Module1::V2[Module1::N]; }

bool letterKeyDown(Window1& w, bool first, const QString& key) {
    StaticText& message = w.label("RorWStaticText");
    if (platform::keyCode(key) != platform::Key::Return) message.SetText(QString());
    switch (keyedin::letterKey(key, letterOf(!first))) {
    case keyedin::LetterVerdict::Take:
        return false;
    case keyedin::LetterVerdict::Submit:
        w.button("EqButton").Push();
        return true;
    case keyedin::LetterVerdict::Capital:
        platform::Beep();
        message.SetTextColor(textcolours::practice::kCapsLock);
        message.SetText(kCapsLockMessage);
        return true;
    case keyedin::LetterVerdict::Refuse:
        break;
    }
    return true;
}

void letterTextChange(Window1& w, bool first) {
    const QString text = letterField(w, first).Text();
    letterOf(first) = text;
    // While the field is empty the second row and the hint keep the old letter.
    if (text.isEmpty()) return;
    w.label(first ? "EqText2" : "EqText3").SetText(text);
    w.label("StaticText11").SetText(keyedin::missingTermHint(letterOf(true), letterOf(false)));
}

void fillEmptyLetter(Window1& w, bool first) {
    TextField& field = letterField(w, first);
    if (field.Text().isEmpty()) field.SetText(keyedin::defaultLetter(first, letterOf(!first)));
}

void letterLostFocus(Window1& w, bool first) {
    fillEmptyLetter(w, first);
    StaticText& message = w.label("RorWStaticText");
    if (message.Text() == kCapsLockMessage) message.SetText(QString());
    w.Refresh();
}

}  // namespace

bool Window1::EditField2_KeyDown(const QString& key) {
    return numberKeyDown(*this, field("EditField2"), NumberField::FirstCoefficient, key);
}
bool Window1::EditField3_KeyDown(const QString& key) {
    return numberKeyDown(*this, field("EditField3"), NumberField::SecondCoefficient, key);
}
bool Window1::EditField4_KeyDown(const QString& key) {
    return numberKeyDown(*this, field("EditField4"), NumberField::Constant, key);
}
bool Window1::EditField5_KeyDown(const QString& key) {
    return numberKeyDown(*this, field("EditField5"), NumberField::FirstCoefficient, key);
}
bool Window1::EditField6_KeyDown(const QString& key) {
    return numberKeyDown(*this, field("EditField6"), NumberField::SecondCoefficient, key);
}
bool Window1::EditField7_KeyDown(const QString& key) {
    return numberKeyDown(*this, field("EditField7"), NumberField::Constant, key);
}

void Window1::EditField2_TextChange() { numberTextChange(field("EditField2"), NumberField::FirstCoefficient); }
void Window1::EditField3_TextChange() { numberTextChange(field("EditField3"), NumberField::SecondCoefficient); }
void Window1::EditField4_TextChange() { numberTextChange(field("EditField4"), NumberField::Constant); }
void Window1::EditField5_TextChange() { numberTextChange(field("EditField5"), NumberField::FirstCoefficient); }
void Window1::EditField6_TextChange() { numberTextChange(field("EditField6"), NumberField::SecondCoefficient); }
void Window1::EditField7_TextChange() { numberTextChange(field("EditField7"), NumberField::Constant); }

void Window1::EditField2_LostFocus() { Refresh(); }
void Window1::EditField3_LostFocus() { secondCoefficientLostFocus(*this, field("EditField3")); }
void Window1::EditField4_LostFocus() { Refresh(); }
void Window1::EditField5_LostFocus() { Refresh(); }
void Window1::EditField6_LostFocus() { secondCoefficientLostFocus(*this, field("EditField6")); }
void Window1::EditField7_LostFocus() { Refresh(); }
void Window1::EditField3_GotFocus() { secondCoefficientGotFocus(field("EditField3")); }
void Window1::EditField6_GotFocus() { secondCoefficientGotFocus(field("EditField6")); }

bool Window1::EditField8_KeyDown(const QString& key) { return letterKeyDown(*this, true, key); }
bool Window1::EditField9_KeyDown(const QString& key) { return letterKeyDown(*this, false, key); }
void Window1::EditField8_TextChange() { letterTextChange(*this, true); }
void Window1::EditField9_TextChange() { letterTextChange(*this, false); }
void Window1::EditField8_LostFocus() { letterLostFocus(*this, true); }
void Window1::EditField9_LostFocus() { letterLostFocus(*this, false); }

void Window1::EqButton_Action() {
    // Return in an emptied letter field submits before the field has lost the
    // focus; without its letter the equation texts would lose the "1" of every
    // "-1" (a shown -12 would read -2). The field gets the letter it would get
    // on leaving.
    fillEmptyLetter(*this, true);
    fillEmptyLetter(*this, false);

    const int n = Module1::N;
    bool refused = false;
    StaticText& message = label("RorWStaticText");
    const auto refuse = [&](const QString& text) {
        message.SetText(text);
        refused = true;
    };
    button("GuideButton").SetEnabled(false);
    message.SetTextColor(textcolours::practice::kRefusal);

    // The pair is judged on the exact decimals typed; the arrays keep the
    // nearest doubles, which the program writes back as the same decimals.
    keyedin::Pair pair;
    pair.a1 = keyedin::coefficientValue(field("EditField2").Text());
    pair.b1 = keyedin::coefficientValue(field("EditField3").Text());
    pair.a2 = keyedin::coefficientValue(field("EditField5").Text());
    pair.b2 = keyedin::coefficientValue(field("EditField6").Text());
    Module1::A1[n] = exact::toDouble(pair.a1);
    Module1::B1[n] = exact::toDouble(pair.b1);
    Module1::A2[n] = exact::toDouble(pair.a2);
    Module1::B2[n] = exact::toDouble(pair.b2);
    const bool unique = pair.determinant() != 0;

    if (keyedin::isMissingConstant(field("EditField4").Text())) {
        platform::Beep();
        field("EditField4").SetFocus();
        refuse(keyedin::kNoNumber);
    } else if (keyedin::isMissingConstant(field("EditField7").Text())) {
        platform::Beep();
        field("EditField7").SetFocus();
        refuse(keyedin::kNoNumber);
    } else if (!unique) {
        platform::Beep();
        refuse(keyedin::kNoUniqueSolution);
        field("EditField2").SetFocus();
    } else {
        pair.c1 = exact::fromText(field("EditField4").Text());
        pair.c2 = exact::fromText(field("EditField7").Text());
        Module1::Con1 = exact::toDouble(pair.c1);
        Module1::Con2 = exact::toDouble(pair.c2);
    }
    if (refused) {
        // The constants of the last pair that had a solution stay.
        pair.c1 = exact::fromValue(Module1::Con1);
        pair.c2 = exact::fromValue(Module1::Con2);
    }

    // Without a unique solution there is nothing to solve: dividing by a zero
    // determinant gives no number to store or to write.
    if (unique) {
        const keyedin::Solution solution = keyedin::solve(pair);
        Module1::Ans1[n] = exact::toDouble(solution.first);
        Module1::Ans2[n] = exact::toDouble(solution.second);
        Module1::Ans1s[n] = exact::expectedAnswer(solution.first);
        Module1::Ans2s[n] = exact::expectedAnswer(solution.second);
        if (!refused) {
            switch (keyedin::answerFault(solution, Module1::Ans1s[n], Module1::Ans2s[n])) {
            case keyedin::AnswerFault::TooSmall:
                platform::Beep();
                refuse(keyedin::kTooSmall);
                break;
            case keyedin::AnswerFault::OutOfRange:
                platform::Beep();
                refuse(keyedin::kOutOfRange);
                break;
            case keyedin::AnswerFault::None:
                break;
            }
        }
    }

    if (!refused) {
        const QString v1 = Module1::V1[n];
        const QString v2 = Module1::V2[n];
        const keyedin::EquationText first =
            keyedin::equationText(Module1::A1[n], Module1::B1[n], Module1::Con1, v1, v2);
        const keyedin::EquationText second =
            keyedin::equationText(Module1::A2[n], Module1::B2[n], Module1::Con2, v1, v2);
        Module1::As1 = first.first;
        Module1::Bs1 = first.second;
        Module1::Eq1[n] = first.equation;
        Module1::As2 = second.first;
        Module1::Bs2 = second.second;
        Module1::Eq2[n] = second.equation;

        if (const int earlier = keyedin::earlierSumWithPair(Module1::Eq1[n], Module1::Eq2[n], n)) {
            platform::Beep();
            refuse(keyedin::repeatedPairMessage(earlier));
        }
    }

    if (!refused) {
        for (const char* name : {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7",
                                 "EditField8", "EditField9"})
            field(name).SetVisible(false);
        button("EqButton").SetVisible(false);
        for (const char* name : {"EqText1", "EqText2", "EqText3", "EqText4"}) label(name).SetVisible(false);
        button("GuideButton").SetEnabled(true);
        label("StaticText2").SetText(QStringLiteral("Solve the simultaneous equations:"));
        Module1::w = keyedin::helpPageCase(pair);
        label("StaticText11").SetText(
            QStringLiteral("[If an answer exceeds 2 decimal places, give your answer correct to 2 decimal places.]"));
        showSumForAnswers(QStringLiteral("0 : 00"));
        label("StaticText15").SetVisible(true);
        label("StaticText19").SetText(Module1::V1[n] + QStringLiteral(" ="));
        label("StaticText20").SetText(Module1::V2[n] + QStringLiteral(" ="));
        label("StaticText19").SetVisible(true);
        label("StaticText20").SetVisible(true);
        button("HelpButton").SetEnabled(true);
    }
    Refresh();
}
