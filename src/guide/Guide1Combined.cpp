// Step 2 of the elimination guide: the pupil keys in the equation got by
// adding or subtracting; it is judged entry by entry as text, wrong entries
// are shown red (an empty one as "?"), and a right one yields the unknown
// found first.
#include "guide/Guide1.h"

#include "guide/GuideFields.h"
#include "presentation/TextColours.h"
#include "rules/EntryRules.h"
#include "rules/StepRules.h"

using namespace elimination;
using platform::TextField;

namespace {

const QColor kBlack(0, 0, 0);  // an entry's text
const QString kPlaceholder = QStringLiteral("?");

}  // namespace

bool Guide1::EditFieldx_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("EditFieldx"), key, "PushButton3");
}
bool Guide1::EditFieldy_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("EditFieldy"), key, "PushButton3");
}
bool Guide1::EditFieldc_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("EditFieldc"), key, "PushButton3");
}
void Guide1::EditFieldx_TextChange() { guide::entryTextChange(field("EditFieldx"), true); }
void Guide1::EditFieldy_TextChange() { guide::entryTextChange(field("EditFieldy"), true); }
void Guide1::EditFieldc_TextChange() { guide::entryTextChange(field("EditFieldc"), true); }

void Guide1::PushButton3_Action() {
    platform::StaticText& advice = label("AdviceText");
    advice.SetTextColor(textcolours::guide::kAdvice);
    for (const char* name : {"EditFieldx", "EditFieldy", "EditFieldc"}) field(name).SetTextColor(kBlack);

    const Kind kind = kindOf(final_);
    if (kind != Kind::None) {
        const bool second = secondIsLeft(kind);
        TextField& coefficientField = field(second ? "EditFieldy" : "EditFieldx");
        TextField& constantField = field("EditFieldc");
        const Judgement verdict = judge(kind, finalTexts_, combinedEntry(coefficientField.Text()),
                                        combinedEntry(constantField.Text()));
        // An entry without a digit is no answer: it shows the placeholder.
        const auto markWrong = [](TextField& f) {
            if (guide::isNoAnswer(f.Text())) f.SetText(kPlaceholder);
            f.SetTextColor(textcolours::guide::kWrongEntry);
        };
        switch (verdict.outcome) {
        case Outcome::Right: {
            const QString& letter = second ? sum_.v2 : sum_.v1;
            const Matched m = matched(kind, final_, finalTexts_, verdict.secondOrder);
            advice.SetText(rightMessage(kind, final_, m, letter));
            button("PushButton3").SetVisible(false);
            button("PushButton4").SetVisible(true);
            label("Ans1StaticText").SetText(letter + QStringLiteral(" ="));
            label("Ans1StaticText2").SetText(letter + QStringLiteral(" \u2248"));
            field("Ans1EditField").SetVisible(true);
            field("Ans1EditField").SetFocus();
            coefficientField.SetReadOnly(true);
            constantField.SetReadOnly(true);
            // Step 1 takes no factor of 0, so on a sum with one solution the
            // unknown left keeps a coefficient; the test only keeps a
            // division by 0 from ever being tried.
            const guide::FirstUnknown found = guide::firstUnknown(m.q != 0 ? m.c / m.q : m.c);
            work_.takeFirstUnknown(found, sum_, second);
            if (found.moreThanTwoDecimals) label("DecimalText").SetText(guide::noteText(guide::Note::FourPlaces));
            break;
        }
        case Outcome::ConstantWrong:
        case Outcome::CoefficientWrong: {
            TextField& wrong = verdict.outcome == Outcome::ConstantWrong ? constantField : coefficientField;
            markWrong(wrong);
            wrong.SetFocus();
            advice.SetTextColor(textcolours::guide::kError);
            advice.SetText(QStringLiteral("Sorry, the wrong answer is in red."));
            break;
        }
        case Outcome::BothWrong:
            markWrong(coefficientField);
            markWrong(constantField);
            coefficientField.SetFocus();
            advice.SetTextColor(textcolours::guide::kError);
            advice.SetText(QStringLiteral("Oh no! Both answers are wrong."));
            break;
        }
    }

    // Whatever happened, a placeholder left on view asks for the missing answers.
    const auto placeholder = [this](const char* name) { return field(name).Text() == kPlaceholder; };
    if ((placeholder("EditFieldx") || placeholder("EditFieldy")) && placeholder("EditFieldc")) {
        advice.SetTextColor(textcolours::guide::kError);
        advice.SetText(QStringLiteral("No answers? Please key in your answers."));
    } else if (placeholder("EditFieldx") || placeholder("EditFieldy") || placeholder("EditFieldc")) {
        advice.SetTextColor(textcolours::guide::kError);
        advice.SetText(QStringLiteral("Please key in the missing answer."));
    }
}
