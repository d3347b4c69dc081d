// The information and about windows: how they open and close, the texts
// whose look depends on their blanks and boxes, and the about window's link;
// and the keys that close the windows that only inform, the pages of worked
// examples among them.
#include "guide/guidepupil.h"
#include "help/HelpPages.h"
#include "platform/Window.h"
#include "platform/desktopseams.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "practice/Window1.h"
#include "shell/AboutBox.h"
#include "shell/InfoBox.h"
#include "shell/Menu.h"
#include "support/shellfixture.h"
#include "support/testing.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <set>

namespace {

// init clears this list and routes the web opener into it, so no browser is started and each test
// sees only the addresses its own steps asked for.
QStringList opened;  // addresses handed to the browser

// Pushes the practice window's Info button directly and takes the window InfoBox::existing() then
// reports. A missing window ends the whole run with qFatal, since no later step could run. A
// window that does not become active only warns, so a test that needs the keyboard fails on its
// own checks.
InfoBox& openInfo() {
    Window1::instance().button("InfoButton").Push();
    InfoBox* info = InfoBox::existing();
    if (!info) qFatal("the Info button opened no information window");
    if (!QTest::qWaitForWindowActive(info)) qWarning("the information window did not become active");
    return *info;
}

// Chooses the menu item named "AppleAbout" and takes the about window it made, with the same split
// as openInfo between a fatal missing window and a warned lack of focus.
AboutBox& openAbout() {
    Menu::instance().choose("AppleAbout");
    AboutBox* about = AboutBox::existing();
    if (!about) qFatal("About Tandrel... opened no about window");
    if (!QTest::qWaitForWindowActive(about)) qWarning("the about window did not become active");
    return *about;
}

// A point of a control in its window's coordinates, for events that go
// through the window as the pointer's would.
QPoint inWindow(platform::Window& window, QWidget& control, QPoint at) { return control.mapTo(&window, at); }

}  // namespace

// Each test starts from a freshly started program, with the link's opener replaced so that any
// address is recorded instead of being opened.
class InfoAboutTest : public QObject {
    Q_OBJECT

private slots:
    // The list is cleared before the opener is set, so an address recorded by an earlier row
    // cannot reach the comparison in linkOpensOnReleaseAfterAPressOnIt.
    void init() {
        testing::startProgram();
        opened.clear();
        platform::setWebOpener([](const QString& address) { opened << address; });
    }
    // The program is ended once, after the last test.
    void cleanupTestCase() { testing::endProgram(); }

    void infoOpensOnce_data();
    void infoOpensOnce();
    void infoCloses_data();
    void infoCloses();
    void infoTextsKeepTheirBlanks_data();
    void infoTextsKeepTheirBlanks();
    void infoBoxesShowTheirLines_data();
    void infoBoxesShowTheirLines();
    void aboutShowsIconNameVersionAndLink();
    void linkOpensTheManualBesideTheProgram();
    void linkFollowsTheProgramsFolder();
    void linkIsRedUnderThePointer();
    void linkOpensOnReleaseAfterAPressOnIt_data();
    void linkOpensOnReleaseAfterAPressOnIt();
    void keysCloseTheWindowsThatOnlyInform_data();
    void keysCloseTheWindowsThatOnlyInform();
};

void InfoAboutTest::infoOpensOnce_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Info button") << false;
    QTest::newRow("Activity menu") << true;
}

// The same request is made twice. Two open windows at the end, the practice window and one
// information window, show that the second request made no second information window.
void InfoAboutTest::infoOpensOnce() {
    QFETCH(bool, fromMenu);
    for (int time = 0; time < 2; ++time) {
        if (fromMenu) Menu::instance().choose("Info");
        else QTest::mouseClick(&Window1::instance().button("InfoButton"), Qt::LeftButton);
    }
    InfoBox* info = InfoBox::existing();
    QVERIFY(info);
    QVERIFY(info->isVisible());
    QCOMPARE(info->windowTitle(), QStringLiteral("Tandrel - Info"));
    // 2 = the practice window + the single information window.
    QCOMPARE(platform::Windows::open().size(), std::size_t(2));
}

void InfoAboutTest::infoCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Return") << "Return";
    QTest::newRow("click on the background") << "background";
    QTest::newRow("click on a text") << "text";
}

