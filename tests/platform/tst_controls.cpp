// The other kinds of controls a layout can hold: radio buttons in one group,
// popup menus, tab panels, canvases, image wells, rectangles and timers; and
// how push buttons and popup menus are painted again in a window opened again.
#include "platform/Window.h"
#include "platform/look.h"
#include "support/memory.h"
#include "support/painted.h"
#include "support/testing.h"

#include <QTest>

using namespace platform;
namespace L = platform::layout;

namespace {
QStringList events;
}

class KindsWindow : public WindowOf<KindsWindow> {
    Q_OBJECT

public:
    static WindowDesign design() { return WindowDesign().Title("Kinds").Size(400, 300).Frame(1).BackColor(240, 240, 200); }
    static std::vector<ControlDesign> controls() {
        return {
            L::RadioButton("Radio1", 10, 10, 18, 18),
            L::RadioButton("Radio2", 10, 30, 18, 18),
            L::PopupMenu("Popup", 40, 10, 120, 22).Rows({"Select", "Eq (1)", "Eq (2)"}).ListIndex(0)
                .HelpTag("Click to select."),
            L::TabPanel("Tabs", 10, 60, 300, 150).Rows({"One", "Two"}),
            L::StaticText("OnOne", 20, 100, 100, 20).Text("first tab").OnTab("Tabs", 0),
            L::StaticText("OnTwo", 20, 100, 100, 20).Text("second tab").OnTab("Tabs", 1),
            L::Canvas("Board", 320, 60, 70, 70),
            L::ImageWell("Well", 320, 140, 32, 32),
            L::Rectangle("Box", 320, 200, 40, 40).Fill(255, 0, 0).Border(3, 0, 0, 255),
            L::Timer("Ticker").Mode(0, 50),
            L::PushButton("Press", 170, 10, 80, 24).Text("OK"),
        };
    }
    static const Handlers<KindsWindow>& handlers() {
        static const Handlers<KindsWindow> table = {
            {"Radio1", Event::Action, &KindsWindow::Radio1_Action},
            {"Radio2", Event::Action, &KindsWindow::Radio2_Action},
            {"Popup", Event::Change, &KindsWindow::Popup_Change},
            {"Tabs", Event::Change, &KindsWindow::Tabs_Change},
            {"Ticker", Event::Action, &KindsWindow::Ticker_Action},
        };
        return table;
    }
    void Radio1_Action() { events << QStringLiteral("radio 1"); }
    void Radio2_Action() { events << QStringLiteral("radio 2"); }
    void Popup_Change() { events << QStringLiteral("popup %1").arg(popup("Popup").ListIndex()); }
    void Tabs_Change() { events << QStringLiteral("tab %1").arg(tabPanel("Tabs").Value()); }
    void Ticker_Action() { events << QStringLiteral("tick"); }
};

class ControlsTest : public QObject {
    Q_OBJECT

    // The controls that paint in the application's palette itself, usable
    // and locked.
    static void paintedInTheApplicationsPalette() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("push button") << "Press" << true;
        QTest::newRow("locked push button") << "Press" << false;
        QTest::newRow("popup menu") << "Popup" << true;
        QTest::newRow("locked popup menu") << "Popup" << false;
    }

