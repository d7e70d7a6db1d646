#include "engine/calculator.h"

#include "base/ascii.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

namespace {

using base::isBlank;
using base::isDigit;
using base::isHexDigit;
using base::isNameChar;
using base::isNameStart;

bool isOperatorChar(char c) {
    switch (c) {
    case '%':
    case '&':
    case '*':
    case '+':
    case '-':
    case '/':
    case '<':
    case '>':
    case '^':
    case '|':
    case '~':
    case '=':
        return true;
    default:
        return false;
    }
}
bool isLiteralStart(char c, bool comma) {
    return isDigit(c) || c == '.' || c == ':' || (comma && c == ',');
}

// Whether c extends the literal collected so far (which may begin with "-"). Looks at no more
// than the first three characters and the last one, so a literal is read in linear time.
// With the comma, a "," extends a literal as a "." does.
bool extendsLiteral(const std::string &pending, char c, bool comma) {
    if (comma && c == ',') {
        c = '.';
    }
    const std::string_view t =
        std::string_view(pending).substr(!pending.empty() && pending[0] == '-' ? 1 : 0);
    if (t.empty()) {
        return isLiteralStart(c, false);
    }
    if (t == "0") {
        return c == 'x' || c == 'X' || c == 'b' || c == 'B' || isDigit(c) || c == '.' || c == ':' ||
               c == 'E' || c == 'e';
    }
    // A binary literal takes every digit, so that "0b102" is reported whole as malformed.
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'b' || t[1] == 'B')) {
        return isDigit(c);
    }
    // In a hexadecimal literal "e" and "E" are digits, never exponent letters, so a sign
    // after them is an operator: 0xFE-1 is 253.
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        return isHexDigit(c);
    }
    if (isDigit(c) || c == '.' || c == ':' || c == 'E' || c == 'e') {
        return true;
    }
    // The sign of a decimal exponent: 2e+1, 1.5E-1.
    const char last = t.back();
    return (c == '+' || c == '-') && (last == 'e' || last == 'E');
}

// Stands in the normalised text for a character the language does not know, so that every
// character of the expression is one byte there.
constexpr char unknownCharacter = '\x80';

// The length of the UTF-8 sequence that starts at text[i] and its code point; a byte that
// starts no valid sequence is a character of its own (an old 8-bit text), code point -1.
std::size_t utf8Sequence(const std::string &text, std::size_t i, long *codePoint) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    long value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        *codePoint = -1;
        return 1;
    }
    if (i + length > text.size()) {
        *codePoint = -1;
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            *codePoint = -1;
            return 1;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no characters.
    const long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        *codePoint = -1;
        return 1;
    }
    *codePoint = value;
    return length;
}

// The characters people type or paste for the language's own: the multiplication and division
// signs and the minus sign, and the no-break, narrow no-break and thin spaces (digit group
// separators). 0 for any other.
char languageCharacter(long codePoint) {
    switch (codePoint) {
    case 0x00D7: // multiplication sign
        return '*';
    case 0x00F7: // division sign
        return '/';
    case 0x2212: // minus sign
        return '-';
    case 0x00A0: // no-break space
    case 0x202F: // narrow no-break space
    case 0x2009: // thin space
        return ' ';
    default:
        return 0;
    }
}

// The expression with every character one byte: the characters above become their ASCII
// forms, and every other character outside ASCII becomes unknownCharacter, its bytes as typed
// appended to unknowns in order. A text of ASCII alone is not copied: normalised is left
// empty and false returned.
bool normalise(const std::string &text, std::string &normalised,
               std::vector<std::string> &unknowns) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    normalised.assign(text, 0, i);
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            normalised += text[i++];
            continue;
        }
        long codePoint;
        const std::size_t length = utf8Sequence(text, i, &codePoint);
        const char known = languageCharacter(codePoint);
        if (known != 0) {
            normalised += known;
        } else {
            normalised += unknownCharacter;
            unknowns.push_back(text.substr(i, length));
        }
        i += length;
    }
    return true;
}