// The two click rows send the click through the window's handle at window coordinates, so it
// reaches whatever lies at that point, as a real pointer's click would. The text row clicks at
// (20, 20) inside StaticText10, and the background row at (10, 470) of the surface.
void InfoAboutTest::infoCloses() {
    QFETCH(QString, how);
    InfoBox& info = openInfo();
    if (how == QLatin1String("OK")) {
        QTest::mouseClick(&info.button("AboutOKButton"), Qt::LeftButton);
    } else if (how == QLatin1String("Return")) {
        QTest::keyClick(&info, Qt::Key_Return);
    } else {
        const QPoint at = how == QLatin1String("text") ? inWindow(info, info.label("StaticText10"), QPoint(20, 20))
                                                       : inWindow(info, *info.surface(), QPoint(10, 470));
        QTest::mouseClick(info.windowHandle(), Qt::LeftButton, {}, at);
    }
    // QTRY_VERIFY polls, so a close that completes after the click has returned still passes.
    QTRY_VERIFY(!InfoBox::existing());
    // Closing the information window must leave the practice window in place.
    QVERIFY(Window1::existing());
}

void InfoAboutTest::infoTextsKeepTheirBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("shows");
    QTest::newRow("score table aligned by blanks")
        << "StaticText10" << 1 << "Correct answers:                     10 marks (9 marks if you used Help.)";
    QTest::newRow("wrong answers") << "StaticText10" << 5 << "Wrong answers:    0";
    QTest::newRow("sums by the computer")
        << "StaticText4" << 0 << "1.  Sums provided automatically by the computer:";
    QTest::newRow("levels indented") << "StaticText4" << 1 << "      LEVELS:";
    QTest::newRow("Average aligned with Challenging")
        << "StaticText5" << 0 << "Average      - Equations ranging from easy to average difficulty.";
}

void InfoAboutTest::infoTextsKeepTheirBlanks() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, shows);
    InfoBox& info = openInfo();
    const QStringList lines = info.label(text).Text().split(u'\r');
    // Guards at(), so a text with fewer lines fails here instead of reading past the end.
    QVERIFY(line < lines.size());
    QCOMPARE(lines.at(line), shows);
}

// lastShown is the last non-empty line the label reports as shown within its box.
void InfoAboutTest::infoBoxesShowTheirLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lastShown");
    // The score text runs on below its box; only the score table shows, and
    // the report text below it is StaticText11's own.
    QTest::newRow("score table") << "StaticText10" << "Wrong answers:    0";
    QTest::newRow("report") << "StaticText11" << "To save a copy, click \"Print Report\", then choose \"Print to File (PDF)\".";
    QTest::newRow("guide") << "StaticText13"
                           << "To get step by step interactive guide for the solution of a sum, click the \"Guide Me\" button.";
}

void InfoAboutTest::infoBoxesShowTheirLines() {
    QFETCH(QString, text);
    QFETCH(QString, lastShown);
    InfoBox& info = openInfo();
    QStringList lines = info.label(text).shownLines();
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // an empty line shows nothing
    // A label that shows nothing fails here rather than at last().
    QVERIFY(!lines.isEmpty());
    // The report text wraps to five lines in a box 66 pixels high: the last,
    // the hint on saving a copy, must still be seen.
    QCOMPARE(lines.last(), lastShown);
}

// The about window has no title, a 48 by 48 picture, the program's name, and a line starting
// "Version ". Its link is underlined, and the measured width of the link text in the label's own
// font must not exceed the label's width, so none of it is cut off.
void InfoAboutTest::aboutShowsIconNameVersionAndLink() {
    AboutBox& about = openAbout();
    QVERIFY(about.windowTitle().isEmpty());
    QCOMPARE(about.canvas("Canvas1").Backdrop().size(), QSize(48, 48));
    QCOMPARE(about.label("StaticText1").Text(), QStringLiteral("Tandrel"));
    QVERIFY(about.label("StaticText4").Text().startsWith(QStringLiteral("Version ")));
    platform::StaticText& link = about.label("StaticText2");
    QCOMPARE(link.Text(), AboutBox::linkText());
    QVERIFY(link.font().underline());
    QVERIFY(!link.Text().isEmpty());
    QVERIFY(QFontMetricsF(link.font()).horizontalAdvance(link.Text()) <= link.width());

    // PushButton1 closes the window, and doing so must not open the link.
    QTest::mouseClick(&about.button("PushButton1"), Qt::LeftButton);
    QVERIFY(!AboutBox::existing());
    QVERIFY(opened.isEmpty());
}

