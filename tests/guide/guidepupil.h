#pragma once
// Driving the guides as a pupil does: a pair keyed in as the current sum,
// Guide Me, entries typed key by key and the steps' buttons.
#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "practice/Window1.h"
#include "state/Module1.h"
#include "support/practice.h"

#include <QHash>
#include <QTest>

namespace guidepupil {

// Texts the guides show, as the tests expect them.
inline const QString kDash(QChar(0x2013));  // the minus of an equation on screen
inline const QString kTwoPlaces =
    QStringLiteral("Note: If the answer exceeds 2 decimal places, give your answer correct to 2 decimal places.");
inline const QString kFourPlaces =
    QStringLiteral("Note: If the answer exceeds 4 decimal places, give your answer to 4 decimal places.");
inline const QString kNoAnswer = QStringLiteral("No answer? Please key in your answer.");
inline const QString kRightSide = QStringLiteral("Right! Now find the final answer and enter its value.");
inline const QString kFinal = QStringLiteral("Excellent! That's the final answer. Click 'Done' to proceed.");
inline const QString kTooMany =
    QStringLiteral("Your answer is not acceptable because it exceeds two decimal places.");
// The substitution guide's praise of a right second unknown.
inline const QString kLastRight = QStringLiteral("Yes! That's the correct answer. Click 'Done' to proceed.");

// The practice window with a keyed-in pair as the current sum, waiting for
// its answers: the coefficient, coefficient and constant of each equation,
// in the letters v1 and v2.
inline Window1& sumOf(const QStringList& pair, const QString& v1 = QStringLiteral("x"),
                      const QString& v2 = QStringLiteral("y")) {
    Window1& w = practice::open();
    practice::startPractice(w, 3);
    if (v1 != u"x" || v2 != u"y") {
        practice::keyInLetter(w, 2, QStringLiteral("m"));  // a spare letter, so that any two can be set
        practice::keyInLetter(w, 1, v1);
        practice::keyInLetter(w, 2, v2);
    }
    practice::keyInPair(w, pair);
    w.button("EqButton").Push();
    if (!w.button("OKButton").Visible()) qWarning("the pair %s was refused", qPrintable(pair.join(u' ')));
    return w;
}

// Guide Me on the current sum: the elimination guide (Guide1) or the
// substitution guide (Guide2) it is expected to open.
template <class G = Guide1>
G& guideMe(Window1& w) {
    QTest::mouseClick(&w.button("GuideButton"), Qt::LeftButton);
    G* guide = G::existing();
    if (!guide) qFatal("Guide Me opened no %s", G::staticMetaObject.className());
    return *guide;
}

inline Guide1& openOn(const QStringList& pair, const QString& v1 = QStringLiteral("x"),
                      const QString& v2 = QStringLiteral("y")) {
    return guideMe(sumOf(pair, v1, v2));
}

// The substitution guide on a pair with a zero coefficient.
inline Guide2& substitutionOn(const QStringList& pair, const QString& v1 = QStringLiteral("x"),
                              const QString& v2 = QStringLiteral("y")) {
    return guideMe<Guide2>(sumOf(pair, v1, v2));
}

// Types over a field's text key by key, as the pupil would, in the guide's
// window made active; an empty text erases it.
inline void typeOver(platform::TextField& field, const QString& text) {
    field.activateWindow();
    practice::typeOver(field, text);
}

inline void click(platform::Window& g, const char* button) {
    QTest::mouseClick(&g.button(button), Qt::LeftButton);
}

// Step by step, each entry typed and its OK clicked.
inline void keyInFactors(Guide1& g, const QString& first, const QString& second) {
    typeOver(g.field("EditField1"), first);
    typeOver(g.field("EditField2"), second);
    click(g, "PushButton2");
}
inline void combined(Guide1& g, const QString& coefficient, const QString& constant) {
    const char* name = g.field("EditFieldy").Visible() ? "EditFieldy" : "EditFieldx";
    typeOver(g.field(name), coefficient);
    typeOver(g.field("EditFieldc"), constant);
    click(g, "PushButton3");
}
inline void entry(platform::Window& g, const char* field, const char* button, const QString& text) {
    typeOver(g.field(field), text);
    click(g, button);
}
inline void chooseEquation(Guide1& g, int equation) { g.popup("PopupMenu1").SetListIndex(equation); }

inline QString advice(const platform::Window& g) { return g.label("AdviceText").Text(); }

// The names of the controls on view, in the order they were made.
inline QStringList shownControls(const platform::Window& g) {
    QStringList shown;
    for (platform::Control* c : g.controls_in_order())
        if (c->Visible()) shown << c->name();
    return shown;
}

// A closed guide is deleted once the event loop comes round.
inline void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The practice window once a guide's "Done" has handed back its first sum:
// the sum's exact answers in its fields, which are what it expects and still
// expects, both right and marked with guide credit (half the points).
inline void checkHandedBack(Window1& w, const QString& expected1, const QString& expected2) {
    QCOMPARE(w.field("Answer1").Text(), expected1);
    QCOMPARE(w.field("Answer2").Text(), expected2);
    QCOMPARE(Module1::Ans1s[1], expected1);
    QCOMPARE(Module1::Ans2s[1], expected2);
    QCOMPARE(Module1::r1[1], Module1::Tik);
    QCOMPARE(Module1::r2[1], Module1::Tik);
    QCOMPARE(Module1::Indicator[1], QStringLiteral(" G"));
    QCOMPARE(Module1::GuideMarks, 1);
    QCOMPARE(w.label("ScoreText").Text(), QStringLiteral("5"));
    QVERIFY(!w.button("OKButton").Visible());
}

// The pupil answers the current sum in the practice window, goes on and
// keys in the next pair, while a guide stays open on the older sum.
inline void answerAndKeyInNext(Window1& w, const QString& first, const QString& second, const QStringList& pair) {
    w.activateWindow();
    practice::answer(w, first, second);
    w.button("ContinueButton").Push();
    practice::keyInPair(w, pair);
    w.button("EqButton").Push();
}

// Sum 2 still waits for its answers, with the expected texts it was set
// with: nothing of an older sum's guide reached it. `guided` sums were marked
// with guide credit so far.
inline void checkStillAwaiting(Window1& w, const QString& expected1, const QString& expected2, int guided = 1) {
    QVERIFY(w.button("OKButton").Visible());
    QVERIFY(w.field("Answer1").Text().isEmpty() && w.field("Answer2").Text().isEmpty());
    QCOMPARE(Module1::Ans1s[2], expected1);
    QCOMPARE(Module1::Ans2s[2], expected2);
    QVERIFY(Module1::r1[2].isEmpty());
    QCOMPARE(Module1::GuideMarks, guided);
}

// --- single keys ---------------------------------------------------------------

using practice::press;

// A guide's field in the given state, shown and focused: its text, the
// caret at `start` and `length` characters selected.
inline platform::TextField& prepared(platform::Window& g, const QString& name, const QString& text, int start,
                                     int length) {
    platform::TextField& f = g.field(name);
    f.SetVisible(true);
    f.activateWindow();
    f.SetFocus();
    f.SetText(text);
    f.SetSelStart(start);
    if (length > 0) f.SetSelLength(length);
    return f;
}

}  // namespace guidepupil
