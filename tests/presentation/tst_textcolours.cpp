// The texts a pupil reads (messages, instructions, hints and verdicts) stand
// out by 4.5 : 1 or more from what is painted behind them: each is measured
// on the screen, in its window, in the state where the pupil sees it.
#include "guide/guidepupil.h"
#include "help/MainHelp.h"
#include "platform/Canvas.h"
#include "platform/TextField.h"
#include "platform/Window.h"
#include "shell/Menu.h"
#include "state/Module1.h"
#include "support/painted.h"
#include "support/practice.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "support/twoplayer.h"
#include "tutorial/TutorialPages.h"

#include <QTest>

namespace {

// Drives the practice window into a named state. Any state not caught by an earlier branch, such
// as "a sum set", "an answer missing" and "marked", falls through to startPractice(w, 1), with at
// most one extra step.
platform::Window& practiceIn(const QString& state) {
    Window1& w = practice::open();
    if (state == u"opening") return w;
    if (state == u"hint box") {
        practice::type(w.field("NameField"), QStringLiteral("Ada"));
        // The "hint box" row measures StaticText1, so this state is reached by resting the pointer
        // on the start button after a name is typed.
        w.button("StartButton").MouseEnter();  // no type of sums chosen yet
        return w;
    }
    // This covers plain "keying in" and its three variants. Each one starts practice with 3 first,
    // then takes its own extra step.
    if (state.startsWith(u"keying in")) {
        practice::startPractice(w, 3);
        // Shift+a typed into EditField8 is what the matching row expects to bring up the Caps Lock
        // or Shift message.
        if (state == u"keying in, a capital letter") {
            w.field("EditField8").SetFocus();
            practice::press(&w.field("EditField8"), QStringLiteral("Shift+a"));
        }
        if (state == u"keying in, a pair refused") {
            // The matching row expects this pair, sent with EqButton, to be refused with "The
            // answers are too small and may cause inaccuracy."
            practice::keyInPair(w, {"1", "0", "0.005", "0", "1", "1"});
            w.button("EqButton").Push();
        }
        if (state == u"keying in, a pair taken") {
            // After this accepted pair, the rows expect the decimal-places hint in StaticText11
            // and "Type in your answers." on the message line.
            practice::keyInPair(w, {"2", "-3", "-4", "1", "1", "3"});
            w.button("EqButton").Push();
        }
        return w;
    }
    practice::startPractice(w, 1);
    if (state == u"an answer missing") practice::answer(w, QStringLiteral("1"), QString());
    if (state == u"marked") {
        // Answer1 gets the stored first answer of the current sum and Answer2 gets 99, and the row
        // expects the "only partly correct" verdict.
        w.field("Answer1").SetText(Module1::Ans1s[Module1::N]);
        w.field("Answer2").SetText(QStringLiteral("99"));
        w.button("OKButton").Push();
    }
    return w;
}

// The opening state is reached from the practice window; every other state starts a fresh
// two-player game.
platform::Window& twoPlayersIn(const QString& state) {
    if (state == u"opening") return twoplayer::openFromPractice();
    Window2& w = twoplayer::startGame();
    // Pushing player 1's OK with nothing typed gives the row's "Please key in both answers."
    if (state == u"an answer missing") w.button(twoplayer::okButton(1)).Push();
    if (state == u"marked") twoplayer::mark(w, 1, true, false);
    return w;
}

platform::Window& guideIn(const QString& window, const QString& state) {
    if (window == u"Guide2") {
        Guide2& g = guidepupil::substitutionOn({"4", "0", "5", "1", "1", "3"});  // 4x = 5
        // PushButton2 is clicked with nothing typed, which the row expects to answer with "No
        // answer? Please key in your answer."
        if (state == u"no answer") guidepupil::click(g, "PushButton2");
        return g;
    }
    Guide1& g = guidepupil::openOn({"2", "3", "12", "4", "-5", "2"});
    // A lone minus sign as the factor is expected to bring up "Error in entry. Please change it."
    if (state == u"a lone sign") guidepupil::keyInFactors(g, QStringLiteral("-"), QString());
    if (state.startsWith(u"a wrong entry")) {
        guidepupil::keyInFactors(g, QStringLiteral("2"), QString());  // 4x + 6y = 24 and 4x - 5y = 2
        // The rows then expect EditFieldy to show "5" and EditFieldc to show "23", both judged
        // wrong.
        guidepupil::combined(g, QStringLiteral("5"), QStringLiteral("23"));
    }
    if (state == u"a wrong entry typed over") {
        platform::TextField& field = g.field("EditFieldy");
        field.SetFocus();
        // The caret is placed after the one character of "5", so typing '1' turns it into "51",
        // the grey text the row expects.
        field.SetSelStart(1);
        QTest::keyClick(&field, '1');
    }
    return g;
}

platform::Window& tutorialIn(const QString& window, const QString& state) {
    // Revision opens page 1, Revision2 page 2, and any other name (here Revision3) page 3.
    platform::Window& w = pages::open(window == u"Revision" ? 1 : window == u"Revision2" ? 2 : 3);
    if (state == u"a method started") pages::clickTitle(w, pages::Side::Substitution);
    if (state == u"a method complete") pages::workThrough(w, pages::Side::Substitution);
    if (state == u"a '?' explained") {
        pages::workThrough(w, pages::Side::Substitution);
        pages::enter(w, QStringLiteral("StaticText14"));  // "x + 3y - 3y = 9 - 3y", the terms in red
    }
    return w;
}

platform::Window& helpIn(const QString& state) {
    Menu::instance().choose(QStringLiteral("ProgHelp"));
    MainHelp& help = MainHelp::instance();
    // Practice-page states select tab 1, and all other states, such as "Tutorial page", select tab
    // 0.
    help.tabPanel("TabPanel1").SetValue(state.startsWith(u"Practice page") ? 1 : 0);
    // The model of the type-of-sums panel: a type chosen with a click, or
    // previewed while the pointer rests on its button.
    if (state == u"Practice page, Average chosen") QTest::mouseClick(&help.radio("RadioButton1"), Qt::LeftButton);
    if (state == u"Practice page, Sums by User chosen")
        QTest::mouseClick(&help.radio("RadioButton3"), Qt::LeftButton);
    // Unlike the clicks above, this only rests the pointer on Challenging, so the model is
    // previewed and not chosen.
    if (state == u"Practice page, the pointer on Challenging") help.radio("RadioButton2").MouseEnter();
    return help;
}

// Window1 must match exactly. The prefix tests send Guide1 and Guide2 to the guide and Revision,
// Revision2 and Revision3 to the tutorial; anything left, here MainHelp, opens the program help.
platform::Window& enter(const QString& window, const QString& state) {
    if (window == u"Window1") return practiceIn(state);
    if (window == u"Window2") return twoPlayersIn(state);
    if (window.startsWith(u"Guide")) return guideIn(window, state);
    if (window.startsWith(u"Revision")) return tutorialIn(window, state);
    return helpIn(state);
}

}  // namespace

