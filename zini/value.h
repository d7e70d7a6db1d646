#pragma once

#include "zini/errors.h"

#include <string>

namespace zini {

// True when name is non-empty, holds only A-Z, a-z, "_" and 0-9, and does not start with a digit.
bool validName(const std::string &name);
// "true" or "false".
std::string boolToString(bool b);
// Decimal digits with a leading "-" for negatives; no "+", no grouping, never locale-dependent.
std::string intToString(int i);
// printf-style %g text with precision significant digits and "." as decimal point, whatever
// the process locale: doubleToString(5.0, 10) is "5", one third gives "0.3333333333".
std::string doubleToString(double d, int precision);
// Same length and equal byte by byte after ASCII lower-casing.
bool equalNoCase(const std::string &a, const std::string &b);

// A named text. The name is always valid: constructors fall back to "name". Typed setters
// store the text form at once; typed getters parse the text on every call.
class value {
public:
    explicit value(const std::string &name);
    value(const std::string &name, const char *x);
    value(const std::string &name, const std::string &x);
    value(const std::string &name, bool x);
    value(const std::string &name, char x);
    value(const std::string &name, int x);
    value(const std::string &name, double x);
    // Takes the other's text under the given name.
    value(const std::string &name, const value &other);
    // Copies name and text.
    value(const value &other) = default;
    value(value &&other) noexcept = default;

    std::string getName() const;
    // False and nothing changed when newName is not a valid name.
    bool setName(const std::string &newName);

    std::string toString() const;
    // Leading white space, optional sign, decimal digits; the rest is ignored.
    // Throws intType when there are no digits or the number does not fit 32 bits.
    int toInt() const;
    // Leading white space, then a decimal floating-point number; the rest is ignored.
    // Throws doubleType when there is no number or it overflows a double.
    double toDouble() const;
    // Throws charType unless the text is exactly one byte.
    char toChar() const;
    // "0" and "false" (any case) are false, "true" (any case) is true, otherwise a non-zero
    // number is true. Throws boolType when the text is none of these.
    bool toBool() const;
    // Whether the getter for type would succeed on the current text.
    bool isType(valueType type) const;

    // Assignments replace the text only; the name stays.
    value &operator=(const char *x);
    value &operator=(const std::string &x);
    value &operator=(bool x);
    value &operator=(char x);
    value &operator=(int x);
    value &operator=(double x);
    value &operator=(const value &other);

    // Texts compared byte by byte; names play no part.
    bool operator==(const value &other) const;
    bool operator!=(const value &other) const;

    // Appending: the string, the byte, or the other's text.
    value &operator+=(const char *x);
    value &operator+=(const std::string &x);
    value &operator+=(char x);
    value &operator+=(const value &other);
    // Numeric: the text is read with toDouble and the result is stored with precision 10.
    // Throw doubleType, text unchanged, when the text (or the other value) is not a number.
    value &operator+=(bool x);
    value &operator+=(int x);
    value &operator+=(double x);
    value &operator-=(bool x);
    value &operator-=(char x); // subtracts the byte's signed code
    value &operator-=(int x);
    value &operator-=(double x);
    value &operator-=(const value &other);

    // The negation of toBool(); throws boolType like it.
    bool operator!() const;

private:
    value &addNumber(double operand);

    std::string name;
    std::string text;
};

} // namespace zini
