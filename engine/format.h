#pragma once

#include "engine/errors.h"

#include <string>

namespace calc {

// Result format codes for realToString; any other code is written as formatDecimal.
enum resultFormat {
    formatAuto = 0,        // general notation, `digits` significant digits, tidied
    formatScientific = 1,  // exponent notation, `digits` digits after the point, tidied
    formatBinary = 2,      // whole number in base 2
    formatOctal = 3,       // whole number in base 8 with a leading "0"
    formatDecimal = 4,     // fixed-point notation, `digits` digits after the point, tidied
    formatHexadecimal = 5, // whole number in base 16 with "0x"
    formatTime = 6         // hours:minutes:seconds from a number of seconds
};

// Writes value in the given format; a negative digits means 15. Exponents carry at least
// three digits before tidying ("1e+020"). NaN and the infinities are "nan", "inf" and "-inf"
// in every format; a whole-number base shows no sign for a value that rounds to zero.
// Independent of the process locale.
// Throws overflowError for binary, octal and hexadecimal when |value| > 4294967295 (finite).
std::string realToString(real value, int format, int digits = -1);

// The separator of digit groups: the thin space U+2009, in UTF-8. The tokenizer reads it as a
// blank, so a grouped number reads back as the same number.
constexpr const char *groupSeparator = "\xE2\x80\x89";

// A text that realToString wrote in format, with the digits of its whole part in groups
// separated by groupSeparator: groups of three for the automatic, scientific and decimal
// formats ("1 234 567.5"), of four for binary and hexadecimal ("0x1 86a0"); octal and time
// texts, and "nan" and "inf", are returned as they are.
std::string groupDigits(const std::string &text, int format);

// The text a stored number is kept as (the state file): the fewest significant digits, at
// most 17, that read back through parseNumber to exactly the same double, in general
// notation ("0.1", "1e+20", "9.007199254740994e+15", "-0"). Infinities and NaN are written
// as realToString writes them ("inf", "-inf", "nan", "-nan"). Independent of the locale.
std::string realToStoredText(real value);

} // namespace calc
