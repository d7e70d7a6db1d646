/*
 * Converts named texts to numbers, bytes and booleans and back. The readers for int, double and
 * bool report failure by returning false; the getters turn that into a throw, while isType passes
 * it on. readBool falls back on readDouble, so a change to the accepted number syntax alters
 * booleans as well. Numeric += and -= all end in addNumber, which parses the text, adds and stores
 * the result as text again.
 */
#include "zini/value.h"

#include "zini/namedlist.h"

#include "base/ascii.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace zini {

namespace {

using base::isBlank;
using base::isDigit;
// Bytes outside A-Z pass through unchanged, whatever the locale.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string::size_type skipBlanks(const std::string &text) {
    std::string::size_type i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    return i;
}

// Reads a leading decimal int as described for value::toInt; false when there is none or it
// does not fit.
bool readInt(const std::string &text, int &result) {
    std::string::size_type i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Negative numbers reach one further than positive ones: "-2147483648" is accepted,
    // "2147483648" is not. The minimum is widened before it is negated, since its negation does
    // not fit an int.
    const std::int64_t limit = negative
                                   ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                   : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        anyDigit = true;
        magnitude = magnitude * 10 + (text[i] - '0');
        // Tested after each digit, so magnitude never grows past about ten times the limit and
        // cannot overflow 64 bits, however long the text. Leading zeros do no harm.
        if (magnitude > limit) {
            return false;
        }
    }
    // Catches an empty text, a lone sign and a second sign as in "+-5".
    if (!anyDigit) {
        return false;
    }
    result = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// Reads a leading decimal floating-point number (sign, digits with at most one point,
// optional exponent) without looking at the process locale. False when there is none or it
// overflows a double; numbers too small for a double become zero.
bool readDouble(const std::string &text, double &result) {
    std::string::size_type i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign is left out of the range parsed below, because std::from_chars accepts no leading
    // plus.
    const std::string::size_type numberStart = i;
    long long scale = 0; // decimal position of the first significant digit, for range checks
    bool seenSignificant = false;
    long long integerDigits = 0;
    bool anyDigit = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        anyDigit = true;
        if (text[i] != '0' && !seenSignificant) {
            seenSignificant = true;
        }
        // Leading zeros are not counted: "007" has one integer digit here.
        if (seenSignificant) {
            ++integerDigits;
        }
    }
    // Position of the first nonzero digit relative to the point: 3 for "123.4". When the integer
    // part has none, each zero right after the point lowers it by one, so "0.005" gives -2.
    scale = integerDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            anyDigit = true;
            if (!seenSignificant) {
                if (text[i] != '0') {
                    seenSignificant = true;
                } else {
                    --scale;
                }
            }
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (!anyDigit) {
        return false;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Looks ahead with j and moves i only when a digit follows, so "2em" reads as 2 and the
        // "em" counts as ignored rest.
        std::string::size_type j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j) {
                // Further digits are dropped once the exponent has nine, which keeps it from
                // overflowing while leaving it far outside the range of a double.
                if (exponent < 100000000) {
                    exponent = exponent * 10 + (text[j] - '0');
                }
            }
            if (exponentNegative) {
                exponent = -exponent;
            }
            i = j;
        }
    }
    double magnitude = 0.0;
    const char *first = text.data() + numberStart;
    const char *last = text.data() + i;
    const std::from_chars_result parsed =
        std::from_chars(first, last, magnitude, std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same code, so the order of magnitude
        // decides: "1e400" gives 1 + 400, above zero, and fails; "0.001e-400" gives -2 - 400 and
        // becomes zero.
        if (scale + exponent > 0) {
            return false; // too large for a double
        }
        magnitude = 0.0; // too small: underflows to zero
    } else if (parsed.ec != std::errc() || parsed.ptr != last) {
        return false;
    }
    result = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

bool validName(const std::string &name) {
    return base::isValidName(name);
}

std::string boolToString(bool b) {
    return b ? "true" : "false";
}

std::string intToString(int i) {
    // The longest result, "-2147483648", takes 11 bytes, so the conversion cannot run out of room.
    char buffer[16];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, i);
    return std::string(buffer, written.ptr);
}

std::string doubleToString(double d, int precision) {
    if (precision < 1) {
        precision = 1; // as %g treats a precision of zero
    }
    // No double has more than 767 significant digits, so the cap loses nothing, and 800 digits
    // with sign, point and exponent fit the buffer below.
    if (precision > 800) {
        precision = 800;
    }
    char buffer[1024];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::general, precision);
    return std::string(buffer, written.ptr);
}

