#include "engine/calculator.h"

#include "base/ascii.h"

#include <string>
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

// Whether c extends the literal collected so far (which may begin with "-").
bool extendsLiteral(const std::string &pending, char c) {
    const std::string t = (!pending.empty() && pending[0] == '-') ? pending.substr(1) : pending;
    bool extends;
    if (t.empty())
        extends = isLiteralStart(c);
    else if (t == "0")
        extends =
            c == 'x' || c == 'X' || isDigit(c) || c == '.' || c == ':' || c == 'E' || c == 'e';
    else if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        extends = isHexDigit(c);
    else
        extends = isDigit(c) || c == '.' || c == ':' || c == 'E' || c == 'e';
    if (extends)
        return true;
    const char last = pending.empty() ? '\0' : pending.back();
    return (c == '+' || c == '-') && (last == 'e' || last == 'E');
}

bool isOneOf(int type, std::initializer_list<int> kinds) {
    for (int kind : kinds)
        if (type == kind)
            return true;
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

    auto push = [this](int type, const std::string &tokenText) {
        tokens.emplace_back(type, tokenText, 0);
    };
    // The last token that is not a blank, or null.
    auto lastNonBlank = [this]() -> const token * {
        for (auto it = tokens.rbegin(); it != tokens.rend(); ++it)
            if (it->type != tokenSpace)
                return &*it;
        return nullptr;
    };

    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];

        if (state == stateName) {
            if (isNameChar(c)) {
                pending += c;
                continue;
            }
            push(tokenName, pending);
            pending.clear();
            state = stateNone;
        }

        if (isBlank(c)) {
            // A literal being collected goes on after the blank ("1 000" is 1000).
            push(tokenSpace, std::string(1, c));
            continue;
        }

        if (state == stateLiteral) {
            if (extendsLiteral(pending, c)) {
                pending += c;
                continue;
            }
            push(tokenLiteral, pending);
            pending.clear();
            state = stateNone;
        }

        if (c == '-') {
            const token *last = lastNonBlank();
            if (last && !isOneOf(last->type, {tokenOperator, tokenOpen, tokenComma, tokenAssign})) {
                push(tokenOperator, "-");
                continue;
            }
            // A unary minus belongs to the literal, name or bracket that follows it.
            std::size_t next = i + 1;
            while (next < length && isBlank(text[next]))
                ++next;
            if (next >= length) {
                push(tokenOperator, "-");
            } else if (isLiteralStart(text[next])) {
                pending = "-";
                state = stateLiteral;
            } else if (isNameStart(text[next])) {
                pending = "-";
                state = stateName;
            } else if (text[next] == '(') {
                push(tokenOpen, "-(");
                i = next; // the blanks in between produce no tokens
            } else {
                push(tokenOperator, "-");
            }
        } else if (c == '=') {
            push(tokenAssign, "=");
        } else if (isOperatorChar(c)) {
            push(tokenOperator, std::string(1, c));
        } else if (isLiteralStart(c)) {
            pending = std::string(1, c);
            state = stateLiteral;
        } else if (isNameStart(c)) {
            pending = std::string(1, c);
            state = stateName;
        } else if (c == '(') {
            push(tokenOpen, "(");
        } else if (c == ')') {
            push(tokenClose, ")");
        } else if (c == ',') {
            push(tokenComma, ",");
        } else {
            push(tokenUnknown, std::string(1, c));
        }
    }
    if (state == stateLiteral)
        push(tokenLiteral, pending);
    else if (state == stateName)
        push(tokenName, pending);

    validate();
    tokenized = true;
}

void calculator::validate() {
    if (tokens.empty()) {
        errors.emplace_back("Empty expression", errorEmptyExpression);
        return;
    }

    const std::vector<int> operandStart = {tokenLiteral, tokenValue, tokenName, tokenOpen};
    std::vector<int> allowed = operandStart;
    int depth = 0;
    std::vector<int> callDepths; // depths of the brackets that belong to function calls
    std::size_t position = 0;
    token *last = nullptr;   // the last accepted token
    int kindBeforeLast = -1; // the kind of the accepted token before it, -1 for none

    auto afterOperand = [&](std::vector<int> kinds) {
        if (!callDepths.empty())
            kinds.push_back(tokenComma);
        if (depth >= 1)
            kinds.push_back(tokenClose);
        return kinds;
    };
    auto isAllowed = [&](int type) {
        for (int kind : allowed)
            if (kind == type)
                return true;
        return false;
    };
    auto unexpected = [&](const token &t, std::size_t at) {
        errors.emplace_back("Unexpected token", errorUnexpectedToken, t.text, real(at));
    };

    for (token &t : tokens) {
        const std::size_t at = position;
        position += t.text.size();
        if (t.type == tokenSpace)
            continue;
        if (t.type == tokenUnknown) {
            errors.emplace_back("Unknown token", errorUnknownToken, t.text, real(at));
            continue;
        }
        if (!isAllowed(t.type)) {
            unexpected(t, at);
            continue;
        }
        switch (t.type) {
        case tokenLiteral:
        case tokenValue:
            allowed = afterOperand({tokenOperator});
            break;
        case tokenName:
            allowed = afterOperand({tokenOperator, tokenOpen, tokenAssign});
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
            allowed = {tokenLiteral, tokenValue, tokenName, tokenClose, tokenOpen};
            break;
        case tokenClose:
            if (!callDepths.empty() && callDepths.back() == depth)
                callDepths.pop_back();
            --depth;
            allowed = afterOperand({tokenOperator});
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
    }

    if (last &&
        (last->type == tokenOperator || last->type == tokenComma || last->type == tokenAssign))
        unexpected(*last, position - last->text.size());
    if (depth > 0)
        errors.emplace_back("Unclosed bracket(s)", errorUnclosedBrackets, real(depth));
}

} // namespace calc
