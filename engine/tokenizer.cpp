#include "engine/calculator.h"

#include "base/ascii.h"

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
bool isLiteralStart(char c) {
    return isDigit(c) || c == '.' || c == ':';
}

// Whether c extends the literal collected so far (which may begin with "-"). Looks at no more
// than the first three characters and the last one, so a literal is read in linear time.
bool extendsLiteral(const std::string &pending, char c) {
    const std::string_view t =
        std::string_view(pending).substr(!pending.empty() && pending[0] == '-' ? 1 : 0);
    if (t.empty()) {
        return isLiteralStart(c);
    }
    if (t == "0") {
        return c == 'x' || c == 'X' || isDigit(c) || c == '.' || c == ':' || c == 'E' || c == 'e';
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

    enum { stateNone, stateLiteral, stateName } state = stateNone;
    std::string pending;
    const std::string &text = expression;
    const std::size_t length = text.size();
    tokens.reserve(tokenCountEstimate(text));

    // The kind of the last token that is not a blank, or -1.
    int lastNonBlank = -1;
    auto push = [&](int type, std::string &&tokenText) {
        tokens.emplace_back();
        token &added = tokens.back();
        added.type = type;
        added.text.swap(tokenText);
        if (type != tokenSpace) {
            lastNonBlank = type;
        }
    };
    auto pushChar = [&](int type, char c) {
        tokens.emplace_back();
        token &added = tokens.back();
        added.type = type;
        added.text.assign(1, c);
        if (type != tokenSpace) {
            lastNonBlank = type;
        }
    };

    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];

        if (state == stateName) {
            if (isNameChar(c)) {
                pending += c;
                continue;
            }
            push(tokenName, std::move(pending));
            pending.clear();
            state = stateNone;
        }

        if (isBlank(c)) {
            // A literal being collected goes on after the blank ("1 000" is 1000).
            pushChar(tokenSpace, c);
            continue;
        }

        if (state == stateLiteral) {
            if (extendsLiteral(pending, c)) {
                pending += c;
                continue;
            }
            push(tokenLiteral, std::move(pending));
            pending.clear();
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
            } else if (isLiteralStart(text[next])) {
                pending = "-";
                state = stateLiteral;
            } else if (isNameStart(text[next])) {
                pending = "-";
                state = stateName;
            } else if (text[next] == '(') {
                push(tokenOpen, std::string("-("));
                i = next; // the blanks in between produce no tokens
            } else {
                pushChar(tokenOperator, '-');
            }
        } else if (c == '=') {
            pushChar(tokenAssign, c);
        } else if (isOperatorChar(c)) {
            pushChar(tokenOperator, c);
        } else if (isLiteralStart(c)) {
            pending = std::string(1, c);
            state = stateLiteral;
        } else if (isNameStart(c)) {
            pending = std::string(1, c);
            state = stateName;
        } else if (c == '(') {
            pushChar(tokenOpen, c);
        } else if (c == ')') {
            pushChar(tokenClose, c);
        } else if (c == ',') {
            pushChar(tokenComma, c);
        } else {
            pushChar(tokenUnknown, c);
        }
    }
    if (state == stateLiteral) {
        push(tokenLiteral, std::move(pending));
    } else if (state == stateName) {
        push(tokenName, std::move(pending));
    }

    validate();
    tokenized = true;
}

void calculator::validate() {
    if (tokens.empty()) {
        errors.emplace_back(errorId::emptyExpression);
        return;
    }

    // Sets of token kinds, one bit per kind.
    using kinds = unsigned;
    auto kind = [](int type) { return kinds(1) << type; };
    const kinds operandStart =
        kind(tokenLiteral) | kind(tokenValue) | kind(tokenName) | kind(tokenOpen);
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
        position += t.text.size();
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
        case tokenValue:
            allowed = afterOperand(kind(tokenOperator));
            break;
        case tokenName:
            allowed = afterOperand(kind(tokenOperator) | kind(tokenOpen) | kind(tokenAssign));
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
            }
            --depth;
            allowed = afterOperand(kind(tokenOperator));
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

} // namespace calc
