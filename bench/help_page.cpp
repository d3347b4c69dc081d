// Opening the largest page of worked examples (HelpWindow7: 59 controls, the
// most text), from the reference to its first painted frame, against a bare
// Qt window with as many plain widgets showing the same texts in the same
// fonts and places; the two are measured in turn and the medians compared.
#include "help/HelpPages.h"
#include "help/HelpWindows.h"
#include "platform/fonts.h"
#include "base/numbers.h"
#include "state/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Built, shown and painted once; returns the seconds it took.
double openPage() {
    QElapsedTimer clock;
    clock.start();
    help::showPage(7);
    HelpWindow7& page = *HelpWindow7::existing();
    page.repaint();
    QCoreApplication::processEvents();
    const double seconds = clock.nsecsElapsed() / 1e9;
    page.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds;
}

double openBareWindow() {
    QElapsedTimer clock;
    clock.start();
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(600, 480);
    for (const platform::ControlDesign& row : HelpWindow7::controls()) {
        QWidget* widget = nullptr;
        if (row.kind == platform::ControlKind::PushButton) {
            widget = new QPushButton(row.text, window.get());
        } else if (row.kind == platform::ControlKind::Line) {
            auto* line = new QFrame(window.get());
            line->setFrameShape(QFrame::HLine);
            widget = line;
        } else {
            QString text = row.text;
            auto* label = new QLabel(text.replace(u'\r', u'\n'), window.get());
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
        }
        widget->setFont(platform::screenFont(row.fontName, row.fontSize, row.style));
        widget->setGeometry(row.geometry.adjusted(0, 0, 0, row.geometry.height() == 0 ? 1 : 0));
        widget->setVisible(row.visible);
    }
    window->show();
    window->repaint();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::loadProgramFonts();
    Module1::DecPt = platform::systemDecimalSeparator();
    // Fonts and glyph caches warmed for both.
    openPage();
    openBareWindow();
    std::vector<double> program, bare;
    for (int run = 0; run < 30; ++run) {
        // Each goes first every other time, so neither gains from the other's warm caches.
        if (run % 2 == 0) program.push_back(openPage());
        bare.push_back(openBareWindow());
        if (run % 2 == 1) program.push_back(openPage());
    }
    const double p = median(program), b = median(bare);
    std::printf("opening the largest help page: %.2f ms against %.2f ms bare: %.2f x (goal 1.25 x)\n", p * 1000,
                b * 1000, p / b);
    return 0;
}
