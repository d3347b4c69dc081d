/*
 * Keeps a page as a QPageLayout and turns it to and from a text of paper, orientation and margins;
 * a text that cannot be read exactly gives the platform's default page. The two dialogs first ask
 * a process-wide hook and fall back on Qt's dialogs only when no hook is set. On a confirmed
 * printer dialog, the QPrinter passes into PrinterGraphics, which measures in points and paints in
 * printer dots. Fonts used for printing are built by printFont() both for drawing and for
 * printerTextWidth(), so that measuring matches drawing.
 */
#include "platform/printing.h"

#include "platform/wrap.h"

#include "platform/fonts.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtMath>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// The test seams for the two dialogs; an empty function means the platform's own dialog is used.
struct Hooks {
    PrinterDialogHook printer;
    PageSetupDialogHook pageSetup;
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

// A point value as the setup text writes it: at most two decimals, always
// with a full stop, whatever the system's separator.
QString points(double value) { return QString::number(qRound(value * 100) / 100.0, 'g', 12); }

bool readPoints(const QString& text, double& value) {
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0;
}

// Named papers are matched case-insensitively against Qt's keys, so "a4" gives A4; anything else
// must read as width x height in points, such as "612 x 792", with each side at least 1.
std::optional<QPageSize> readPaper(const QString& text) {
    const QString paper = text.trimmed();
    // Custom is skipped because its key names no real paper.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto size = QPageSize::PageSizeId(id);
        if (size != QPageSize::Custom && QPageSize::key(size).compare(paper, Qt::CaseInsensitive) == 0)
            return QPageSize(size);
    }
    static const QRegularExpression custom(QStringLiteral("^([0-9.]+)\\s*[xX]\\s*([0-9.]+)$"));
    const QRegularExpressionMatch match = custom.match(paper);
    double width = 0, height = 0;
    if (!match.hasMatch() || !readPoints(match.captured(1), width) || !readPoints(match.captured(2), height) ||
        width < 1 || height < 1)
        return std::nullopt;
    // ExactMatch keeps the size as written instead of letting Qt snap it to a nearby standard
    // paper.
    return QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

QString paperText(const QPageSize& size) {
    // A standard paper is written by its key, which readPaper() matches on the way back in.
    if (size.id() != QPageSize::Custom) return QPageSize::key(size.id());
    const QSizeF inPoints = size.size(QPageSize::Point);
    return points(inPoints.width()) + u'x' + points(inPoints.height());
}

QFont printFont(const QString& name, int size, bool bold, bool italic) {
    QFont font(familyFor(name));
    // A size of 0 or less prints at 12 points.
    font.setPointSizeF(size > 0 ? size : 12);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Positions and widths arrive in points and are multiplied by scaleX_/scaleY_ into printer dots;
// measured widths are divided back into points.
class PrinterGraphics final : public PageGraphics {
public:
    explicit PrinterGraphics(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
        const QRectF page = printer_->pageLayout().paintRect(QPageLayout::Point);
        // The page size is kept in whole points, rounded down, as the report sees it.
        width_ = qFloor(page.width());
        height_ = qFloor(page.height());
        // A painter that cannot begin marks the whole job failed, and every later draw or page
        // does nothing.
        failed_ = !painter_.begin(printer_.get()) || printer_->printerState() == QPrinter::Error;
        // Printers count in their own dots; the report counts in points.
        scaleX_ = printer_->logicalDpiX() / 72.0;
        scaleY_ = printer_->logicalDpiY() / 72.0;
    }
    ~PrinterGraphics() override { Release(); }

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void DrawString(const QString& text, int x, int y, int wrapWidth) override {
        if (failed_ || released_) return;
        const QFont font = currentFont();
        painter_.setFont(font);
        painter_.setPen(ForeColor());
        const QFontMetricsF metrics(font, printer_.get());
        const QStringList lines =
            wrapWidth > 0 ? wrapWords(text, wrapWidth, [&](const QString& t) { return metrics.horizontalAdvance(t) / scaleX_; })
                          : QStringList{text};
        double baseline = y * scaleY_;
        for (const QString& line : lines) {
            painter_.drawText(QPointF(x * scaleX_, baseline), line);
            // The metrics are in printer dots, so each line moves down by the font's ascent plus
            // descent in dots.
            baseline += metrics.ascent() + metrics.descent();
        }
    }

    double StringWidth(const QString& text) const override {
        return QFontMetricsF(currentFont(), printer_.get()).horizontalAdvance(text) / scaleX_;
    }

    void NextPage() override {
        if (failed_ || released_) return;
        if (!printer_->newPage() || printer_->printerState() == QPrinter::Error) failed_ = true;
    }

    // The printer's state is checked again on each call, so an error the printer reports later
    // still counts.
    bool Failed() const override { return failed_ || printer_->printerState() == QPrinter::Error; }

    bool Release() override {
        // A second release only repeats the result of the first.
        if (released_) return !failed_;
        released_ = true;
        if (painter_.isActive() && !painter_.end()) failed_ = true;
        if (printer_->printerState() == QPrinter::Error) failed_ = true;
        return !failed_;
    }

private:
    QFont currentFont() const { return printFont(TextFont(), TextSize(), Bold(), Italic()); }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    int width_ = 0;
    int height_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    bool failed_ = false;
    bool released_ = false;
};

}  // namespace

// --- page setup -----------------------------------------------------------------

PageSetup::PageSetup() : layout_(defaultLayout()) {}

// A fresh high-resolution QPrinter supplies the platform's default paper, orientation and margins.
QPageLayout PageSetup::defaultLayout() { return QPrinter(QPrinter::HighResolution).pageLayout(); }

QString PageSetup::SetupString() const {
    const QMarginsF m = layout_.margins(QPageLayout::Point);
    return QStringLiteral("paper=%1; orientation=%2; margins=%3,%4,%5,%6")
        .arg(paperText(layout_.pageSize()),
             layout_.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"),
             points(m.left()), points(m.top()), points(m.right()), points(m.bottom()));
}

void PageSetup::SetSetupString(const QString& text) {
    std::optional<QPageSize> paper;
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<QMarginsF> margins;
    // Later parts override earlier ones; an unreadable paper part clears any paper read before it,
    // and an unknown orientation word leaves the orientation as it was.
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(u'=');
        if (equals < 0) continue;
        const QString key = part.left(equals).trimmed().toLower();
        const QString value = part.mid(equals + 1).trimmed();
        if (key == QStringLiteral("paper")) {
            paper = readPaper(value);
        } else if (key == QStringLiteral("orientation")) {
            if (value.compare(QStringLiteral("portrait"), Qt::CaseInsensitive) == 0) orientation = QPageLayout::Portrait;
            else if (value.compare(QStringLiteral("landscape"), Qt::CaseInsensitive) == 0) orientation = QPageLayout::Landscape;
        } else if (key == QStringLiteral("margins")) {
            const QStringList sides = value.split(u',');
            double side[4] = {};
            bool ok = sides.size() == 4;
            for (int i = 0; ok && i < 4; ++i) ok = readPoints(sides[i], side[i]);
            if (ok) margins = QMarginsF(side[0], side[1], side[2], side[3]);
        }
    }
    // All three parts are required; if any one is missing or unreadable, the default page is used.
    if (paper && orientation && margins) {
        const QPageLayout read(*paper, *orientation, *margins, QPageLayout::Point);
        const QRectF printable = read.paintRect(QPageLayout::Point);
        // QPageLayout quietly trims margins that do not fit; such a text is
        // not what was written, so it counts as unreadable.
        if (read.isValid() && read.margins(QPageLayout::Point) == *margins && printable.width() >= 1 &&
            printable.height() >= 1) {
            layout_ = read;
            return;
        }
    }
    layout_ = defaultLayout();
}

