#include "base/numbers.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace platform {

namespace {

QString& separatorOverride() {
    static QString value;
    return value;
}

// Every conversion between numbers and text here uses std::to_chars and
// std::from_chars, which always use a point and never group digits: the
// application object puts the C library's number format into the pupil's
// locale, and printf or strtod would then write and expect a comma.

// The exact decimal expansion of |value|: its integer digits and enough
// fraction digits to hold every digit the double has (to_chars writes them
// exactly).
struct Expansion {
    std::string whole;
    std::string fraction;
};

Expansion exactExpansion(double magnitude, int fractionDigits) {
    std::string buffer(std::size_t(fractionDigits) + 400, '\0');
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                            std::chars_format::fixed, fractionDigits);
    buffer.resize(error == std::errc() ? std::size_t(end - buffer.data()) : 0);
    const auto dot = buffer.find('.');
    if (dot == std::string::npos) return {buffer, {}};
    return {buffer.substr(0, dot), buffer.substr(dot + 1)};
}

// Adds one to the last digit of a run of decimal digits, carrying leftwards;
// returns true when the carry runs off the front.
bool increment(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

QString withSeparator(const std::string& whole, const std::string& fraction, bool keepSeparator) {
    QString text = QString::fromStdString(whole);
    if (!fraction.empty() || keepSeparator) text += systemDecimalSeparator() + QString::fromStdString(fraction);
    return text;
}

}  // namespace

QString systemDecimalSeparator() {
    if (!separatorOverride().isEmpty()) return separatorOverride();
    // Numbers are written in ASCII digits, which go with a point or a comma;
    // any other separator (the Arabic one, U+066B) is read as the point.
    const QString point = QLocale::system().decimalPoint();
    return point == u"," ? QStringLiteral(",") : QStringLiteral(".");
}

void setSystemDecimalSeparator(const QString& separator) { separatorOverride() = separator; }

double Round(double value) { return std::round(value); }

QString Str(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (value == 0) return QStringLiteral("0");  // also negative zero

    // Fifteen significant digits as mantissa and exponent, then written out
    // in plain positional form.
    char buffer[64];
    char* const end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14).ptr;
    const std::string text(buffer, end);  // "d.ddddddddddddddde+dd"
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const char* exponentStart = buffer + e + 1;
    if (*exponentStart == '+') ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, end, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        const auto wholeLength = std::size_t(exponent) + 1;
        if (digits.size() <= wholeLength) {
            whole = digits + std::string(wholeLength - digits.size(), '0');
        } else {
            whole = digits.substr(0, wholeLength);
            fraction = digits.substr(wholeLength);
        }
    } else {
        whole = "0";
        fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + withSeparator(whole, fraction, false);
}

double Val(const QString& text) {
    const QString separator = systemDecimalSeparator();
    std::string number;
    int i = 0;
    const int length = int(text.size());
    bool negative = false;
    if (i < length && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    bool digits = false;
    while (i < length && text[i].isDigit() && text[i].unicode() < 128) {
        number += char(text[i++].unicode());
        digits = true;
    }
    const auto wholeDigits = number.size();
    if (i < length && text.mid(i, 1) == separator) {
        ++i;
        number += '.';
        while (i < length && text[i].isDigit() && text[i].unicode() < 128) {
            number += char(text[i++].unicode());
            digits = true;
        }
    }
    if (!digits) return 0;
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
        // Beyond the doubles: too large a number is infinite, too small a one 0.
        const bool large = number.find_first_of("123456789") < wholeDigits;
        value = large ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

bool IsWellFormedNumber(const QString& text) {
    const QString separator = systemDecimalSeparator();
    int i = 0;
    const int length = int(text.size());
    if (i < length && text[i] == u'-') ++i;
    const int firstDigit = i;
    while (i < length && text[i] >= u'0' && text[i] <= u'9') ++i;
    if (i == firstDigit) return false;
    if (i < length && text.mid(i, 1) == separator) {
        ++i;
        while (i < length && text[i] >= u'0' && text[i] <= u'9') ++i;
    }
    return i == length;
}

QString Format(double value, const QString& pattern) {
    if (!std::isfinite(value)) value = 0;

    // The pattern: an optional leading "-", then the whole part ("#" and "0"
    // characters, the count of "0" being the least number of digits), then an
    // optional "." with "0" (always written) and "#" (written when not a
    // trailing zero) decimals.
    int minWholeDigits = 0;
    int fixedDecimals = 0;
    int optionalDecimals = 0;
    bool hasSeparator = false;
    for (const QChar c : pattern) {
        if (c == u'.') {
            hasSeparator = true;
        } else if (!hasSeparator && c == u'0') {
            ++minWholeDigits;
        } else if (hasSeparator && c == u'0') {
            ++fixedDecimals;
        } else if (hasSeparator && c == u'#') {
            ++optionalDecimals;
        }
    }
    const int decimals = fixedDecimals + optionalDecimals;

    // Round the exact magnitude at the last decimal kept: a next digit of 5
    // or more rounds up, so an exact tie goes away from zero and a double
    // lying just below a tie rounds down.
    Expansion x = exactExpansion(std::fabs(value), 1100);
    std::string kept = x.fraction.substr(0, std::size_t(decimals));
    const char next = std::size_t(decimals) < x.fraction.size() ? x.fraction[std::size_t(decimals)] : '0';
    if (next >= '5') {
        if (increment(kept)) {
            if (increment(x.whole)) x.whole.insert(x.whole.begin(), '1');
        }
    }
    std::string whole = x.whole;
    while (whole.size() > 1 && whole.front() == '0') whole.erase(whole.begin());
    if (int(whole.size()) < minWholeDigits) whole.insert(0, std::size_t(minWholeDigits) - whole.size(), '0');
    // "0" before the separator below 1, as the plain conversion writes it.

    while (int(kept.size()) > fixedDecimals && kept.back() == '0') kept.pop_back();

    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      kept.find_first_not_of('0') == std::string::npos;
    const QString sign = (value < 0 && !zero) ? QStringLiteral("-") : QString();
    return sign + withSeparator(whole, kept, hasSeparator);
}

}  // namespace platform
