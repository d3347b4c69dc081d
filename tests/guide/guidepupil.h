#pragma once
// Driving the elimination guide as a pupil does: a pair keyed in as the
// current sum, Guide Me, entries typed key by key and the steps' buttons.
#include "guide/Guide1.h"
#include "practice/Window1.h"
#include "state/Module1.h"
#include "support/practice.h"

#include <QTest>

namespace guidepupil {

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

// Guide Me on the current sum.
inline Guide1& guideMe(Window1& w) {
    QTest::mouseClick(&w.button("GuideButton"), Qt::LeftButton);
    Guide1* guide = Guide1::existing();
    if (!guide) qFatal("Guide Me opened no elimination guide");
    return *guide;
}

inline Guide1& openOn(const QStringList& pair, const QString& v1 = QStringLiteral("x"),
                      const QString& v2 = QStringLiteral("y")) {
    return guideMe(sumOf(pair, v1, v2));
}

// Types over a field's text key by key, as the pupil would; an empty text
// erases it.
inline void typeOver(platform::TextField& field, const QString& text) {
    field.activateWindow();
    field.SetFocus();
    field.selectAll();
    if (text.isEmpty()) QTest::keyClick(&field, Qt::Key_Backspace);
    for (const QChar c : text) QTest::keyClick(&field, c.toLatin1());
}

inline void click(Guide1& g, const char* button) { QTest::mouseClick(&g.button(button), Qt::LeftButton); }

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
inline void entry(Guide1& g, const char* field, const char* button, const QString& text) {
    typeOver(g.field(field), text);
    click(g, button);
}
inline void chooseEquation(Guide1& g, int equation) { g.popup("PopupMenu1").SetListIndex(equation); }

inline QString advice(Guide1& g) { return g.label("AdviceText").Text(); }

}  // namespace guidepupil