// The number of characters a token's text shows: its UTF-8 sequences count one each.
std::size_t characterCount(const token &t) {
    if (t.type != tokenUnknown) {
        return t.text.size();
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i < t.text.size(); ++count) {
        long codePoint;
        i += utf8Sequence(t.text, i, &codePoint);
    }
    return count;
}

// Whether a "%" at text[i] has no operand after it (separator separates arguments): the next
// character that is not a blank ends the text, closes a bracket, separates arguments or is an
// operator other than "-" and
// "=", or is a factorial sign. A minus after it begins the negative operand of a remainder, as
// in 5%-3.
bool isPercentSign(const std::string &text, std::size_t i, char separator) {
    std::size_t next = i + 1;
    while (next < text.size() && isBlank(text[next])) {
        ++next;
    }
    if (next >= text.size()) {
        return true;
    }
    const char c = text[next];
    return c == ')' || c == separator || c == '!' || (isOperatorChar(c) && c != '-' && c != '=');
}

// The number of tokens text gives, or a little more: one for every character outside a run
// of letters, digits, "_", "." and ":", and one for every such run. A run gives more only when
// a number runs into a name ("0x1g"); the list then grows as usual.
std::size_t tokenCountEstimate(const std::string &text) {
    std::size_t count = 0;
    bool inRun = false;
    for (const char c : text) {
        const bool runChar = isNameChar(c) || c == '.' || c == ':';
        if (!runChar || !inRun) {
            ++count;
        }
        inRun = runChar;
    }
    return count;
}

bool isOneOf(int type, std::initializer_list<int> kinds) {
    for (int kind : kinds) {
        if (type == kind) {
            return true;
        }
    }
    return false;
}

} // namespace

