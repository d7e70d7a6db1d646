#pragma once

#include "engine/errors.h"

#include <string>

namespace calc {

// Token kinds; the number of a kind is also the number carried by "Unexpected token id".
enum tokenType {
    tokenUnknown = 0,   // one character that fits nothing else
    tokenOperator = 1,  // one operator character other than "="
    tokenLiteral = 2,   // a number or time literal, possibly beginning with "-"
    tokenValue = 3,     // an evaluated value (empty text, number in value)
    tokenName = 4,      // an identifier, possibly beginning with "-"
    tokenSpace = 5,     // one blank character
    tokenOpen = 6,      // "(" or "-("
    tokenClose = 7,     // ")"
    tokenComma = 8,     // ","
    tokenFunction = 9,  // a name followed by "(", retyped by validate()
    tokenAssign = 10,   // "="
    tokenPercent = 11,  // "%" with no operand after it: per cent of the operand before it
    tokenFactorial = 12 // "!": the factorial of the operand before it
};

struct token {
    int type = tokenUnknown; // a tokenType
    std::string text;
    real value = 0; // meaningful only for tokenValue

    token() = default;
    token(int type, const std::string &text, real value = 0)
        : type(type), text(text), value(value) {}

    bool operator==(const token &other) const {
        return type == other.type && text == other.text && value == other.value;
    }
    bool operator!=(const token &other) const { return !(*this == other); }
};

} // namespace calc
