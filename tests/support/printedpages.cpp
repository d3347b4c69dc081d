#include "support/printedpages.h"

#include <QProcess>

namespace printedpages {

double measureByRule(const QString& text, const QString& font, int size, bool, bool) {
    return text.size() * size * (font == QStringLiteral("Times") ? 0.55 : 0.8);
}

QString mismatch(const platform::DrawnText& got, const PlainText& want) {
    if (got.text != want.text) return QStringLiteral("\"%1\" drawn as \"%2\"").arg(want.text, got.text);
    if (got.font != want.font || got.size != want.size)
        return QStringLiteral("\"%1\" in %2 %3").arg(got.text, got.font).arg(got.size);
    if (got.color != want.color) return QStringLiteral("\"%1\" in %2").arg(got.text, got.color.name());
    if (got.bold || got.italic) return QStringLiteral("\"%1\" not plain").arg(got.text);
    if (got.x != want.x || got.y != want.y)
        return QStringLiteral("\"%1\" at %2, %3, not %4, %5").arg(got.text).arg(got.x).arg(got.y).arg(want.x).arg(want.y);
    if (got.wrap != 0) return QStringLiteral("\"%1\" wrapped at %2").arg(got.text).arg(got.wrap);
    return {};
}

QString toolOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace printedpages
