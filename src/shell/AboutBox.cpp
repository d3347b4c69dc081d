/*
 * Describes the about window as data: its design, its controls, and a static table that routes
 * control events to the member handlers. The link's address comes from webAddress. linkText and
 * the mouse-up handler each call it again rather than storing it.
 */
#include "shell/AboutBox.h"

#include "platform/desktopseams.h"
#include "presentation/Manual.h"
#include "presentation/Pictures.h"

#include <QUrl>

using namespace platform;
namespace L = platform::layout;

QString AboutBox::webAddress() {
    // A web address given at build time wins; otherwise the manual, found
    // where the program now is.
    const QString configured = QStringLiteral(TANDREL_WEB_ADDRESS);
    // An empty build-time address falls back to the manual's local file URL, fully encoded so that
    // blanks and other characters in the path stay intact.
    if (!configured.isEmpty()) return configured;
    return QUrl::fromLocalFile(manual::file()).toString(QUrl::FullyEncoded);
}

QString AboutBox::linkText() {
    // A path does not fit the link's box; the file's name does.
    const QUrl address(webAddress());
    // For a file URL only the file name is shown; any other address is shown whole.
    return address.isLocalFile() ? address.fileName() : webAddress();
}

QString AboutBox::versionText() { return QStringLiteral("Version " TANDREL_VERSION); }

// No title is set; the window is 388 by 328.
WindowDesign AboutBox::design() { return WindowDesign().Title(QString()).Size(388, 328).Frame(1).Placement(3); }

std::vector<ControlDesign> AboutBox::controls() {
    return {
        L::StaticText("StaticText1", 93, 75, 201, 30).Text("Tandrel").Font("Helvetica", 16).Bold()
            .TextColor(24, 34, 205).Centered().Tab(0),
        L::PushButton("PushButton1", 299, 298, 69, 20).Text("Close").Font("System", 12).Default().Cancel().Tab(1),
        L::Canvas("Canvas1", 167, 24, 48, 48).Picture(&Pictures::TDicon).Tab(2),
        L::StaticText("StaticText2", 125, 246, 143, 17).Text(linkText()).Font("System", 10).Underline()
            .TextColor(0, 0, 255).Centered().Tab(3),
        L::StaticText("StaticText4", 88, 109, 209, 23).Text(versionText()).Font("Helvetica", 11)
            .TextColor(0, 0, 255).Centered().MultiLine().Tab(4),
    };
}

const Handlers<AboutBox>& AboutBox::handlers() {
    // Built once on the first call and shared by every AboutBox.
    static const Handlers<AboutBox> table = {
        {"PushButton1", Event::Action, &AboutBox::PushButton1_Action},
        {"StaticText2", Event::MouseEnter, &AboutBox::StaticText2_MouseEnter},
        {"StaticText2", Event::MouseExit, &AboutBox::StaticText2_MouseExit},
        {"StaticText2", Event::MouseDown, &AboutBox::StaticText2_MouseDown},
        {"StaticText2", Event::MouseUp, &AboutBox::StaticText2_MouseUp},
    };
    return table;
}

void AboutBox::PushButton1_Action() { Close(); }

// Red while the pointer is over the link; leaving restores the blue that controls() gives it.
void AboutBox::StaticText2_MouseEnter() { label("StaticText2").SetTextColor(255, 0, 0); }

void AboutBox::StaticText2_MouseExit() { label("StaticText2").SetTextColor(0, 0, 255); }

bool AboutBox::StaticText2_MouseDown(int x, int y) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    return true;  // so that the release comes to the link too
}

void AboutBox::StaticText2_MouseUp(int x, int y) {
    // Opened wherever the pointer is let go.
    Q_UNUSED(x);
    Q_UNUSED(y);
    OpenWebAddress(webAddress());
}
