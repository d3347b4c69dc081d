#include "platform/keys.h"

#include "platform/numbers.h"

namespace platform {

QStringList keysOf(const QString& text) {
    QStringList keys;
    for (const char32_t c : text.toUcs4())
        if (QChar::isPrint(c)) keys << QString::fromUcs4(&c, 1);
    return keys;
}

QString numberFieldKey(const QString& key, bool fromKeypad) {
    const QString arabicSeparator(QChar(0x066B));
    if (fromKeypad && (key == u"." || key == u"," || key == arabicSeparator)) return systemDecimalSeparator();
    const QList<uint> code = key.toUcs4();
    if (code.size() == 1 && QChar::category(char32_t(code.first())) == QChar::Number_DecimalDigit)
        return QString(QChar(u'0' + QChar::digitValue(char32_t(code.first()))));
    // Qt gives U+066B as the separator of Arabic and Persian settings, under
    // which the program writes and reads the point.
    if (key == arabicSeparator && systemDecimalSeparator() == u".") return QStringLiteral(".");
    return key;
}

}  // namespace platform