// For example, a printable width of 575.5 points reports 575.
int PageSetup::Width() const { return qFloor(layout_.paintRect(QPageLayout::Point).width()); }

int PageSetup::Height() const { return qFloor(layout_.paintRect(QPageLayout::Point).height()); }

bool PageSetup::PageSetupDialog() {
    // When a hook is set it decides alone, and it may change the page setup itself.
    if (hooks().pageSetup) return hooks().pageSetup(*this);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout_);
    QPageSetupDialog dialog(&printer, nullptr);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The page changes only when the pupil confirms; a cancel leaves it as it was.
    layout_ = printer.pageLayout();
    return true;
}

// --- printer dialog and page graphics ------------------------------------------------

QString pdfFileFor(const QString& jobName) {
    // For example, " Class 3/B " becomes Class 3-B.pdf in the documents folder; a "/" would
    // otherwise be taken as a folder, and NUL characters are removed.
    QString name = jobName.trimmed();
    name.replace(u'/', u'-');
    name.remove(QChar(0));
    if (name.isEmpty()) return {};
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

std::unique_ptr<QPrinter> newPrinter(const PageSetup* setup, const QString& jobName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (setup) printer->setPageLayout(setup->layout());
    if (!jobName.isEmpty()) {
        printer->setDocName(jobName);
        // With no printer installed the dialog can only print to a PDF file;
        // it offers this one rather than a folder or "print.pdf". (With a
        // printer, the dialog names the file after the job when the pupil
        // chooses a file.)
        if (printer->outputFormat() == QPrinter::PdfFormat) printer->setOutputFileName(pdfFileFor(jobName));
    }
    return printer;
}

std::unique_ptr<PageGraphics> printerGraphics(std::unique_ptr<QPrinter> printer) {
    return std::make_unique<PrinterGraphics>(std::move(printer));
}

std::unique_ptr<PageGraphics> OpenPrinterDialog(const PageSetup* setup, const QString& jobName) {
    // The hook replaces the whole dialog, including building the printer.
    if (hooks().printer) return hooks().printer(setup, jobName);
    std::unique_ptr<QPrinter> printer = newPrinter(setup, jobName);
    QPrintDialog dialog(printer.get(), nullptr);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    // The printer passes into the graphics, which then owns it and ends its job on release or
    // destruction.
    return printerGraphics(std::move(printer));
}

void setPrinterDialog(PrinterDialogHook hook) { hooks().printer = std::move(hook); }

void setPageSetupDialog(PageSetupDialogHook hook) { hooks().pageSetup = std::move(hook); }

double printerTextWidth(const QString& text, const QString& fontName, int size, bool bold, bool italic) {
    // One printer measures for the whole run; it is kept to the end.
    static QPrinter* const measuring = new QPrinter(QPrinter::HighResolution);
    const QFontMetricsF metrics(printFont(fontName, size, bold, italic), measuring);
    // Dividing by the printer's dots per point turns the measured advance back into points.
    return metrics.horizontalAdvance(text) / (measuring->logicalDpiX() / 72.0);
}

}  // namespace platform
