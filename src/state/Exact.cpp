#include "state/Exact.h"

#include "base/numbers.h"

#include <cmath>
#include <string>

namespace exact {

namespace {

mpz_class powerOfTen(int n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return p;
}

// |value| times 10^decimals, cut toward zero.
mpz_class scaledMagnitude(const Number& value, int decimals) {
    const Number scaled = abs(value) * Number(powerOfTen(decimals));
    mpz_class whole;
    mpz_tdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    return whole;
}

// Cut toward zero after `decimals` places.
Number cut(const Number& value, int decimals) {
    Number result(scaledMagnitude(value, decimals), powerOfTen(decimals));
    result.canonicalize();
    return value < 0 ? Number(-result) : result;
}

// A magnitude of `decimals` places as text: the whole digits, the separator
// and the decimals, trailing zeros dropped down to `fixed` decimals.
QString written(bool negative, const mpz_class& magnitude, int decimals, int fixed, bool keepSeparator) {
    std::string digits = magnitude.get_str();
    if (int(digits.size()) <= decimals) digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - std::size_t(decimals));
    std::string fraction = digits.substr(digits.size() - std::size_t(decimals));
    while (int(fraction.size()) > fixed && fraction.back() == '0') fraction.pop_back();
    QString text = QString::fromStdString(whole);
    if (!fraction.empty() || keepSeparator)
        text += platform::systemDecimalSeparator() + QString::fromStdString(fraction);
    const bool zero = magnitude == 0;
    return (negative && !zero) ? QStringLiteral("-") + text : text;
}

// Whether the value's decimal expansion ends, and after how many places.
bool terminates(const Number& value, int& places) {
    mpz_class den = value.get_den();
    int twos = 0, fives = 0;
    while (mpz_divisible_ui_p(den.get_mpz_t(), 2)) {
        den /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(den.get_mpz_t(), 5)) {
        den /= 5;
        ++fives;
    }
    places = std::max(twos, fives);
    return den == 1;
}

}  // namespace

Number fromText(const QString& text) {
    const QString separator = platform::systemDecimalSeparator();
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const int length = int(text.size());
    int i = 0;
    bool negative = false;
    if (i < length && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    std::string digits;
    int decimals = 0;
    while (i < length && isDigit(text[i])) digits += char(text[i++].unicode());
    if (i < length && text.mid(i, 1) == separator) {
        ++i;
        while (i < length && isDigit(text[i])) {
            digits += char(text[i++].unicode());
            ++decimals;
        }
    }
    if (digits.empty()) return Number(0);
    Number value(mpz_class(digits, 10), powerOfTen(decimals));
    value.canonicalize();
    return negative ? Number(-value) : value;
}

Number fromValue(double value) { return fromText(platform::Str(value)); }

double toDouble(const Number& value) {
    // GMP cuts toward zero; the neighbour away from zero may lie nearer.
    const double cutValue = value.get_d();
    if (!std::isfinite(cutValue) || Number(cutValue) == value) return cutValue;
    const double away = std::nextafter(cutValue, value < 0 ? -HUGE_VAL : HUGE_VAL);
    const Number toCut = abs(value - Number(cutValue));
    const Number toAway = abs(Number(away) - value);
    if (toAway < toCut) return away;
    if (toCut < toAway) return cutValue;
    // A tie goes to the even one: the one whose last mantissa bit is 0.
    int exponent = 0;
    const double mantissa = std::frexp(cutValue, &exponent);
    const double lastBit = std::ldexp(mantissa, 53);
    return std::fmod(lastBit, 2.0) == 0 ? cutValue : away;
}

bool isWhole(const Number& value) { return value.get_den() == 1; }

Number rounded(const Number& value, int decimals) {
    // A half away from zero: add half a unit of the last place to the
    // magnitude, then cut.
    const Number half(1, 2 * powerOfTen(decimals));
    const Number magnitude = cut(abs(value) + half, decimals);
    return value < 0 ? Number(-magnitude) : magnitude;
}

QString twoDecimalPlaces(const Number& value) {
    return written(value < 0, scaledMagnitude(rounded(value, 2), 2), 2, 2, true);
}

QString fourDecimalPlaces(const Number& value) {
    return written(value < 0, scaledMagnitude(rounded(value, 4), 4), 4, 0, true);
}

QString text(const Number& value) {
    int places = 0;
    if (terminates(value, places)) {
        const mpz_class magnitude = scaledMagnitude(value, places);
        std::string digits = magnitude.get_str();
        const auto significant = digits.find_first_not_of('0');
        if (significant == std::string::npos || digits.size() - significant <= 15)
            return written(value < 0, magnitude, places, 0, false);
    }
    return platform::Str(toDouble(value));
}

QString expectedAnswer(const Number& value) { return isWhole(value) ? text(value) : twoDecimalPlaces(value); }

}  // namespace exact
