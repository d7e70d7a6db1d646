#include "engine/literals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

namespace {

bool startsWithMinus(const std::string &text) {
    return !text.empty() && text[0] == '-';
}

// Value of a digit in base 16, or -1.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Sums the digits of the given base from the right; other characters are skipped.
real parseIntegerBase(const std::string &text, int base) {
    real sum = 0;
    int k = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        int digit = hexDigitValue(*it);
        if (digit < 0 || digit >= base) {
            continue;
        }
        sum += digit * std::pow(real(base), k);
        ++k;
    }
    return startsWithMinus(text) ? -sum : sum;
}

bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Powers of ten that a double holds exactly.
constexpr real exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Plain decimal or scientific form: an optional "-", digits with at most one "." and at least
// one digit, then optionally "e" or "E", an optional sign and at least one digit. Such a text
// is read correctly rounded (the nearest double), without the process locale; true then.
// Values beyond the range of a double are left to the lenient scan, which gives an infinity
// or zero for them.
bool readPlainDecimal(const std::string &text, real &value) {
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const char *p = begin;
    const bool negative = p != end && *p == '-';
    if (negative) {
        ++p;
    }
    // The digits read as one whole number, while it stays at most 2^53, and how many of them
    // follow the point.
    constexpr std::uint64_t exactLimit = std::uint64_t(1) << 53;
    std::uint64_t whole = 0;
    bool exact = true;
    std::size_t fractionDigits = 0;
    auto take = [&](char c) {
        if (exact) {
            whole = whole * 10 + std::uint64_t(c - '0');
            exact = whole <= exactLimit;
        }
    };
    std::size_t digits = 0;
    for (; p != end && isDigitChar(*p); ++p) {
        take(*p);
        ++digits;
    }
    if (p != end && *p == '.') {
        for (++p; p != end && isDigitChar(*p); ++p) {
            take(*p);
            ++digits;
            ++fractionDigits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (p == end && exact && fractionDigits < std::size(exactPowersOfTen)) {
        // Both the whole number and the power of ten are exact doubles, so the one division
        // rounds correctly: the double from_chars gives, without its general scan.
        const real magnitude = real(whole) / exactPowersOfTen[fractionDigits];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-')) {
            ++p;
        }
        const char *const exponent = p;
        while (p != end && isDigitChar(*p)) {
            ++p;
        }
        if (p == exponent) {
            return false;
        }
    }
    if (p != end) {
        return false;
    }
    real read = 0;
    const auto result = std::from_chars(begin, end, read, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    value = read;
    return true;
}

// Whether text is word (written in lower case) but for the case of its ASCII letters.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != word[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

real parseNumber(const std::string &text) {
    const std::size_t s = startsWithMinus(text) ? 1 : 0;
    const std::string_view rest = std::string_view(text).substr(s);

    // The texts the automatic format writes for infinities and NaN.
    if (equalsIgnoringCase(rest, "inf") || equalsIgnoringCase(rest, "infinity")) {
        return s ? -std::numeric_limits<real>::infinity() : std::numeric_limits<real>::infinity();
    }
    if (equalsIgnoringCase(rest, "nan")) {
        return std::copysign(std::numeric_limits<real>::quiet_NaN(), s ? -1.0 : 1.0);
    }

    // "0X" is a hexadecimal prefix exactly like "0x", "0B" a binary one like "0b"; a "0"
    // first not followed by "." makes an octal number.
    if (!rest.empty() && rest[0] == '0') {
        const char second = rest.size() > 1 ? rest[1] : '\0';
        if (second == 'x' || second == 'X') {
            return parseHexadecimal(text);
        }
        if (second == 'b' || second == 'B') {
            return parseBinary(text);
        }
        if (second != '.') {
            return parseOctal(text);
        }
    }
    return parseDecimal(text);
}

real parseDecimal(const std::string &text) {
    real exact;
    if (readPlainDecimal(text, exact)) {
        return exact;
    }

    real sum = 0;
    int k = 0;
    bool point = false;
    bool minus = false;
    real exponent = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const char c = *it;
        if (c >= '0' && c <= '9') {
            sum += (c - '0') * std::pow(10.0, k);
            ++k;
        } else if (c == '.') {
            if (!point) {
                sum /= std::pow(10.0, k);
                k = 0;
                point = true;
            }
        } else if (c == 'e' || c == 'E') {
            exponent = minus ? -sum : sum;
            sum = 0;
            k = 0;
            point = false;
            minus = false;
        } else if (c == '-') {
            minus = true;
        }
    }
    const real result = sum * std::pow(10.0, exponent);
    return minus ? -result : result;
}

bool isWellFormedLiteral(const std::string &text) {
    const std::string_view t = std::string_view(text).substr(startsWithMinus(text) ? 1 : 0);
    // Most literals are plain digits: decimal, or octal after a leading zero.
    bool octal = true;
    std::size_t digits = 0;
    while (digits < t.size() && isDigitChar(t[digits])) {
        octal = octal && t[digits] <= '7';
        ++digits;
    }
    if (digits != 0 && digits == t.size()) {
        return t[0] != '0' || octal;
    }

    auto allOf = [](std::string_view digits, bool (*isDigitOfBase)(char)) {
        if (digits.empty()) {
            return false;
        }
        for (const char c : digits) {
            if (!isDigitOfBase(c)) {
                return false;
            }
        }
        return true;
    };
    // Digits with at most one point, and at least one digit.
    auto isDecimalPart = [](std::string_view part) {
        std::size_t digits = 0;
        bool point = false;
        for (const char c : part) {
            if (isDigitChar(c)) {
                ++digits;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                return false;
            }
        }
        return digits > 0;
    };

    if (t.find(':') != std::string_view::npos) {
        // Hours, minutes and seconds: a text after the last colon is a part only when it is
        // not empty, so "5:" is five hours.
        std::size_t parts = 0;
        bool anyDigit = false;
        std::size_t start = 0;
        while (true) {
            const std::size_t colon = t.find(':', start);
            const std::string_view part =
                t.substr(start, colon == std::string_view::npos ? t.size() - start : colon - start);
            if (colon != std::string_view::npos || !part.empty()) {
                ++parts;
            }
            if (!part.empty()) {
                if (!isDecimalPart(part)) {
                    return false;
                }
                anyDigit = true;
            }
            if (colon == std::string_view::npos) {
                break;
            }
            start = colon + 1;
        }
        return anyDigit && parts <= 3;
    }
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        return allOf(t.substr(2), [](char c) { return hexDigitValue(c) >= 0; });
    }
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'b' || t[1] == 'B')) {
        return allOf(t.substr(2), [](char c) { return c == '0' || c == '1'; });
    }
    if (t.size() >= 2 && t[0] == '0' && t[1] != '.') {
        // A leading zero makes an octal number: nothing but octal digits follows it.
        return allOf(t.substr(1), [](char c) { return c >= '0' && c <= '7'; });
    }

    // Decimal: digits with at most one point, then an optional exponent with digits.
    const std::size_t exponent = t.find_first_of("eE");
    if (!isDecimalPart(t.substr(0, exponent))) {
        return false;
    }
    if (exponent == std::string_view::npos) {
        return true;
    }
    std::string_view power = t.substr(exponent + 1);
    if (!power.empty() && (power[0] == '+' || power[0] == '-')) {
        power.remove_prefix(1);
    }
    return allOf(power, isDigitChar);
}

real parseBinary(const std::string &text) {
    return parseIntegerBase(text, 2);
}

real parseOctal(const std::string &text) {
    return parseIntegerBase(text, 8);
}

real parseHexadecimal(const std::string &text) {
    return parseIntegerBase(text, 16);
}

real parseTime(const std::string &text) {
    const bool negative = startsWithMinus(text);
    const std::size_t s = negative ? 1 : 0;

    std::vector<std::string> parts;
    std::size_t start = s;
    while (true) {
        const std::size_t colon = text.find(':', start);
        if (colon == std::string::npos) {
            if (start < text.size()) {
                parts.push_back(text.substr(start));
            }
            break;
        }
        parts.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }

    real result = 0;
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
        const real part = parts[i].empty() ? 0 : parseDecimal(parts[i]);
        result += part * std::pow(60.0, real(2 - int(i)));
    }
    return negative ? -result : result;
}

std::string withPointMark(const std::string &literal) {
    std::string pointed = literal;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return pointed;
}

} // namespace calc