void calculator::tokenize() {
    tokens.clear();
    errors.clear();
    const bool comma = mark == decimalMark::comma;
    const char separator = comma ? ';' : ',';

    enum { stateNone, stateLiteral, stateName } state = stateNone;
    std::string pending;
    // Blanks met while a literal is collected: they follow the literal in the list, so that
    // the literal stands at the position where it starts.
    std::string heldBlanks;
    std::string normalised;
    std::vector<std::string> unknowns;
    const std::string &text = normalise(expression, normalised, unknowns) ? normalised : expression;
    std::size_t nextUnknown = 0;
    const std::size_t length = text.size();
    tokens.reserve(tokenCountEstimate(text));

    // The kind of the last token that is not a blank, or -1.
    int lastNonBlank = -1;
    auto push = [&](int type, std::string &&tokenText) {
        tokens.emplace_back();
        token &added = tokens.back();
        added.type = type;
        added.text = std::move(tokenText);
        if (type != tokenSpace) {
            lastNonBlank = type;
        }
    };
    auto startPending = [&](char c) {
        pending.clear();
        pending.push_back(c);
    };
    auto pushChar = [&](int type, char c) {
        tokens.emplace_back();
        token &added = tokens.back();
        added.type = type;
        added.text.push_back(c);
        if (type != tokenSpace) {
            lastNonBlank = type;
        }
    };
    auto pushLiteral = [&] {
        push(tokenLiteral, std::move(pending));
        for (const char blank : heldBlanks) {
            pushChar(tokenSpace, blank);
        }
        heldBlanks.clear();
    };

    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];

        if (state == stateName) {
            if (isNameChar(c)) {
                pending += c;
                continue;
            }
            push(tokenName, std::move(pending));
            state = stateNone;
        }

        if (isBlank(c)) {
            // A literal being collected goes on after the blank ("1 000" is 1000).
            if (state == stateLiteral) {
                heldBlanks += c;
            } else {
                pushChar(tokenSpace, c);
            }
            continue;
        }

        if (state == stateLiteral) {
            if (extendsLiteral(pending, c, comma)) {
                pending += c;
                continue;
            }
            pushLiteral();
            state = stateNone;
        }

        if (c == '-') {
            if (lastNonBlank != -1 &&
                !isOneOf(lastNonBlank, {tokenOperator, tokenOpen, tokenComma, tokenAssign})) {
                pushChar(tokenOperator, '-');
                continue;
            }
            // A unary minus belongs to the literal, name or bracket that follows it.
            std::size_t next = i + 1;
            while (next < length && isBlank(text[next])) {
                ++next;
            }
            if (next >= length) {
                pushChar(tokenOperator, '-');
            } else if (isLiteralStart(text[next], comma)) {
                startPending('-');
                state = stateLiteral;
            } else if (isNameStart(text[next])) {
                startPending('-');
                state = stateName;
            } else if (text[next] == '(') {
                push(tokenOpen, std::string("-("));
                i = next; // the blanks in between produce no tokens
            } else {
                pushChar(tokenOperator, '-');
            }
        } else if (c == '=') {
            pushChar(tokenAssign, c);
        } else if (c == '!') {
            pushChar(tokenFactorial, c);
        } else if (c == '%' && lastNonBlank != -1 && isPercentSign(text, i, separator)) {
            pushChar(tokenPercent, c);
        } else if (isOperatorChar(c)) {
            pushChar(tokenOperator, c);
        } else if (isLiteralStart(c, comma)) {
            startPending(c);
            state = stateLiteral;
        } else if (isNameStart(c)) {
            startPending(c);
            state = stateName;
        } else if (c == '(') {
            pushChar(tokenOpen, c);
        } else if (c == ')') {
            pushChar(tokenClose, c);
        } else if (c == separator) {
            pushChar(tokenComma, c);
        } else if (c == unknownCharacter && nextUnknown < unknowns.size()) {
            // Named as typed.
            push(tokenUnknown, std::move(unknowns[nextUnknown++]));
        } else {
            pushChar(tokenUnknown, c);
        }
    }
    if (state == stateLiteral) {
        pushLiteral();
    } else if (state == stateName) {
        push(tokenName, std::move(pending));
    }

    validate();
    tokenized = true;
}

