#include "base/keys.h"

#include "base/numbers.h"

namespace platform {

namespace {
constexpr char32_t kZeroWidthNonJoiner = 0x200C, kZeroWidthJoiner = 0x200D;

bool types(char32_t c) {
    if (c == kZeroWidthNonJoiner || c == kZeroWidthJoiner) return true;
    // QChar::isPrint counts no format character (Unicode's category Cf, the
    // soft hyphen and the bidirectional controls among them) as printable.
    return QChar::isPrint(c);
}
}  // namespace

QStringList keysOf(const QString& text) {
    QStringList keys;
    for (const char32_t c : text.toUcs4())
        if (types(c)) keys << QString::fromUcs4(&c, 1);
    return keys;
}

QString numberFieldKey(const QString& key, bool fromKeypad) {
    const QString arabicSeparator(QChar(0x066B));
    if (fromKeypad && (key == u"." || key == u"," || key == arabicSeparator)) return systemDecimalSeparator();
    const QList<uint> code = key.toUcs4();
    if (code.size() != 1) return key;
    const char32_t c = code.first();
    if (QChar::category(c) == QChar::Number_DecimalDigit) return QString(QChar(u'0' + QChar::digitValue(c)));
    // The minus sign as the program's equations show it.
    if (c == 0x2212) return QStringLiteral("-");
    // Full-width and small forms of the marks: the filters judge them as the
    // marks they stand for, so a full-width point under a comma is refused
    // like the point.
    const QString compatible = key.normalized(QString::NormalizationForm_KC);
    for (const char* mark : {"+", "-", ".", ","})
        if (compatible == QLatin1String(mark)) return compatible;
    // A Japanese input method in its kana mode types these on the period,
    // comma and minus keys (their half-width forms have become them above).
    if (compatible == u"\u3002") return QStringLiteral(".");
    if (compatible == u"\u3001") return QStringLiteral(",");
    if (compatible == u"\u30FC") return QStringLiteral("-");
    // Qt gives U+066B as the separator of Arabic and Persian settings, under
    // which the program writes and reads the point.
    if (key == arabicSeparator && systemDecimalSeparator() == u".") return QStringLiteral(".");
    return key;
}

}  // namespace platform