class TextColoursTest : public QObject {
    Q_OBJECT

private slots:
    // The program is started for every row, since each row's state is built from its opening; it
    // is ended only once, after the last row.
    void init() { testing::startProgram(); }
    void cleanupTestCase() { testing::endProgram(); }

    void readsAsPainted_data();
    void readsAsPainted();
};

void TextColoursTest::readsAsPainted_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");   // the control
    QTest::addColumn<QString>("shows");  // the beginning of what it shows
    QTest::addColumn<QColor>("ink");     // the colour measured, where the text has several
    struct Row {
        const char* window;
        const char* state;
        const char* text;
        const char* shows;
        // The default is an invalid colour; only the Canvas rows set one, to pick which of several
        // inks is measured.
        QColor ink = QColor();
    };
    const Row rows[] = {
        // The practice window's message line, on the backdrop between the panels.
        {"Window1", "opening", "RorWStaticText", "To begin, enter your name or click a button for more info."},
        {"Window1", "a sum set", "RorWStaticText", "Type in your answers."},
        {"Window1", "an answer missing", "RorWStaticText", "Please key in both answers."},
        {"Window1", "marked", "RorWStaticText", "Your answers are only partly correct. Ans: "},
        {"Window1", "keying in, a pair refused", "RorWStaticText", "The answers are too small and may cause inaccuracy."},
        {"Window1", "keying in, a capital letter", "RorWStaticText", "Please release Caps Lock or Shift key."},
        // Its hints and instructions on the panels.
        {"Window1", "keying in", "StaticText11", "[If there is no x term, key in 0x"},
        {"Window1", "keying in, a pair taken", "StaticText11", "[If an answer exceeds 2 decimal places"},
        {"Window1", "keying in, a pair taken", "RorWStaticText", "Type in your answers."},
        {"Window1", "keying in", "StaticText2", "Please key in the equations:"},
        {"Window1", "hint box", "StaticText1", "Click a\rButton\rBelow"},
        {"Window1", "opening", "StaticText5", "Please type in your name:"},
        {"Window1", "a sum set", "StaticText2", "Solve the simultaneous equations:"},
        {"Window1", "a sum set", "StaticText15", "Your answers: "},
        // The two-player window's message lines and instruction.
        {"Window2", "opening", "RorWStaticText2", "Player 2: Please key in your name and click 'OK'."},
        {"Window2", "a sum set", "RorWStaticText1", "Type in your answers."},
        {"Window2", "a sum set", "RorWStaticText2", "Type in your answers."},
        {"Window2", "an answer missing", "RorWStaticText1", "Please key in both answers."},
        {"Window2", "marked", "RorWStaticText1", "Your answers are only partly correct. Ans: "},
        {"Window2", "a sum set", "StaticText6", "Solve the simultaneous equations"},
        // The guides' message lines, grey notes and instructions.
        {"Guide1", "opening", "AdviceText", "To multiply an equation by a number, key in the number."},
        {"Guide1", "a lone sign", "AdviceText", "Error in entry. Please change it."},
        {"Guide1", "opening", "DecimalText", "If either both the coefficients of x"},
        {"Guide1", "opening", "DecimalText2", "Consider the terms -8x and 8x."},
        {"Guide1", "opening", "StaticText3", "Solve the simultaneous equations:"},
        {"Guide2", "opening", "AdviceText", "From Equation (1), we get the value of x."},
        {"Guide2", "no answer", "AdviceText", "No answer? Please key in your answer."},
        {"Guide2", "opening", "DecimalText", "Note: If the answer exceeds 2 decimal places"},
        {"Guide2", "opening", "StaticText3", "Solve the simultaneous equations:"},
        // A guide's entries judged wrong (red), and one being typed over (grey).
        {"Guide1", "a wrong entry", "EditFieldy", "5"},
        {"Guide1", "a wrong entry", "EditFieldc", "23"},
        {"Guide1", "a wrong entry typed over", "EditFieldy", "51"},
        // The tutorial's instruction lines.
        {"Revision", "opening", "StaticText27", "Place mouse pointer over each method to see the solution."},
        {"Revision", "a method started", "StaticText27", "Name the equations (1), (2) and (3)"},
        {"Revision", "a method complete", "StaticText27", "Place mouse pointer over the Elimination Method"},
        {"Revision", "opening", "StaticText28", "Place mouse pointer over each '?' for more information."},
        {"Revision2", "opening", "StaticText23", "Place mouse pointer over each method to see the solution."},
        {"Revision3", "opening", "StaticText31", "Place mouse pointer over each method to see the solution."},
        // A '?' explanation: its lines in blue, the terms it points at in red.
        {"Revision", "a '?' explained", "Canvas1", "Eq (2): x + 3y", Qt::blue},
        {"Revision", "a '?' explained", "Canvas1", "Eq (2): x + 3y", Qt::red},
        // The program help's notes.
        {"MainHelp", "Practice page", "StaticText4", "(No option has been selected.)"},
        {"MainHelp", "Tutorial page", "StaticText93", "The tutorial shows you examples"},
        // Its model of the type-of-sums panel: the yellow headings and the
        // highlighted label on the green panel (the labels not chosen are greyed).
        {"MainHelp", "Practice page", "StaticText10", "Sums by Computer"},
        {"MainHelp", "Practice page", "StaticText6", "SELECT LEVEL:"},
        {"MainHelp", "Practice page, Average chosen", "StaticText7", "Average"},
        {"MainHelp", "Practice page, Sums by User chosen", "StaticText9", "Sums By User"},
        {"MainHelp", "Practice page, the pointer on Challenging", "StaticText6", "SELECT LEVEL:"},
        {"MainHelp", "Practice page, the pointer on Challenging", "StaticText8", "Challenging"},
    };
    // The ink's name is added to the row name only when the ink is valid, so the two Canvas1 rows
    // differ, for example by ", #0000ff" for blue.
    for (const Row& r : rows)
        QTest::addRow("%s, %s: %s%s", r.window, r.state, r.text, r.ink.isValid() ? qPrintable(", " + r.ink.name()) : "")
            << r.window << r.state << r.text << r.shows << r.ink;
}

