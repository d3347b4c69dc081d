/*
 * Supports report tests with a fixed width rule, field-by-field checks of drawn texts, filters
 * over a print record, a scripted printer dialog, and poppler's command-line tools. installPrinter
 * resets the fixture's fields and installs a dialog lambda that captures this. The lambda notes
 * each call and hands out RecordingGraphics that write into the shared record. drawn(),
 * startingWith() and rowTops() then read what the report printed.
 */
#include "support/printedpages.h"

#include "platform/printing.h"

#include <QProcess>
#include <QRegularExpression>

namespace printedpages {

// Width is characters times size times a factor. For example, "1." in Times 10 is 2 * 10 * 0.55 =
// 11 points. Bold and italic are ignored.
double measureByRule(const QString& text, const QString& font, int size, bool, bool) {
    return text.size() * size * (font == QStringLiteral("Times") ? 0.55 : 0.8);
}

// Checks run in a fixed order, text first, and only the first difference is reported, so a wrong
// text hides a wrong position.
QString mismatch(const platform::DrawnText& got, const PlainText& want) {
    if (got.text != want.text) return QStringLiteral("\"%1\" drawn as \"%2\"").arg(want.text, got.text);
    if (got.font != want.font || got.size != want.size)
        return QStringLiteral("\"%1\" in %2 %3").arg(got.text, got.font).arg(got.size);
    if (got.color != want.color) return QStringLiteral("\"%1\" in %2").arg(got.text, got.color.name());
    // Every expected text is plain, so any bold or italic counts as a difference.
    if (got.bold || got.italic) return QStringLiteral("\"%1\" not plain").arg(got.text);
    if (got.x != want.x || got.y != want.y)
        return QStringLiteral("\"%1\" at %2, %3, not %4, %5").arg(got.text).arg(got.x).arg(got.y).arg(want.x).arg(want.y);
    if (got.wrap != 0) return QStringLiteral("\"%1\" wrapped at %2").arg(got.text).arg(got.wrap);
    return {};
}

std::vector<platform::DrawnText> onPage(const platform::PrintRecord& record, int page) {
    std::vector<platform::DrawnText> out;
    for (const platform::DrawnText& t : record.texts)
        if (page == 0 || t.page == page) out.push_back(t);
    return out;
}

std::vector<platform::DrawnText> startingWith(const platform::PrintRecord& record, const QString& prefix) {
    std::vector<platform::DrawnText> out;
    for (const platform::DrawnText& t : record.texts)
        if (t.text.startsWith(prefix)) out.push_back(t);
    return out;
}

QList<QPoint> rowTops(const platform::PrintRecord& record) {
    QList<QPoint> tops;
    for (const platform::DrawnText& t : record.texts)
        if (t.x == 32 && t.size == 10 && t.text.endsWith(u'.') && t.text.chopped(1).toInt() > 0)
            tops << QPoint(t.page, t.y);
    return tops;
}

void ScriptedPrinter::installPrinter(std::function<QStringList()> observe) {
    // A new record each time, so texts from an earlier test cannot carry over.
    record = std::make_shared<platform::PrintRecord>();
    pageWidth = 575;
    pageHeight = 700;
    failure = platform::RecordingGraphics::Failure::None;
    cancel = false;
    dialogs = 0;
    dialogHadSetup = false;
    dialogSetupText.clear();
    dialogJobName.clear();
    stateDuringDialog.clear();
    // The lambda captures this, so the fixture must outlive the installed dialog. freshStart
    // installs a cancelling dialog in its place.
    platform::setPrinterDialog(
        [this, observe = std::move(observe)](const platform::PageSetup* setup,
                                            const QString& job) -> std::unique_ptr<platform::PageGraphics> {
            ++dialogs;
            dialogJobName = job;
            dialogHadSetup = setup != nullptr;
            if (setup) dialogSetupText = setup->SetupString();
            // observe runs before the cancel check, so stateDuringDialog is filled even for a
            // cancelled print.
            stateDuringDialog = observe();
            if (cancel) return nullptr;
            // pageWidth, pageHeight and failure are read at each call, so a test may change them
            // after installPrinter.
            return std::make_unique<platform::RecordingGraphics>(record, pageWidth, pageHeight, measureByRule, failure);
        });
}

QString twoRowsMismatch(const QList<platform::DrawnText>& rows, const QString& indicator,
                        const QString& secondAnswer, const QList<int>& row1, int row2Top) {
    // row1 must hold five values in this order: answer x, second answer x, answer line y, then the
    // two marks' x.
    const int x1 = row1[0], x2 = row1[1], y = row1[2], mark1 = row1[3], mark2 = row1[4];
    const QString times = QStringLiteral("Times");
    const QList<PlainText> expected = {
        {QStringLiteral("1."), times, 10, kBlack, 32, 88},
        {QStringLiteral("3x + 2y = 12"), times, 10, kBlack, 60, 88},
        {QStringLiteral("x – y = –1"), times, 10, kBlack, 60, 100},
        {indicator, times, 10, kBlack, 35, 100},
        {QStringLiteral("Answer:   x = 2;"), times, 10, kBlack, x1, y},
        {QStringLiteral("y = 3"), times, 10, kBlack, x2, y},
        {QStringLiteral("Your ans: x = 2;"), times, 10, kBlack, x1, y + 12},
        {QStringLiteral("y = ") + secondAnswer, times, 10, kBlack, x2, y + 12},
        {kTick, kMarks, 12, kRed, mark1, y + 12},
        {kCross, kMarks, 12, kRed, mark2, y + 12},
        // The next row goes back to the answer column and to Times 10 in
        // black, but keeps any 24 points that the row above took.
        {QStringLiteral("2."), times, 10, kBlack, 32, row2Top},
        {QStringLiteral("Answer:   x = 2;"), times, 10, kBlack, 136, row2Top},
        {QStringLiteral("y = 4"), times, 10, kBlack, 261, row2Top + 12},
        {kTick, kMarks, 12, kRed, 234, row2Top + 12},
        {kCross, kMarks, 12, kRed, 298, row2Top + 12},
    };
    // Twenty texts are required because the second row's picks reach index 19.
    if (rows.size() < 20) return QStringLiteral("only %1 texts in two rows").arg(rows.size());
    // The first row whole; of the second its number, first answer, second
    // typed answer and marks.
    const QList<int> secondRowPicks = {10, 14, 17, 18, 19};
    for (int i = 0; i < expected.size(); ++i) {
        const platform::DrawnText& got = i < 10 ? rows[i] : rows[secondRowPicks[i - 10]];
        const QString fault = mismatch(got, expected[i]);
        if (!fault.isEmpty()) return QStringLiteral("text %1: ").arg(i) + fault;
    }
    return {};
}

QString toolOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // Waits up to 30 seconds. After a timeout, whatever the tool has written so far is returned.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfTitle(const QString& pdf) {
    // Matches the "Title:" line of pdfinfo's output in multiline mode. A PDF without one gives an
    // empty string.
    static const QRegularExpression title(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption);
    return title.match(toolOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

}  // namespace printedpages