// A fresh build links to the pupils' manual, copied beside the pictures,
// unless the build was given a web address. The manual is for pupils and
// teachers: nothing of building or testing the program.
void InfoAboutTest::linkOpensTheManualBesideTheProgram() {
    // The address is either a web address or a local file URL, and only the file case goes on past
    // the early return.
    const QUrl address(AboutBox::webAddress());
    QVERIFY2(address.isValid(), qPrintable(AboutBox::webAddress()));
    // With a web address, the link shows the address itself.
    if (!address.isLocalFile()) {
        QVERIFY(address.scheme().startsWith(QStringLiteral("http")));
        QCOMPARE(AboutBox::linkText(), AboutBox::webAddress());
        return;
    }
    const QFileInfo manual(address.toLocalFile());
    QVERIFY2(manual.isFile(), qPrintable(manual.filePath()));
    // The manual's folder and the resources folder are compared as absolute paths.
    QCOMPARE(manual.absolutePath(), QFileInfo(platform::resourcesFolder()).absoluteFilePath());
    QCOMPARE(AboutBox::linkText(), QStringLiteral("Manual.html"));
    QFile file(manual.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral("<title>Tandrel User's Manual</title>")));
    // These words from building and testing are checked case-insensitively, and the word found
    // names the failure.
    for (const char* developers : {"apt-get", "ctest", "cmake", "sanitizer", "DESIGN.md", "TESTING.md"})
        QVERIFY2(!text.contains(QLatin1String(developers), Qt::CaseInsensitive), developers);
}

// The address is worked out where the program runs, not where it was built:
// a folder with blanks and a "#" still gives the file back.
void InfoAboutTest::linkFollowsTheProgramsFolder() {
    if (!QUrl(AboutBox::webAddress()).isLocalFile()) QSKIP("this build links to a web address");
    // The folder below the temporary directory is never created. The address is worked out from
    // the path alone.
    QTemporaryDir moved;
    const QString folder = moved.filePath(QStringLiteral("Tandrel #2/Resources"));
    platform::setResourcesFolder(folder);
    const QString address = AboutBox::webAddress();
    // The setting is put back before the comparison, because QCOMPARE returns from the test on
    // failure and would otherwise leave the moved folder for later tests.
    platform::setResourcesFolder(QString());
    // The blanks and the "#" must survive the round trip through QUrl::toLocalFile, giving
    // ".../Tandrel #2/Resources/Manual.html".
    QCOMPARE(QUrl(address).toLocalFile(), folder + QStringLiteral("/Manual.html"));
}

void InfoAboutTest::linkIsRedUnderThePointer() {
    const QColor red(255, 0, 0), blue(0, 0, 255);
    AboutBox& about = openAbout();
    platform::StaticText& link = about.label("StaticText2");
    // The pointer moves within the about window, whichever window lies on top.
    auto pointTo = [&about](QWidget& control) {
        QTest::mouseMove(about.windowHandle(), inWindow(about, control, control.rect().center()));
    };
    // The link opens blue.
    QCOMPARE(link.TextColor(), blue);
    // The pointer goes to the button first, so that moving to the link is a move into it.
    pointTo(about.button("PushButton1"));
    pointTo(link);
    // The colour changes on a pointer event, so the check polls until it turns red.
    QTRY_COMPARE(link.TextColor(), red);
    pointTo(about.button("PushButton1"));
    QTRY_COMPARE(link.TextColor(), blue);

    // Closed while red, it opens blue again.
    pointTo(link);
    QTRY_COMPARE(link.TextColor(), red);
    // Closed while the pointer is on the link and the link is red. The about window opened again
    // must show the link blue, not the colour it was left in.
    about.Close();
    QCOMPARE(openAbout().label("StaticText2").TextColor(), blue);
    // Pointing at the link never opens it.
    QVERIFY(opened.isEmpty());
}

// The rows show that opening depends on where the press was made, not on where the button is
// released.
void InfoAboutTest::linkOpensOnReleaseAfterAPressOnIt_data() {
    QTest::addColumn<bool>("pressOnLink");
    QTest::addColumn<bool>("releaseOnLink");
    QTest::addColumn<bool>("opens");
    QTest::newRow("released on the link") << true << true << true;
    QTest::newRow("released beside it") << true << false << true;
    QTest::newRow("pressed beside it, released on it") << false << true << false;
}