bool equalNoCase(const std::string &a, const std::string &b) {
    // Equal sizes also keep the index into b within bounds in the loop.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::string::size_type i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

namespace {

// "0" and "false" (any case) are false, "true" (any case) is true, otherwise a number is true
// when it is not zero. False when the text is none of these.
bool readBool(const std::string &text, bool &result) {
    if (text == "0" || equalNoCase(text, "false")) {
        result = false;
        return true;
    }
    if (equalNoCase(text, "true")) {
        result = true;
        return true;
    }
    // Other spellings of zero, such as "0.0" or "-0", come out false here, and "2 apples" is true
    // because the rest is ignored. " true" with a leading blank fails, as the words must match the
    // whole text.
    double number = 0.0;
    if (!readDouble(text, number)) {
        return false;
    }
    result = number != 0.0;
    return true;
}

} // namespace

// The other naming constructors delegate to this one, so the fallback name is decided in one
// place.
value::value(const std::string &name) : name(validName(name) ? name : "name") {}
value::value(const std::string &name, const char *x) : value(name) {
    // x must not be null: std::string cannot be assigned from a null pointer.
    text = x;
}
value::value(const std::string &name, const std::string &x) : value(name) {
    text = x;
}
value::value(const std::string &name, bool x) : value(name) {
    text = boolToString(x);
}
value::value(const std::string &name, char x) : value(name) {
    // Stores exactly one byte, even a zero byte, so toChar() gives x back.
    text.assign(1, x);
}
value::value(const std::string &name, int x) : value(name) {
    text = intToString(x);
}
value::value(const std::string &name, double x) : value(name) {
    // Ten significant digits are kept, so one third reads back as 0.3333333333; every 32-bit
    // integer survives exactly.
    text = doubleToString(x, 10);
}
value::value(const std::string &name, const value &other) : value(name) {
    text = other.text;
}

std::string value::getName() const {
    return name;
}

bool value::setName(const std::string &newName) {
    if (!validName(newName)) {
        return false;
    }
    name = newName;
    countNameChange(); // indexes of lists that may hold this value are out of date
    return true;
}

std::string value::toString() const {
    return text;
}

int value::toInt() const {
    int result = 0;
    if (!readInt(text, result)) {
        throw intType;
    }
    return result;
}

double value::toDouble() const {
    double result = 0.0;
    if (!readDouble(text, result)) {
        throw doubleType;
    }
    return result;
}

char value::toChar() const {
    if (text.size() != 1) {
        throw charType;
    }
    return text[0];
}

bool value::toBool() const {
    bool result = false;
    if (!readBool(text, result)) {
        throw boolType;
    }
    return result;
}

// Checked without the getters: isType is asked of every stored setting at start-up, and a
// thrown exception there would wake the unwinder and its tables for nothing.
bool value::isType(valueType type) const {
    // Each case applies the same reader or test as its getter, so the two agree; change them
    // together. A text can have several types: "7" passes all four.
    switch (type) {
    case intType: {
        int result = 0;
        return readInt(text, result);
    }
    case doubleType: {
        double result = 0.0;
        return readDouble(text, result);
    }
    case charType:
        return text.size() == 1;
    case boolType: {
        bool result = false;
        return readBool(text, result);
    }
    default:
        return false;
    }
}

value &value::operator=(const char *x) {
    text = x;
    return *this;
}
value &value::operator=(const std::string &x) {
    text = x;
    return *this;
}
value &value::operator=(bool x) {
    text = boolToString(x);
    return *this;
}
value &value::operator=(char x) {
    text.assign(1, x);
    return *this;
}
value &value::operator=(int x) {
    text = intToString(x);
    return *this;
}
value &value::operator=(double x) {
    text = doubleToString(x, 10);
    return *this;
}
value &value::operator=(const value &other) {
    text = other.text;
    return *this;
}

bool value::operator==(const value &other) const {
    return text == other.text;
}
bool value::operator!=(const value &other) const {
    return text != other.text;
}

value &value::operator+=(const char *x) {
    text += x;
    return *this;
}
value &value::operator+=(const std::string &x) {
    text += x;
    return *this;
}
value &value::operator+=(char x) {
    // Appends, although -= with a char subtracts: on "5", += '1' gives "51" while -= '1' takes
    // away 49 and gives "-44".
    text += x;
    return *this;
}
value &value::operator+=(const value &other) {
    text += other.text;
    return *this;
}

value &value::addNumber(double operand) {
    const double current = toDouble(); // throws doubleType before anything changes
    // Replaces the whole text, so anything after the number is lost: "10 px" plus 5 becomes "15".
    // Rounding applies too: 12345678901 is stored as "1.23456789e+10".
    text = doubleToString(current + operand, 10);
    return *this;
}

value &value::operator+=(bool x) {
    // Only the operand is a boolean; a text of "true" is no number and throws doubleType.
    return addNumber(x ? 1.0 : 0.0);
}
value &value::operator+=(int x) {
    return addNumber(x);
}
value &value::operator+=(double x) {
    return addNumber(x);
}
value &value::operator-=(bool x) {
    return addNumber(x ? -1.0 : 0.0);
}
value &value::operator-=(char x) {
    // Going through signed char gives the same result whether plain char is signed or not: byte
    // 0xE9 counts as -23.
    return addNumber(-static_cast<double>(static_cast<signed char>(x)));
}
value &value::operator-=(int x) {
    // Widened before negating, because the negation of the smallest int does not fit an int.
    return addNumber(-static_cast<double>(x));
}
value &value::operator-=(double x) {
    return addNumber(-x);
}
value &value::operator-=(const value &other) {
    toDouble(); // the own text is checked first, as for every numeric operation
    // other is read before the text changes, so subtracting a value from itself gives "0".
    return addNumber(-other.toDouble());
}

bool value::operator!() const {
    return !toBool();
}

} // namespace zini
