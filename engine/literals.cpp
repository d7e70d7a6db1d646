#include "engine/literals.h"

#include <charconv>
#include <cmath>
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

// Plain decimal or scientific form: an optional "-", digits with at most one "." and at least
// one digit, then optionally "e" or "E", an optional sign and at least one digit. Such a text
// is read correctly rounded (the nearest double), without the process locale; true then.
// Values beyond the range of a double are left to the lenient scan, which gives an infinity
// or zero for them.
bool readPlainDecimal(const std::string &text, real &value) {
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const char *p = begin;
    if (p != end && *p == '-') {
        ++p;
    }
    std::size_t digits = 0;
    for (; p != end && isDigitChar(*p); ++p) {
        ++digits;
    }
    if (p != end && *p == '.') {
        for (++p; p != end && isDigitChar(*p); ++p) {
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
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

std::string lowerCase(std::string text) {
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

real parseNumber(const std::string &text) {
    const std::size_t s = startsWithMinus(text) ? 1 : 0;
    const std::string lower = lowerCase(text);

    // The texts the automatic format writes for infinities and NaN.
    const std::string rest = lower.substr(s);
    if (rest == "inf" || rest == "infinity") {
        return s ? -std::numeric_limits<real>::infinity() : std::numeric_limits<real>::infinity();
    }
    if (rest == "nan") {
        return std::copysign(std::numeric_limits<real>::quiet_NaN(), s ? -1.0 : 1.0);
    }

    // "0X" is a hexadecimal prefix exactly like "0x", "0B" a binary one like "0b".
    if (lower.find("0x") == s) {
        return parseHexadecimal(text);
    }
    if (lower.find("0b") == s) {
        return parseBinary(text);
    }
    const std::size_t firstZero = text.find('0');
    if (firstZero == s && (firstZero + 1 >= text.size() || text[firstZero + 1] != '.')) {
        return parseOctal(text);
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

} // namespace calc
