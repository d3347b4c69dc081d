// What the menus need of the two-player window: Print waits for both players'
// OK buttons too, the rules make that window hidden on first use, and once
// two-player play has begun File > Print prints the two-player report.
#include "platform/menus.h"
#include "platform/printing.h"
#include "practice/Window1.h"
#include "state/Module1.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "twoplayer/Window2.h"

#include <QAction>
#include <QTest>

using testing::Practice;

class MenuTwoPlayerTest : public QObject {
    Q_OBJECT

    static bool printUsable() {
        platform::MenuBar::current()->runEnablingRules();
        return platform::MenuBar::current()->item(QStringLiteral("FilePrint"))->isEnabled();
    }

private slots:
    void init() { testing::startProgram(); }

    void printWaitsForBothPlayers() {
        testing::putPracticeInto(Practice::Marked);
        QVERIFY(!Window2::existing());
        QVERIFY(printUsable());
        // The first enabling after a marked sum made the two-player window,
        // hidden, with its Open events run.
        Window2* players = Window2::existing();
        QVERIFY(players);
        QVERIFY(!players->isVisible());
        QCOMPARE(players->label("NameText1").Text(), Module1::Name);
        for (const char* ok : {"OKButton1", "OKButton2"}) {
            players->button(ok).SetVisible(true);
            QVERIFY2(!printUsable(), ok);
            players->button(ok).SetVisible(false);
        }
        QVERIFY(printUsable());
        QCOMPARE(Window2::existing(), players);  // made once
    }

    void printBeforeAnySumMakesNoWindow() {
        QVERIFY(!printUsable());
        QVERIFY(!Window2::existing());
        testing::putPracticeInto(Practice::AwaitingAnswers);
        QVERIFY(!printUsable());
        QVERIFY(!Window2::existing());
    }

    void filePrintChoosesTheReportByWhoPlayedLast() {
        testing::putPracticeInto(Practice::Marked);
        int dialogs = 0;
        platform::setPrinterDialog([&dialogs](const platform::PageSetup*, const QString&) {
            ++dialogs;
            return std::unique_ptr<platform::PageGraphics>();
        });
        platform::MenuBar::current()->choose(QStringLiteral("FilePrint"));
        QCOMPARE(dialogs, 1);
        // Cancelled: as after a click, Print stays usable.
        QVERIFY(Window1::instance().button("PrintButton").Enabled());
        // After two-player play the command pushes the two-player window's
        // Print button instead.
        Module1::Que = 2;
        Window1::instance().button("PrintButton").Action = [] { QFAIL("the practice report was asked for"); };
        platform::MenuBar::current()->choose(QStringLiteral("FilePrint"));
        QCOMPARE(dialogs, 2);
        QVERIFY(Window2::instance().button("PrintButton").Enabled());
    }
};

QTEST_MAIN(MenuTwoPlayerTest)
#include "tst_menu_twoplayer.moc"
