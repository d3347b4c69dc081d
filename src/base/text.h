#pragma once
// Text helpers with the program's rules.
#include <QString>
#include <QStringList>

namespace platform {

// Text equality of the platform: letter case is ignored.
inline bool TextEquals(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The n-th field (1-based) of a text split at a separator; empty when there
// are fewer fields.
inline QString NthField(const QString& text, const QString& separator, int n) {
    if (n < 1 || separator.isEmpty()) return {};
    const QStringList fields = text.split(separator);
    return n <= fields.size() ? fields.at(n - 1) : QString();
}

}  // namespace platform
