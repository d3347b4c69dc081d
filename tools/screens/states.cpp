#include "screens.h"

#include "platform/Window.h"
#include "platform/numbers.h"
#include "platform/seams.h"
#include "practice/Window1.h"
#include "state/Module1.h"

#include <QTest>

namespace screens {

void reset() {
    platform::Windows::discardAll();
    Module1::reset();
    platform::setSystemDecimalSeparator(QStringLiteral("."));
    platform::setToday([] { return QDate(2026, 12, 13); });
    platform::setTicks([] { return qint64(600000); });
    platform::setQuitAction([](int) {});
}

namespace {

Window1& practiceWithSum() {
    Window1& w = Window1::instance();
    QTest::mouseClick(&w.radio("RadioButton1"), Qt::LeftButton);
    QTest::keyClicks(&w.field("NameField"), QStringLiteral("Ada Lovelace"));
    w.field("ClassField").SetText(QStringLiteral("3B"));
    w.button("StartButton").Push();
    return w;
}

}  // namespace

const std::vector<State>& states() {
    static const std::vector<State> all = {
        {QStringLiteral("window1-opening"), [] { return static_cast<QWidget*>(&Window1::instance()); }},
        {QStringLiteral("window1-sum"),
         [] {
             Window1& w = practiceWithSum();
             QTest::keyClicks(&w.field("Answer1"), QStringLiteral("2"));
             return static_cast<QWidget*>(&w);
         }},
        {QStringLiteral("window1-marked"),
         [] {
             Window1& w = practiceWithSum();
             // Ten right sums give a star; then ten wrong ones bring a bomb over it.
             for (int i = 0; i < 21; ++i) {
                 const bool right = i < 10 || i == 20;
                 w.field("Answer1").SetText(right ? Module1::Ans1s[Module1::N] : QStringLiteral("99"));
                 w.field("Answer2").SetText(right ? Module1::Ans2s[Module1::N] : QStringLiteral("99"));
                 w.button("OKButton").Push();
                 if (i < 20) w.button("ContinueButton").Push();
             }
             return static_cast<QWidget*>(&w);
         }},
        {QStringLiteral("window1-entry"),
         [] {
             Window1& w = Window1::instance();
             QTest::mouseClick(&w.radio("RadioButton3"), Qt::LeftButton);
             QTest::keyClicks(&w.field("NameField"), QStringLiteral("Ada"));
             w.button("StartButton").Push();
             return static_cast<QWidget*>(&w);
         }},
    };
    return all;
}

}  // namespace screens