void TextColoursTest::readsAsPainted() {
    QFETCH(QString, window);
    QFETCH(QString, state);
    QFETCH(QString, text);
    QFETCH(QString, shows);
    QFETCH(QColor, ink);
    platform::Window& w = enter(window, state);
    QVERIFY(w.isVisible());
    painted::Text seen;
    // The control is looked up once by name and then handled by its type: a text field is measured
    // inside itself, a canvas by the ink chosen for it, and anything else as a static label
    // painted on the window.
    if (auto* field = dynamic_cast<platform::TextField*>(&w.get<platform::Control>(text))) {
        // On failure the message shows the text the field actually holds.
        QVERIFY2(field->Text().startsWith(shows), qPrintable(field->Text()));
        QVERIFY(field->isVisible());
        seen = painted::inControl(*field);
    } else if (auto* canvas = dynamic_cast<platform::Canvas*>(&w.get<platform::Control>(text))) {
        // A canvas's drawn pieces are joined with spaces, so "Eq (2): x + 3y" can be matched
        // across separate draws.
        const QString drawn = canvas->drawnTexts().join(u' ');
        QVERIFY2(drawn.startsWith(shows), qPrintable(drawn));
        QVERIFY(canvas->isVisible());
        seen = painted::onWindow(*canvas, ink);
    } else {
        platform::StaticText& label = w.label(text);
        QVERIFY2(label.Text().startsWith(shows), qPrintable(label.Text()));
        QVERIFY(label.isVisible());
        seen = painted::onWindow(label);
    }
    // An invalid ink means no painted text was found to measure.
    QVERIFY2(seen.ink.isValid(), "nothing painted");
    // The ratio must reach 4.5; on failure, describe() reports what was measured.
    QVERIFY2(seen.ratio() >= 4.5, qPrintable(seen.describe()));
}

QTEST_MAIN(TextColoursTest)
#include "tst_textcolours.moc"
