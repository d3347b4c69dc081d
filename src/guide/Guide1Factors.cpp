// Step 1 of the elimination guide: the pupil keys in the factors by which the
// equations are multiplied (or leaves them blank); the guide shows the
// multiplied equations and decides whether adding or subtracting them
// eliminates an unknown.
#include "guide/Guide1.h"

#include "guide/HandBack.h"
#include "platform/desktopseams.h"
#include "presentation/TextColours.h"
#include "rules/EntryRules.h"
#include "rules/KeyedInPair.h"
#include "state/Module1.h"

using namespace elimination;
using platform::TextField;

// The factor fields filter keys like the coefficient fields of the entry rows.
bool Guide1::factorKeyDown(TextField& field, const QString& key) {
    using keyedin::KeyVerdict;
    switch (keyedin::numberKey(keyedin::NumberField::FirstCoefficient, key, field.Text(), field.SelStart(),
                               field.SelText())) {
    case KeyVerdict::Take:
        return false;
    case KeyVerdict::Submit:
        button("PushButton2").Push();
        return true;
    case KeyVerdict::Refuse:
        break;
    }
    return true;
}

// A sign typed behind the leading sign replaces it; a character that makes
// the factor too long is taken back. Each assignment raises the change again
// on a text that this rule leaves alone.
void Guide1::factorTextChange(TextField& field) {
    if (const auto tidied = guide::withoutDoubledSign(field.Text())) {
        field.SetText(tidied->text);
        field.SetSelStart(tidied->caret);
    }
    if (guide::factorTooLong(field.Text())) {
        const guide::Tidied back = guide::takenBack(field.Text(), field.SelStart());
        field.SetText(back.text);
        field.SetSelStart(back.caret);
    }
}

bool Guide1::EditField1_KeyDown(const QString& key) { return factorKeyDown(field("EditField1"), key); }
bool Guide1::EditField2_KeyDown(const QString& key) { return factorKeyDown(field("EditField2"), key); }
void Guide1::EditField1_TextChange() { factorTextChange(field("EditField1")); }
void Guide1::EditField2_TextChange() { factorTextChange(field("EditField2")); }

void Guide1::PushButton2_Action() {
    platform::StaticText& advice = label("AdviceText");
    advice.SetTextColor(textcolours::guide::kAdvice);
    advice.SetText(QString());

    const QString typed1 = field("EditField1").Text();
    const QString typed2 = field("EditField2").Text();
    // A lone sign is no factor, and a factor of 0 would wipe out its equation
    // (two of them leave 0 to be divided by 0 in step 2).
    const char* faulty = factorFault(typed1) != FactorFault::None   ? "EditField1"
                         : factorFault(typed2) != FactorFault::None ? "EditField2"
                                                                    : nullptr;
    if (faulty) {
        platform::Beep();
        advice.SetTextColor(textcolours::guide::kError);
        advice.SetText(QStringLiteral("Error in entry. Please change it."));
        field(faulty).SetFocus();
        finalTexts_ = textsOf(final_);
        return;
    }
    // Only a sum that still waits for its answers becomes guided: a guide left
    // open on a sum already marked, or on an older one, marks nothing.
    if (guide::awaitsAnswers(sum_.n)) Module1::GuideUse = 1;

    const Number Mul1 = factorValue(typed1);
    const Number Mul2 = factorValue(typed2);
    const guide::Sum& sum = sum_;
    const Multiplied one = multiplied({sum.a1, sum.b1, sum.c1}, Mul1);
    const Multiplied two = multiplied({sum.a2, sum.b2, sum.c2}, Mul2);

    const auto writeRow = [this, &sum](const Multiplied& m, const char* a, const char* b, const char* c) {
        const Row row = rowOf(m, sum.v1, sum.v2);
        // Cleared first, so that no term of an earlier press stays on view.
        for (const char* name : {a, b, c}) label(name).SetText(QString());
        if (row.hasA) label(a).SetText(row.a);
        if (row.hasB) label(b).SetText(row.b);
        label(c).SetText(row.c);
    };
    writeRow(one, "EqaText1", "EqbText1", "EqcText1");
    writeRow(two, "EqaText2", "EqbText2", "EqcText2");
    get<platform::Line>("Line1").SetVisible(true);

    const Operation op = operationFor(one, two);
    if (op == Operation::Neither) {
        platform::Beep();
        advice.SetTextColor(textcolours::guide::kError);
        label("DecimalText").SetText(
            QStringLiteral("Please enter the factor(s) that will make either both the coefficients of ") + sum.v1 +
            QStringLiteral(" numerically equal or both the coefficients of ") + sum.v2 +
            QStringLiteral(" numerically equal. (It is better for the equal coefficients to have opposite signs.)"));
        advice.SetText(QStringLiteral("There is an error because neither ") + sum.v1 + QStringLiteral(" nor ") +
                       sum.v2 + QStringLiteral(" can be eliminated."));
        field("EditField1").SetFocus();
        finalTexts_ = textsOf(final_);
        return;
    }

    const bool adding = op == Operation::Add;
    button("PushButton3").SetCaption(adding ? QStringLiteral("Add") : QStringLiteral("Subtract"));
    label("DecimalText").SetText(QString());
    label("DecimalText2").SetText(QString());
    button("PushButton3").SetVisible(true);
    field("EditField1").SetReadOnly(true);
    field("EditField2").SetReadOnly(true);
    final_ = combine(op, one, two);

    // The entry row of the unknown that is left.
    const char* entry = final_.FinalA1 == 0 ? "EditFieldy" : final_.FinalB1 == 0 ? "EditFieldx" : nullptr;
    if (entry) {
        const bool second = final_.FinalA1 == 0;
        field(entry).SetVisible(true);
        label(second ? "StaticTexty" : "StaticTextx").SetVisible(true);
        field(entry).SetFocus();
    }
    label("EqualText").SetVisible(true);
    field("EditFieldc").SetVisible(true);
    button("PushButton2").SetVisible(false);

    advice.SetText(adding ? QStringLiteral("Good. Next add the two equations, column by column.")
                          : QStringLiteral("Yes! That's it! Now subtract one equation from the other."));
    field("EditField1").SetVisible(false);
    field("EditField2").SetVisible(false);
    label("StaticText2").SetText(factorLabel(1, typed1, Mul1));
    label("StaticText4").SetText(factorLabel(2, typed2, Mul2));
    finalTexts_ = textsOf(final_);
}
