#include "engine/format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace calc {

namespace {

// Beyond this precision printf-style conversions only append zeros; the cap keeps the
// buffer bounded for absurd requests.
constexpr int maxDigits = 4096;

// printf-style %g, %e or %f with the given precision, always in the C locale, with the
// exponent widened to at least three digits ("1e+20" -> "1e+020").
std::string printfStyle(real value, std::chars_format style, int digits) {
    std::string buffer(std::size_t(digits) + 400, '\0');
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, digits);
    buffer.resize(std::size_t(result.ptr - buffer.data()));

    if (!std::isfinite(value)) {
        return buffer;
    }
    const std::size_t e = buffer.find_first_of("eE");
    if (e == std::string::npos || e + 1 >= buffer.size()) {
        return buffer;
    }
    const std::size_t exponentStart = e + 2; // after the sign
    const std::size_t exponentDigits = buffer.size() - exponentStart;
    if (exponentDigits < 3) {
        buffer.insert(exponentStart, 3 - exponentDigits, '0');
    }
    return buffer;
}

// Drops the zeros at the end of the fraction (and a bare "."), and writes the exponent
// without "+" and leading zeros, dropping it when it is zero.
std::string tidy(const std::string &text) {
    const std::size_t e = text.find_first_of("eE");
    std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    if (point != std::string::npos) {
        std::size_t end = mantissa.size();
        while (end > point + 1 && mantissa[end - 1] == '0') {
            --end;
        }
        if (end == point + 1) {
            end = point;
        }
        mantissa.resize(end);
    }
    if (e == std::string::npos) {
        return mantissa;
    }

    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-') {
            sign = "-";
        }
        exponent.erase(0, 1);
    }
    const std::size_t firstNonZero = exponent.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        return mantissa;
    }
    return mantissa + "e" + sign + exponent.substr(firstNonZero);
}

std::string decimalNotation(real value, std::chars_format style, int digits) {
    const std::string text = printfStyle(value, style, digits);
    if (digits != 0 && text.find('.') != std::string::npos) {
        return tidy(text);
    }
    return text;
}

// Whole-number bases: 32-bit limit on the unrounded value, exact halves go up.
std::string integerBase(real value, int format) {
    const int base = format == formatBinary ? 2 : format == formatOctal ? 8 : 16;
    if (std::fabs(value) > 4294967295.0) {
        throw overflowError(format == formatBinary ? 0 : format == formatOctal ? 1 : 2);
    }

    std::uint32_t magnitude = 0;
    {
        const real up = std::ceil(value);
        const real down = std::floor(value);
        const real whole = (up - value > value - down) ? down : up;
        magnitude = std::uint32_t(std::fabs(whole));
    }

    std::string digits;
    const bool negative = value < 0 && magnitude != 0;
    do {
        digits.insert(digits.begin(), "0123456789abcdef"[magnitude % unsigned(base)]);
        magnitude /= unsigned(base);
    } while (magnitude != 0);

    // A value that rounds to zero has no sign: -0.4 is 0.
    const std::string sign = negative ? "-" : "";
    switch (format) {
    case formatBinary:
        return sign + digits;
    case formatOctal:
        return sign + "0" + digits;
    default:
        return sign + "0x" + digits;
    }
}

std::string timeNotation(real value) {
    std::string text;
    // A zero of either sign is 00:00:00: a negative zero would otherwise reach the hours
    // field as "-0".
    real v = value == 0 ? 0 : value;
    if (v < 0) {
        text = "-";
        v = -v;
    }
    // Round as the seconds field will be written, so that 59.9996 carries into the minutes.
    if (std::isfinite(v)) {
        const std::string rounded = printfStyle(v, std::chars_format::fixed, 3);
        std::from_chars(rounded.data(), rounded.data() + rounded.size(), v);
    }
    const real hours = std::floor(v / 3600);
    v -= 3600 * hours;
    const real minutes = std::floor(v / 60);
    v -= 60 * minutes;
    const real seconds = v;

    auto field = [](real part, int digits) {
        std::string written = realToString(part, formatDecimal, digits);
        return part < 10 ? "0" + written : written;
    };
    return text + field(hours, 0) + ":" + field(minutes, 0) + ":" + field(seconds, 3);
}

} // namespace

std::string realToString(real value, int format, int digits) {
    // The same words in every format: a time or a whole number has no digits for them.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (digits < 0) {
        digits = 15;
    }
    if (digits > maxDigits) {
        digits = maxDigits;
    }

    switch (format) {
    case formatAuto:
        return decimalNotation(value, std::chars_format::general, digits);
    case formatScientific:
        return decimalNotation(value, std::chars_format::scientific, digits);
    case formatBinary:
    case formatOctal:
    case formatHexadecimal:
        return integerBase(value, format);
    case formatTime:
        return timeNotation(value);
    default:
        return decimalNotation(value, std::chars_format::fixed, digits);
    }
}

std::string realToStoredText(real value) {
    // A NaN keeps its sign in the file, so that it reads back as the same value.
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return realToString(value, formatAuto, -1);
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    return std::string(buffer, result.ptr);
}

std::string groupDigits(const std::string &text, int format) {
    std::size_t start = text.size();
    std::size_t groupSize = 3;
    switch (format) {
    case formatAuto:
    case formatScientific:
    case formatDecimal:
        start = !text.empty() && text[0] == '-' ? 1 : 0;
        break;
    case formatBinary:
        start = !text.empty() && text[0] == '-' ? 1 : 0;
        groupSize = 4;
        break;
    case formatHexadecimal:
        start = text.find('x');
        start = start == std::string::npos ? text.size() : start + 1;
        groupSize = 4;
        break;
    default: // octal, time
        return text;
    }
    std::size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    if (format == formatHexadecimal) {
        end = text.size();
    }
    std::string grouped = text.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        if (i > start && (end - i) % groupSize == 0) {
            grouped += groupSeparator;
        }
        grouped += text[i];
    }
    return grouped + text.substr(end);
}

} // namespace calc
