// The number conversions and patterns: nothing crashes; a number written with
// at most 15 significant digits reads back as the same number; a pattern
// writes exactly the decimals it promises.
#include "fuzzing.h"

#include "base/numbers.h"

#include <charconv>
#include <cmath>

namespace {

const char* const kPatterns[] = {"-#.00", "-#.####", "-#.###", "-#.######", "-#.########", "-#.#", "00"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Bytes bytes(data, size);
    platform::setSystemDecimalSeparator(bytes.byte() & 1 ? QStringLiteral(",") : QStringLiteral("."));
    const QString separator = platform::systemDecimalSeparator();
    double value = bytes.number();
    const QString pattern = QString::fromLatin1(kPatterns[bytes.byte() % 7]);
    const QString text = bytes.rest();

    // Any text converts without failing; a well-formed number reads whole.
    const double read = platform::Val(text);
    if (platform::IsWellFormedNumber(text) && !std::isfinite(read) && text.size() < 300)
        fuzzing::fail(QStringLiteral("well-formed text gave a non-finite value: ") + text);

    if (!std::isfinite(value) || std::fabs(value) > 1e17) return 0;
    // Round trip: a value of 15 significant digits reads back as itself.
    char buffer[64];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    double fifteen = 0;
    std::from_chars(buffer, end, fifteen);
    const QString written = platform::Str(fifteen);
    if (written.contains(u'e') || written.contains(u'E'))
        fuzzing::fail(QStringLiteral("exponent in ") + written);
    if (platform::Val(written) != fifteen && fifteen != 0)
        fuzzing::fail(QStringLiteral("%1 read back from %2").arg(written).arg(fifteen, 0, 'g', 17));
    if (!platform::IsWellFormedNumber(written)) fuzzing::fail(QStringLiteral("not well formed: ") + written);

    // Patterns: the promised decimals, the separator where promised.
    const QString formatted = platform::Format(value, pattern);
    const int dot = pattern.indexOf(u'.');
    const int fixed = dot < 0 ? 0 : int(pattern.mid(dot + 1).count(u'0'));
    const int optional = dot < 0 ? 0 : int(pattern.mid(dot + 1).count(u'#'));
    const qsizetype at = formatted.indexOf(separator);
    if (dot >= 0 && at < 0) fuzzing::fail(QStringLiteral("no separator in ") + formatted);
    if (dot < 0 && at >= 0) fuzzing::fail(QStringLiteral("separator in ") + formatted);
    const qsizetype decimals = at < 0 ? 0 : formatted.size() - at - 1;
    if (decimals < fixed || decimals > fixed + optional)
        fuzzing::fail(QStringLiteral("%1 decimals in %2 for %3").arg(decimals).arg(formatted, pattern));
    if (formatted == QStringLiteral("-0") || formatted.startsWith(QStringLiteral("-0") + separator)) {
        bool allZero = true;
        for (const QChar c : formatted.mid(1))
            if (c != u'0' && QString(c) != separator) allZero = false;
        if (allZero) fuzzing::fail(QStringLiteral("negative zero written: ") + formatted);
    }
    // The value written rounds to within half a unit of the last decimal.
    const double back = platform::Val(formatted);
    if (std::fabs(value) < 1e12 && std::fabs(back - value) > 0.5 * std::pow(10.0, -double(fixed + optional)) + std::fabs(value) * 1e-14 + 1e-12)
        fuzzing::fail(QStringLiteral("%1 formatted %2 as %3").arg(value, 0, 'g', 17).arg(pattern, formatted));
    return 0;
}