void InfoAboutTest::linkOpensOnReleaseAfterAPressOnIt() {
    QFETCH(bool, pressOnLink);
    QFETCH(bool, releaseOnLink);
    QFETCH(bool, opens);
    AboutBox& about = openAbout();
    platform::StaticText& link = about.label("StaticText2");
    const QPoint onLink = inWindow(about, link, link.rect().center());
    // (20, 200) on the surface lies off the link.
    const QPoint beside = inWindow(about, *about.surface(), QPoint(20, 200));
    QWindow* window = about.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, pressOnLink ? onLink : beside);
    // A press alone opens nothing.
    QVERIFY(opened.isEmpty());
    QTest::mouseRelease(window, Qt::LeftButton, {}, releaseOnLink ? onLink : beside);
    // Exactly one address, the program's web address, when the link opens; otherwise none.
    QCOMPARE(opened, opens ? QStringList{AboutBox::webAddress()} : QStringList{});
    // Opening the link leaves the about window open.
    QVERIFY(AboutBox::existing());
}

// The key is stored as an int column and cast back to Qt::Key when used.
void InfoAboutTest::keysCloseTheWindowsThatOnlyInform_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("sumSet");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Info, Escape") << "InfoBox" << false << int(Qt::Key_Escape) << true;
    QTest::newRow("Info, Return") << "InfoBox" << false << int(Qt::Key_Return) << true;
    QTest::newRow("Info, a letter") << "InfoBox" << false << int(Qt::Key_A) << false;
    QTest::newRow("About, Escape") << "AboutBox" << false << int(Qt::Key_Escape) << true;
    QTest::newRow("About, Return") << "AboutBox" << false << int(Qt::Key_Return) << true;
    QTest::newRow("About, keypad Enter") << "AboutBox" << false << int(Qt::Key_Enter) << true;
    QTest::newRow("About, a letter") << "AboutBox" << false << int(Qt::Key_A) << false;
    // Before the first sum a page continues the tutorial: Escape closes it
    // as "Close" does, without going on to a neighbour; Return pushes
    // nothing, "Close" not being the default button then.
    QTest::newRow("a page of examples before a sum, Escape") << "HelpWindow1" << false << int(Qt::Key_Escape) << true;
    QTest::newRow("a page of examples before a sum, Return") << "HelpWindow1" << false << int(Qt::Key_Return) << false;
    QTest::newRow("a page of examples on a sum, Escape") << "HelpWindow5" << true << int(Qt::Key_Escape) << true;
    QTest::newRow("a page of examples on a sum, Return") << "HelpWindow5" << true << int(Qt::Key_Return) << true;
    QTest::newRow("the last page of examples, Escape") << "HelpWindow8" << false << int(Qt::Key_Escape) << true;
    // The guides and the tutorial keep their own keys.
    QTest::newRow("a guide, Escape") << "Guide1" << true << int(Qt::Key_Escape) << false;
    QTest::newRow("a tutorial page, Escape") << "Revision" << false << int(Qt::Key_Escape) << false;
}

// HelpWindowN pages are shown by the number in their last character, so "HelpWindow5" gives page
// 5. With sumSet, the practice window is first put into AwaitingAnswers.
void InfoAboutTest::keysCloseTheWindowsThatOnlyInform() {
    QFETCH(QString, window);
    QFETCH(bool, sumSet);
    QFETCH(int, key);
    QFETCH(bool, closes);
    if (window == u"InfoBox") {
        openInfo();
    } else if (window == u"AboutBox") {
        openAbout();
    } else if (window == u"Guide1") {
        guidepupil::openOn({"2", "3", "12", "4", "-5", "2"});
    } else if (window == u"Revision") {
        Window1::instance().button("HelpButton").Push();  // Teach Me
    } else {
        if (sumSet) testing::putPracticeInto(testing::Practice::AwaitingAnswers);
        help::showPage(window.back().digitValue());
    }
    platform::Window* shown = platform::Windows::find(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    // The open windows are noted before the key is sent.
    const auto before = platform::Windows::open();

    // Keypad Enter carries KeypadModifier, as the keyboard sends it.
    QTest::keyClick(shown->windowHandle(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(platform::Windows::find(window) == nullptr, closes);
    // The key opens nothing and closes nothing else.
    auto after = platform::Windows::open();
    // The closed window is added back, so the two sets match only if the key closed nothing else
    // and opened nothing.
    if (closes) after.push_back(shown);
    // The comparison is made as sets, so the order of open windows does not matter.
    QCOMPARE(std::set<platform::Window*>(after.begin(), after.end()),
             std::set<platform::Window*>(before.begin(), before.end()));
}

QTEST_MAIN(InfoAboutTest)
#include "tst_infoabout.moc"
