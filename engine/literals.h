#pragma once

#include "engine/errors.h"

#include <string>

namespace calc {

// Lenient literal conversions: they never fail; characters that do not belong to the
// literal's kind are skipped. None of them reads the process locale.

// Chooses hexadecimal ("0x"/"0X" after an optional "-"), binary ("0b"/"0B"), octal (a
// leading "0" not followed by ".") or decimal. Also reads back "inf", "-inf", "nan" and "-nan" as
// written by realToString, so every automatic-format text survives a round trip.
real parseNumber(const std::string &text);

// Decimal digits with optional point and exponent. A text in plain decimal or scientific form
// ("-1.5", ".5", "2E+3", "1e-005") is read correctly rounded, so every text that
// realToStoredText writes reads back to the same double; any other text is scanned leniently
// from the right.
real parseDecimal(const std::string &text);

// Whether a literal as the tokenizer collects it (an optional "-", then digits, ".", ":",
// exponent letters and signs, "0x" and hexadecimal digits, "0b" and digits) is a well-formed
// number: decimal ("12", "1.5", ".5", "5.", "2E+3"), octal ("0", "017": digits 0 to 7 after a
// leading "0"), hexadecimal ("0x1f"), binary ("0b1010"), or a time of at most three parts
// ("1:30", "1:30:15.5", ":30"; each part empty or decimal digits with at most one point).
bool isWellFormedLiteral(const std::string &text);

// A literal written with the decimal comma in the point form: every "," becomes ".".
std::string withPointMark(const std::string &literal);

// Binary digits; every other character is skipped.
real parseBinary(const std::string &text);

// Octal digits; every other character is skipped.
real parseOctal(const std::string &text);

// Hexadecimal digits (either case); every other character is skipped.
real parseHexadecimal(const std::string &text);

// Colon-separated hours, minutes and seconds ("1:30" is 5400); the result is in seconds.
real parseTime(const std::string &text);

} // namespace calc
