// The practice window's opening, the pupil's data, the choice of the type of
// sums and the hover hints that go with them.
#include "practice/Window1.h"

#include "platform/desktopseams.h"
#include "base/numbers.h"
#include "base/seams.h"
#include "base/text.h"
#include "presentation/LevelPanel.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"

namespace {

// The three types of sums differ, for this window, only in these values.
struct TypeOfSums {
    const char* radio;
    int level;
    bool twoPlayers;  // whether "2 Players" is offered with this type
};

const TypeOfSums kTypes[] = {
    {"RadioButton1", 1, true},
    {"RadioButton2", 2, true},
    {"RadioButton3", 3, false},
};

const TypeOfSums& type(int member) { return kTypes[member - 1]; }

}  // namespace

void Window1::Event_Open() {
    const QStringList fonts = platform::InstalledFonts();

    // The decimal separator is the last character of 8 written with one
    // optional decimal: the pattern keeps the separator.
    Module1::DecPt = platform::Format(8, QStringLiteral("-#.#")).right(1);

    // The marks come from a symbol font when one is installed; the search runs
    // from the last font to the first.
    for (auto i = fonts.size(); i-- > 0;) {
        const QString& name = fonts.at(i);
        if (platform::TextEquals(name, QStringLiteral("Zapf Dingbats")) ||
            platform::TextEquals(name, QStringLiteral("Monotype Sorts"))) {
            Module1::Fon = name;
            Module1::Tik = QString(QChar(0x2713));
            Module1::Cros = QString(QChar(0x2717));
            break;
        }
    }
    if (Module1::Tik.isEmpty()) {
        Module1::Fon = QStringLiteral("Geneva");
        Module1::Tik = QString(QChar(0x221A));
        Module1::Cros = QStringLiteral("X");
    }

    button("HelpButton").SetCaption(QStringLiteral("Teach Me"));
    label("RorWStaticText").SetTextColor(textcolours::practice::kOpening);
    label("RorWStaticText").SetText(QStringLiteral("To begin, enter your name or click a button for more info."));
}

void Window1::DateField_Open() {
    Module1::da = platform::Today();
    field("DateField").SetText(platform::ShortDate(Module1::da));
}

// --- type of sums -----------------------------------------------------------------

void Window1::radioChosen(int member) {
    const TypeOfSums& chosen = type(member);
    if (!radio(chosen.radio).Value()) return;
    Module1::Level = chosen.level;
    levelpanel::chosen(*this, member);
    field("NameField").SetEnabled(true);
    field("NameField").SetFocus();
    if (!field("NameField").Text().isEmpty()) {
        button("StartButton").SetEnabled(true);
        if (chosen.twoPlayers) button("PushButton1").SetEnabled(true);
    }
    if (!chosen.twoPlayers) button("PushButton1").SetEnabled(false);
}

// While the pointer rests on an enabled button, the display previews the
// choice a click would make; leaving it, the display returns to the chosen type.
void Window1::radioEnter(int member) { levelpanel::pointerEntered(*this, member); }
void Window1::radioExit(int member) { levelpanel::pointerLeft(*this, member); }

void Window1::RadioButton1_Action() { radioChosen(1); }
void Window1::RadioButton2_Action() { radioChosen(2); }
void Window1::RadioButton3_Action() { radioChosen(3); }
void Window1::RadioButton1_MouseEnter() { radioEnter(1); }
void Window1::RadioButton2_MouseEnter() { radioEnter(2); }
void Window1::RadioButton3_MouseEnter() { radioEnter(3); }
void Window1::RadioButton1_MouseExit() { radioExit(1); }
void Window1::RadioButton2_MouseExit() { radioExit(2); }
void Window1::RadioButton3_MouseExit() { radioExit(3); }

// --- the pupil's name -----------------------------------------------------------------

void Window1::NameField_TextChange() {
    button("StartButton").SetEnabled(false);
    button("PushButton1").SetEnabled(false);
    const QString name = field("NameField").Text();
    const int first = name.isEmpty() ? 0 : name.at(0).unicode();
    if ((first >= 65 && first <= 90) || (first >= 97 && first <= 122)) {
        button("StartButton").SetEnabled(true);
        if (Module1::Level != 3) button("PushButton1").SetEnabled(true);
    } else {
        // A name must begin with a letter; anything else clears it silently.
        field("NameField").SetText(QString());
    }
    if (Module1::Level == 0) {
        button("StartButton").SetEnabled(false);
        button("PushButton1").SetEnabled(false);
    }
}

// --- hints ----------------------------------------------------------------------------

void Window1::StartButton_MouseEnter() {
    if (!button("StartButton").Enabled() && !field("NameField").Text().isEmpty()) {
        rectangle("Rectangle1").SetVisible(true);
        label("StaticText1").SetVisible(true);
    }
}

void Window1::StartButton_MouseExit() {
    rectangle("Rectangle1").SetVisible(false);
    label("StaticText1").SetVisible(false);
}

void Window1::PushButton1_MouseEnter() {
    if (!button("PushButton1").Enabled() && !field("NameField").Text().isEmpty() && Module1::Level == 0) {
        rectangle("Rectangle1").SetVisible(true);
        label("StaticText1").SetVisible(true);
    }
}

void Window1::PushButton1_MouseExit() { StartButton_MouseExit(); }

// Once printing has disabled the Print button, it sends the pupil to the menu.
void Window1::PrintButton_MouseEnter() {
    if (!button("PrintButton").Enabled())
        label("RorWStaticText").SetText(QStringLiteral("Please print from the File Menu."));
}

void Window1::PrintButton_MouseExit() {
    if (!button("PrintButton").Enabled())
        label("RorWStaticText")
            .SetText(QStringLiteral("Your Score: ") + platform::Str(Module1::score1) + QStringLiteral("/100 Marks."));
}