private slots:
    void init() {
        testing::freshStart();
        events.clear();
    }

    void radioButtonsFormOneGroup() {
        KindsWindow& w = KindsWindow::instance();
        QTest::mouseClick(&w.radio("Radio1"), Qt::LeftButton);
        QTest::mouseClick(&w.radio("Radio2"), Qt::LeftButton);
        QTest::mouseClick(&w.radio("Radio2"), Qt::LeftButton);  // already set: nothing becomes set
        QVERIFY(!w.radio("Radio1").Value() && w.radio("Radio2").Value());
        QCOMPARE(events, (QStringList{"radio 1", "radio 2"}));
    }

    void popupMenuReportsItsChosenRow() {
        KindsWindow& w = KindsWindow::instance();
        QCOMPARE(w.popup("Popup").ListIndex(), 0);
        QVERIFY(events.isEmpty());  // the designed row raises nothing
        w.popup("Popup").SetListIndex(2);
        QCOMPARE(w.popup("Popup").Text(), QStringLiteral("Eq (2)"));
        QCOMPARE(events, QStringList{"popup 2"});
        QCOMPARE(w.popup("Popup").toolTip(), QStringLiteral("Click to select."));  // its help tag
    }

    void tabPanelShowsTheControlsOfItsTab() {
        KindsWindow& w = KindsWindow::instance();
        QVERIFY(!w.label("OnOne").isHidden() && w.label("OnTwo").isHidden());
        w.tabPanel("Tabs").SetValue(1);
        QVERIFY(w.label("OnOne").isHidden() && !w.label("OnTwo").isHidden());
        QCOMPARE(events, QStringList{"tab 1"});
        // A control's own flag survives the tab: hidden by code, it stays hidden.
        w.label("OnOne").SetVisible(false);
        w.tabPanel("Tabs").SetValue(0);
        QVERIFY(w.label("OnOne").isHidden());
        QVERIFY(!w.label("OnOne").Visible());
    }

    void canvasKeepsWhatIsDrawn() {
        KindsWindow& w = KindsWindow::instance();
        Canvas& board = w.canvas("Board");
        board.SetTextFont(QStringLiteral("Helvetica"));
        board.SetTextSize(12);
        board.SetBold(true);
        board.SetForeColor(Qt::blue);
        board.DrawString(QStringLiteral("x = 2"), 2, 14);
        board.update();
        const QImage first = board.grab().toImage();
        board.repaint();
        QCOMPARE(board.grab().toImage(), first);  // survives a repaint
        QCOMPARE(board.drawnTexts(), QStringList{"x = 2"});
        // Where and how it was drawn, for tests that look closer.
        QCOMPARE(board.drawings().size(), 1);
        QCOMPARE(board.drawings().first().at, QPoint(2, 14));
        QCOMPARE(board.drawings().first().color, QColor(Qt::blue));
        QCOMPARE(board.drawings().first().font, board.textFont());
        QVERIFY(board.textFont().bold());
        QCOMPARE(board.textFont().pixelSize(), 12);
        bool inked = false;
        for (int x = 0; x < first.width() && !inked; ++x)
            for (int y = 0; y < 20 && !inked; ++y) inked = first.pixelColor(x, y).blue() > 200 && first.pixelColor(x, y).red() < 100;
        QVERIFY(inked);
        board.Clear();
        QVERIFY(board.drawnTexts().isEmpty());
        QVERIFY(board.drawings().isEmpty());
    }

    void wellAndRectangleShowWhatTheyAreGiven() {
        KindsWindow& w = KindsWindow::instance();
        QPixmap square(16, 16);
        square.fill(Qt::green);
        ImageWell& well = w.get<ImageWell>(QStringLiteral("Well"));
        well.SetPicture(square);
        QCOMPARE(well.property("picture").value<QPixmap>().cacheKey(), square.cacheKey());
        const QImage shown = well.grab().toImage();
        QCOMPARE(shown.pixelColor(16, 16), QColor(Qt::green));  // centred in the well
        QCOMPARE(shown.pixelColor(2, 2).alpha() == 255 && shown.pixelColor(2, 2) == QColor(Qt::green), false);
        Rectangle& box = w.rectangle("Box");
        QCOMPARE(box.property("fillColor").value<QColor>(), QColor(255, 0, 0));
        const QImage drawn = box.grab().toImage();
        QCOMPARE(drawn.pixelColor(1, 1), QColor(0, 0, 255));    // the 3-pixel border
        QCOMPARE(drawn.pixelColor(20, 20), QColor(255, 0, 0));  // the fill
        box.SetFillColor(0, 255, 0);
        QCOMPARE(box.grab().toImage().pixelColor(20, 20), QColor(0, 255, 0));
    }

    void timerRunsItsActionByMode() {
        KindsWindow& w = KindsWindow::instance();
        Timer& ticker = w.timer("Ticker");
        QTest::qWait(120);
        QVERIFY(events.isEmpty());  // mode 0: off
        ticker.SetMode(1);
        QTRY_COMPARE(events, QStringList{"tick"});
        QTest::qWait(120);
        QCOMPARE(events.size(), 1);  // once
        QCOMPARE(ticker.Mode(), 0);
        ticker.SetMode(2);
        QTRY_VERIFY(events.size() >= 3);
        ticker.SetMode(0);
        QVERIFY(!ticker.isVisible());
    }

    // Push buttons and popup menus paint in the application's palette itself
    // (so that all of them share the style's kept pictures); a locked one
    // must still paint its label in the locked colour, or the pupil takes it
    // for one that works.
    void labelIsPaintedInItsStatesColour_data() { paintedInTheApplicationsPalette(); }

    void labelIsPaintedInItsStatesColour() {
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        useProgramLook();
        QWidget* shown = KindsWindow::instance().find(control)->widget();
        shown->setEnabled(enabled);
        const QColor expected = programPalette().color(enabled ? QPalette::Active : QPalette::Disabled,
                                                       QPalette::ButtonText);
        // Anti-aliasing leaves the darkest pixel a shade off the pen.
        const QColor ink = painted::inControl(*shown).ink;
        const int apart = std::max({std::abs(ink.red() - expected.red()), std::abs(ink.green() - expected.green()),
                                    std::abs(ink.blue() - expected.blue())});
        QVERIFY2(apart <= 8, qPrintable(QStringLiteral("label painted %1, not %2").arg(ink.name(), expected.name())));
    }

    // The style paints push buttons and popup menus from pictures it keeps in
    // Qt's pixmap cache, under the program's palette. A window opened again
    // must find them there; otherwise every opening leaves pictures behind
    // and, once Qt drops them, their keys for good.
    void reopenedWindowPaintsFromKeptPictures_data() { paintedInTheApplicationsPalette(); }

    void reopenedWindowPaintsFromKeptPictures() {
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        const auto openAndPaint = [&control, enabled] {
            QWidget* shown = KindsWindow::instance().find(control)->widget();
            shown->setEnabled(enabled);
            shown->grab();
            Windows::discardAll();
            QCoreApplication::processEvents();  // what the window system reported meanwhile
        };
        useProgramLook();
        openAndPaint();
        openAndPaint();
        const qint64 before = memory::liveHeapBytes();
        for (int i = 0; i < 20; ++i) openAndPaint();
        const qint64 grown = memory::liveHeapBytes() - before;
        QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("%1 bytes more after 20 openings").arg(grown)));
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
