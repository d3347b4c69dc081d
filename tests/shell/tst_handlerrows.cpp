// Every window of the program is built once, opened as the program opens it:
// a handler row that names none of its window's controls ends the program as
// the window is built, so a window that opens here has every row bound. The
// windows are those the program lists (platform::Windows::classes()), so a
// new window is built here without a line of this test.
#include "guide/guidepupil.h"
#include "platform/Window.h"
#include "support/shellfixture.h"
#include "support/twoplayer.h"

#include <QHash>
#include <QTest>

namespace {

using Opener = platform::Window& (*)();

// The windows a pupil reaches only on a road of their own: the two-player
// window from the practice window, a guide on a sum of its kind. Any other
// window opens through its instance().
const QHash<QString, Opener>& roads() {
    static const QHash<QString, Opener> all = {
        {"Window2", [] () -> platform::Window& { return twoplayer::openFromPractice(); }},
        {"Guide1", [] () -> platform::Window& { return guidepupil::openOn({"2", "3", "7", "1", "-1", "4"}); }},
        {"Guide2", [] () -> platform::Window& { return guidepupil::substitutionOn({"2", "0", "6", "1", "1", "5"}); }},
    };
    return all;
}

}  // namespace

class HandlerRowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::startProgram(); }

    void everyWindowBuilds_data() {
        QTest::addColumn<int>("row");
        const auto& classes = platform::Windows::classes();
        for (int row = 0; row < int(classes.size()); ++row)
            QTest::newRow(qPrintable(classes[std::size_t(row)].name)) << row;
    }
    void everyWindowBuilds() {
        QFETCH(int, row);
        const platform::Windows::WindowClass& c = platform::Windows::classes()[std::size_t(row)];
        platform::Window& w = roads().contains(c.name) ? roads()[c.name]() : c.instance();
        QCOMPARE(w.objectName(), c.name);
        QCOMPARE(platform::Windows::find(w.objectName()), &w);
    }

    // A window with a road of its own is listed too, so the list is the program's whole.
    void roadsLeadToListedWindows() {
        QStringList listed;
        for (const auto& c : platform::Windows::classes()) listed << c.name;
        for (const QString& name : roads().keys()) QVERIFY2(listed.contains(name), qPrintable(name));
    }
};

QTEST_MAIN(HandlerRowsTest)
#include "tst_handlerrows.moc"
