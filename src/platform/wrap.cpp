#include "platform/wrap.h"

#include <QRegularExpression>

namespace platform {

QStringList wrapWords(const QString& text, double width, const std::function<double(const QString&)>& measure) {
    // A text that fits comes back whole, as the breaking below would give it
    // (every part of it fits too), without measuring it word by word.
    if (measure(text) <= width) return {text};
    QStringList lines;
    QString line;
    QString blanks;
    static const QRegularExpression runs(QStringLiteral("( +|[^ ]+)"));
    for (auto it = runs.globalMatch(text); it.hasNext();) {
        QString run = it.next().captured(1);
        if (run.startsWith(u' ')) {
            blanks += run;
            continue;
        }
        if (!line.isEmpty() && measure(line + blanks + run) <= width) {
            line += blanks + run;
        } else {
            if (!line.isEmpty()) lines << line;
            else if (lines.isEmpty()) run = blanks + run;  // blanks that open the text stay with it
            while (run.size() > 1 && measure(run) > width) {
                int n = 1;
                while (n < run.size() - 1 && measure(run.left(n + 1)) <= width) ++n;
                lines << run.left(n);
                run = run.mid(n);
            }
            line = run;
        }
        blanks.clear();
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line + blanks;
    return lines;
}

}  // namespace platform