void calculator::validate() {
    // Blanks alone are nothing to calculate either.
    if (std::all_of(tokens.begin(), tokens.end(),
                    [](const token &t) { return t.type == tokenSpace; })) {
        errors.emplace_back(errorId::emptyExpression);
        return;
    }

    // Sets of token kinds, one bit per kind.
    using kinds = unsigned;
    auto kind = [](int type) { return kinds(1) << type; };
    const kinds operandStart =
        kind(tokenLiteral) | kind(tokenValue) | kind(tokenName) | kind(tokenOpen);
    // What may follow a complete operand: a binary operator or a postfix sign.
    const kinds afterValue = kind(tokenOperator) | kind(tokenPercent) | kind(tokenFactorial);
    kinds allowed = operandStart;
    int depth = 0;
    std::vector<int> callDepths; // depths of the brackets that belong to function calls
    std::size_t position = 0;
    token *last = nullptr;   // the last accepted token
    std::size_t lastAt = 0;  // its position
    int kindBeforeLast = -1; // the kind of the accepted token before it, -1 for none

    auto afterOperand = [&](kinds next) {
        if (!callDepths.empty()) {
            next |= kind(tokenComma);
        }
        if (depth >= 1) {
            next |= kind(tokenClose);
        }
        return next;
    };
    auto isAllowed = [&](int type) { return type >= 0 && type < 32 && (allowed & kind(type)); };
    auto unexpected = [&](const token &t, std::size_t at) {
        errors.emplace_back(errorId::unexpectedToken, t.text, real(at));
    };

    for (token &t : tokens) {
        const std::size_t at = position;
        position += characterCount(t);
        if (t.type == tokenSpace) {
            continue;
        }
        if (t.type == tokenUnknown) {
            errors.emplace_back(errorId::unknownToken, t.text, real(at));
            continue;
        }
        if (!isAllowed(t.type)) {
            unexpected(t, at);
            continue;
        }
        switch (t.type) {
        case tokenLiteral:
            // A number that is not well formed is never guessed at.
            // With the comma, "1.234,56" has two marks and is malformed as "1.234.56" is.
            if (mark == decimalMark::comma ? !isWellFormedLiteral(withPointMark(t.text))
                                           : !isWellFormedLiteral(t.text)) {
                errors.emplace_back(errorId::malformedNumber, t.text, real(at));
            }
            allowed = afterOperand(afterValue);
            break;
        case tokenValue:
        case tokenPercent:
        case tokenFactorial:
            allowed = afterOperand(afterValue);
            break;
        case tokenName:
            allowed = afterOperand(afterValue | kind(tokenOpen) | kind(tokenAssign));
            break;
        case tokenOpen:
            // Deeper nesting would exhaust the stack during evaluation.
            if (depth >= maxNestingDepth) {
                unexpected(t, at);
                continue;
            }
            ++depth;
            if (last && last->type == tokenName) {
                last->type = tokenFunction;
                callDepths.push_back(depth);
            }
            allowed = operandStart | kind(tokenClose);
            break;
        case tokenClose:
            if (!callDepths.empty() && callDepths.back() == depth) {
                callDepths.pop_back();
            } else if (last->type == tokenOpen) {
                // Only a call may have nothing between its brackets; the group is taken as
                // closed, so that no unclosed bracket is reported after it.
                errors.emplace_back(errorId::emptyBrackets, last->text, real(lastAt));
            }
            --depth;
            allowed = afterOperand(afterValue);
            break;
        case tokenAssign:
            // Only a plain name that begins its expression, a bracket group, an argument or
            // a previous assignment can receive a value.
            if (last->text.empty() || last->text[0] == '-' ||
                !(kindBeforeLast == -1 || kindBeforeLast == tokenOpen ||
                  kindBeforeLast == tokenComma || kindBeforeLast == tokenAssign)) {
                unexpected(t, at);
                continue;
            }
            allowed = operandStart;
            break;
        default: // tokenOperator, tokenComma
            allowed = operandStart;
            break;
        }
        kindBeforeLast = last ? last->type : -1;
        last = &t;
        lastAt = at;
    }

    // A dangling operator is reported where it stands, not where the blanks after it end.
    if (last &&
        (last->type == tokenOperator || last->type == tokenComma || last->type == tokenAssign)) {
        unexpected(*last, lastAt);
    }
    if (depth > 0) {
        errors.emplace_back(errorId::unclosedBrackets, real(depth));
    }
}

std::string withDecimalMark(const std::string &expression, decimalMark from, decimalMark to) {
    if (from == to) {
        return expression;
    }
    calculator reader(expression);
    reader.mark = from;
    reader.tokenize();
    // What each ".", "," and ";" of the expression becomes, in the order they stand: the
    // tokens hold every such character of the expression in its order (normalising changes
    // only characters outside ASCII, and only blanks are moved or dropped).
    const bool toComma = to == decimalMark::comma;
    std::string written;
    for (const token &t : reader.tokens) {
        const bool time = t.type == tokenLiteral && t.text.find(':') != std::string::npos;
        for (const char c : t.text) {
            if (c != '.' && c != ',' && c != ';') {
                continue;
            }
            if (t.type == tokenLiteral) {
                written += toComma && !time ? ',' : '.';
            } else if (t.type == tokenComma) {
                written += toComma ? ';' : ',';
            } else {
                written += c;
            }
        }
    }
    std::string converted = expression;
    std::size_t next = 0;
    for (char &c : converted) {
        if ((c == '.' || c == ',' || c == ';') && next < written.size()) {
            c = written[next++];
        }
    }
    return converted;
}

} // namespace calc
