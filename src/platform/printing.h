#pragma once
// Printing: a page setup with its setup text, the page-setup dialog, the
// printer dialog, and the page graphics on which a report draws its pages.
//
// Units are points (1/72 inch). Positions are measured from the top-left
// corner of the printable area of the page, and the y of a drawn text is its
// baseline. Font names are the designed ones ("Times", "Geneva", ...), mapped
// like the screen's (fonts.h); text sizes are points on paper.
//
// Both dialogs go through a seam, so that a test can confirm or cancel them,
// hand in a PDF printer, or a RecordingGraphics (printrecorder.h) that keeps
// every call.
#include <QColor>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace platform {

// What a page is: paper, orientation and margins. A new page setup describes
// the platform's default page until a setup text is given to it.
class PageSetup {
public:
    PageSetup();

    // Our own text form of the page: "paper=A4; orientation=portrait;
    // margins=10,10,10,10" (margins left, top, right, bottom in points; a
    // paper without a name is written as its width x height in points).
    QString SetupString() const;
    // Reads a setup text back: blanks, letter case and the order of the parts
    // do not matter and unknown parts are passed over, but a text that does
    // not say a readable paper, orientation and margins, or whose margins
    // leave no room on the paper, gives the default page.
    void SetSetupString(const QString& text);

    // The printable page (paper less margins), whole points.
    int Width() const;
    int Height() const;

    // Opens the platform's page-setup dialog on this page; true when the
    // pupil confirmed, and then the page is what the pupil chose.
    bool PageSetupDialog();

    QPageLayout layout() const { return layout_; }
    void setLayout(const QPageLayout& layout) { layout_ = layout; }

    // The platform's default page.
    static QPageLayout defaultLayout();

private:
    QPageLayout layout_;
};

// The graphics of a print job: a pen with a text font, size, style and
// colour, strings drawn on the current page, and the next page. The text
// font, size, style and colour stay in force across NextPage.
class PageGraphics {
public:
    PageGraphics() = default;
    virtual ~PageGraphics() = default;
    PageGraphics(const PageGraphics&) = delete;
    PageGraphics& operator=(const PageGraphics&) = delete;

    // The printable page of this job, whole points: what the printer was set
    // to in the printer dialog, which may differ from the stored page setup.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    void SetTextFont(const QString& name) { font_ = name; }
    void SetTextSize(int size) { size_ = size; }
    void SetBold(bool bold) { bold_ = bold; }
    void SetItalic(bool italic) { italic_ = italic; }
    void SetForeColor(const QColor& color) { color_ = color; }
    void SetForeColor(int r, int g, int b) { SetForeColor(QColor(r, g, b)); }
    QString TextFont() const { return font_; }
    int TextSize() const { return size_; }
    bool Bold() const { return bold_; }
    bool Italic() const { return italic_; }
    QColor ForeColor() const { return color_; }

    // Draws a text with its baseline at y in the current font. A wrap width
    // of 0 (or less) draws one line; a positive one breaks the text at blanks
    // into lines no wider than it, each the font's line height lower.
    virtual void DrawString(const QString& text, int x, int y, int wrapWidth = 0) = 0;
    // The width of a text in the current font, size and style, in points,
    // measured with the printer's own metrics.
    virtual double StringWidth(const QString& text) const = 0;
    virtual void NextPage() = 0;

    // True when the job has failed: painting could not begin on the printer,
    // or the printer reported an error. Nothing more is printed then.
    virtual bool Failed() const = 0;
    // Ends the print job; false when it failed (also when it had failed
    // before). Releasing twice does nothing more.
    virtual bool Release() = 0;

private:
    QString font_ = QStringLiteral("System");
    int size_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    QColor color_ = Qt::black;
};

// Page graphics on a printer that is ready to print (the printer dialog's,
// or a PDF printer of a test): painting begins at once; when it cannot,
// the graphics reports Failed. Releasing ends the job; so does destruction.
std::unique_ptr<PageGraphics> printerGraphics(std::unique_ptr<QPrinter> printer);

// The PDF file a job of this name offers: the name (a "/" made "-") with
// ".pdf", in the user's documents folder, or the home folder when there is
// none. Empty for an empty name.
QString pdfFileFor(const QString& jobName);

// A printer as the program prints: high resolution, on the given page (the
// default page when there is none). A named job carries its name (which the
// print queue shows) and, when the printer can only print to a PDF file, is
// set to print to pdfFileFor(jobName).
std::unique_ptr<QPrinter> newPrinter(const PageSetup* setup, const QString& jobName = QString());

// The printer dialog, with no parent window, on the page of `setup` (or on
// the default page when there is none), for a job of the given name. It
// gives the page graphics of the job, or nothing when the pupil cancels.
std::unique_ptr<PageGraphics> OpenPrinterDialog(const PageSetup* setup = nullptr, const QString& jobName = QString());

// The seams: what opens each dialog. nullptr puts the platform's own back.
using PrinterDialogHook =
    std::function<std::unique_ptr<PageGraphics>(const PageSetup* setup, const QString& jobName)>;
void setPrinterDialog(PrinterDialogHook hook);
using PageSetupDialogHook = std::function<bool(PageSetup& setup)>;
void setPageSetupDialog(PageSetupDialogHook hook);

// The width of a text in a designed font, size and style, as a high
// resolution printer measures it, in points.
double printerTextWidth(const QString& text, const QString& fontName, int size, bool bold, bool italic);

}  // namespace platform
