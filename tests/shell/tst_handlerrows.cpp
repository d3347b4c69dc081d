// Every window of the program is built once, opened as the program opens it:
// a handler row that names none of its window's controls ends the program as
// the window is built, so a window that opens here has every row bound.
#include "guide/guidepupil.h"
#include "help/HelpWindows.h"
#include "help/MainHelp.h"
#include "shell/AboutBox.h"
#include "shell/InfoBox.h"
#include "shell/QuitDialogs.h"
#include "support/shellfixture.h"
#include "support/twoplayer.h"
#include "tutorial/Revision.h"

#include <QTest>

namespace {

using Opener = platform::Window& (*)();

template <class W>
platform::Window& instance() {
    return W::instance();
}

const struct {
    const char* window;
    Opener open;
} kWindows[] = {
    {"Window1", [] () -> platform::Window& { return Window1::instance(); }},
    {"Window2", [] () -> platform::Window& { return twoplayer::openFromPractice(); }},
    {"QuitDialogBox", instance<QuitDialogBox>},
    {"QuitDialogBox2", instance<QuitDialogBox2>},
    {"InfoBox", instance<InfoBox>},
    {"AboutBox", instance<AboutBox>},
    {"MainHelp", instance<MainHelp>},
    {"Revision", instance<Revision>},
    {"Revision2", instance<Revision2>},
    {"Revision3", instance<Revision3>},
    {"HelpWindow1", instance<HelpWindow1>},
    {"HelpWindow2", instance<HelpWindow2>},
    {"HelpWindow3", instance<HelpWindow3>},
    {"HelpWindow4", instance<HelpWindow4>},
    {"HelpWindow5", instance<HelpWindow5>},
    {"HelpWindow6", instance<HelpWindow6>},
    {"HelpWindow7", instance<HelpWindow7>},
    {"HelpWindow8", instance<HelpWindow8>},
    {"Guide1", [] () -> platform::Window& { return guidepupil::openOn({"2", "3", "7", "1", "-1", "4"}); }},
    {"Guide2", [] () -> platform::Window& { return guidepupil::substitutionOn({"2", "0", "6", "1", "1", "5"}); }},
};

}  // namespace

class HandlerRowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::startProgram(); }

    void everyWindowBuilds_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(kWindows)); ++row) QTest::newRow(kWindows[row].window) << row;
    }
    void everyWindowBuilds() {
        QFETCH(int, row);
        platform::Window& w = kWindows[row].open();
        QCOMPARE(w.objectName(), QString::fromLatin1(kWindows[row].window));
        QCOMPARE(platform::Windows::find(w.objectName()), &w);
    }
};

QTEST_MAIN(HandlerRowsTest)
#include "tst_handlerrows.moc"
