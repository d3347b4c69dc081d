// The practice report of 200 sums printed to PDF, against the same strings
// drawn by plain QPainter calls on a PDF printer; prints both times and the
// ratio (median of several runs).
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/printrecorder.h"
#include "base/seams.h"
#include "practice/Window1.h"
#include "state/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Both timed paths use this, so each writes the same kind of PDF through a printer from
// platform::newPrinter.
std::unique_ptr<QPrinter> pdfPrinter(const QString& file) {
    auto printer = platform::newPrinter(nullptr);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

// Replays the recorded texts with plain QPainter calls. The clock includes building the printer
// and painter.end(), which finishes the file.
double plainQPainter(const platform::PrintRecord& record, const QString& file) {
    QElapsedTimer clock;
    clock.start();
    auto printer = pdfPrinter(file);
    QPainter painter(printer.get());
    // The recorded positions are scaled by dpi/72. For example, at 300 dpi one unit becomes about
    // 4.17 device units.
    const double sx = printer->logicalDpiX() / 72.0, sy = printer->logicalDpiY() / 72.0;
    int page = 1;
    for (const platform::DrawnText& t : record.texts) {
        // The loop assumes the texts are grouped by page and start on page 1. It opens a new page
        // each time the page number changes.
        if (t.page != page) {
            printer->newPage();
            page = t.page;
        }
        QFont font(platform::familyFor(t.font));
        font.setPointSizeF(t.size);
        font.setBold(t.bold);
        font.setItalic(t.italic);
        painter.setFont(font);
        painter.setPen(t.color);
        painter.drawText(QPointF(t.x * sx, t.y * sy), t.text);
    }
    painter.end();
    return clock.nsecsElapsed() / 1e9;
}

// For an even count this takes the upper middle. For the 7 runs here it takes the 4th smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::loadProgramFonts();
    // The quit action is replaced by one that does nothing.
    platform::setQuitAction([](int) {});
    Window1& w = Window1::instance();
    w.radio("RadioButton2").click();
    w.field("NameField").SetText(QStringLiteral("Ada Lovelace"));
    w.field("ClassField").SetText(QStringLiteral("3B"));
    w.button("StartButton").Push();
    for (int sum = 1; sum <= 200; ++sum) {
        w.field("Answer1").SetText(Module1::Ans1s[Module1::N]);
        // Every fourth sum gets "7" as its second answer. No Continue follows sum 200, so the
        // report covers 200 sums.
        w.field("Answer2").SetText(sum % 4 ? Module1::Ans2s[Module1::N] : QStringLiteral("7"));
        w.button("OKButton").Push();
        if (sum < 200) w.button("ContinueButton").Push();
    }

    // The first print goes to a RecordingGraphics of 575 × 822, which gathers every text the
    // report draws. plainQPainter later replays these texts.
    auto record = std::make_shared<platform::PrintRecord>();
    platform::setPrinterDialog([record](const platform::PageSetup*, const QString&) {
        return std::make_unique<platform::RecordingGraphics>(record, 575, 822);
    });
    w.button("PrintButton").Push();

    QTemporaryDir dir;
    std::vector<double> program, plain;
    for (int run = 0; run < 7; ++run) {
        // In each run the plain replay goes first and the program's own print second. Both
        // overwrite their own file in the temporary directory.
        plain.push_back(plainQPainter(*record, dir.filePath(QStringLiteral("plain.pdf"))));
        // The dialog is set again in each run, so every push gets a new PDF printer for
        // report.pdf.
        platform::setPrinterDialog([&dir](const platform::PageSetup*, const QString&) {
            return platform::printerGraphics(pdfPrinter(dir.filePath(QStringLiteral("report.pdf"))));
        });
        // Each timed push starts with Module1::flag2 at 0 and PrintButton enabled.
        Module1::flag2 = 0;
        w.button("PrintButton").SetEnabled(true);
        QElapsedTimer clock;
        clock.start();
        w.button("PrintButton").Push();
        program.push_back(clock.nsecsElapsed() / 1e9);
    }
    // A ratio above 1 means the program's report takes longer than the plain replay.
    const double p = median(program), b = median(plain);
    std::printf("report of 200 sums to PDF: %.3f s against %.3f s plain QPainter: %.2f x (goal 1.5 x, under 0.3 s)\n", p,
                b, p / b);
    Module1::switch_ = 1;
    platform::Windows::discardAll();
    return 0;
}
