#include "engine/calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

namespace calc {

namespace {

calcError unknownErrorOccurred() {
    return calcError("Unknown error occurred", errorUnknown);
}

// Counts one evaluation in progress for as long as it lives.
class depthGuard {
public:
    explicit depthGuard(int &depth) : depth(depth) { ++depth; }
    ~depthGuard() { --depth; }
    depthGuard(const depthGuard &) = delete;
    depthGuard &operator=(const depthGuard &) = delete;

private:
    int &depth;
};

// Evaluates an already checked slice of tokens in a calculator of its own.
real evaluateTokens(std::vector<token>::const_iterator first,
                    std::vector<token>::const_iterator last) {
    calculator inner;
    inner.tokens.assign(first, last);
    inner.tokenized = true;
    return inner.calculate();
}

// Rounds half away from zero to a signed 32-bit integer; out of range gives INT32_MIN.
std::int32_t toInt32(real value) {
    const real rounded = std::round(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        return INT32_MIN;
    return std::int32_t(rounded);
}

} // namespace

real calculator::calculate() {
    if (!tokenized)
        tokenize();
    if (!errors.empty())
        throw errors.front();

    depthGuard guard(evaluationDepth);
    std::vector<token> backup = tokens;
    try {
        tokens.erase(std::remove_if(tokens.begin(), tokens.end(),
                                    [](const token &t) { return t.type == tokenSpace; }),
                     tokens.end());

        // Highest precedence first; each step runs until it finds nothing more.
        while (reduceBrackets()) {
        }
        while (reduceFunctions()) {
        }
        while (reducePowers()) {
        }
        while (reduceProducts()) {
        }
        while (reduceSums()) {
        }
        while (reduceComparisons()) {
        }
        while (reduceBitwise()) {
        }
        while (reduceAssignments()) {
        }

        if (tokens.empty())
            throw unknownErrorOccurred();
        const token &first = tokens.front();
        if (first.type != tokenValue && first.type != tokenName && first.type != tokenLiteral)
            throw unknownErrorOccurred();
        const real result = operandValue(first);
        tokens.swap(backup);
        return result;
    } catch (const calcError &) {
        tokens.swap(backup);
        throw;
    } catch (const std::exception &failure) {
        tokens.swap(backup);
        throw calcError("STL error occurred", errorUnknown, std::string(failure.what()));
    } catch (...) {
        tokens.swap(backup);
        throw unknownErrorOccurred();
    }
}

real calculator::operandValue(const token &operand) const {
    try {
        switch (operand.type) {
        case tokenValue:
            return operand.value;
        case tokenLiteral:
            if (operand.text.find(':') != std::string::npos)
                return parseTime(operand.text);
            return parseNumber(operand.text);
        case tokenName: {
            const bool negative = !operand.text.empty() && operand.text[0] == '-';
            const auto found = variables.find(negative ? operand.text.substr(1) : operand.text);
            if (found == variables.end())
                throw calcError("Unknown variable", errorUnknownName, operand.text);
            return negative ? -found->second : found->second;
        }
        default:
            throw calcError("Unexpected token id", errorUnexpectedToken, operand.text,
                            real(operand.type));
        }
    } catch (const calcError &) {
        throw;
    } catch (...) {
        throw unknownErrorOccurred();
    }
}

// "(" tokens ")"  ->  value; "-(" negates. Brackets of function calls are left alone.
bool calculator::reduceBrackets() {
    int depth = 0;
    bool call = false;
    std::size_t open = 0;
    std::size_t close = 0;
    bool found = false;
    for (std::size_t i = 0; i < tokens.size() && !found; ++i) {
        const int type = tokens[i].type;
        if (type == tokenOpen) {
            if (depth > 0) {
                ++depth;
            } else if (i > 0 && tokens[i - 1].type == tokenFunction) {
                call = true;
            } else {
                open = i;
                depth = 1;
                call = false;
            }
        } else if (type == tokenClose && !call && depth > 0) {
            if (--depth == 0) {
                close = i;
                found = true;
            }
        }
    }
    if (!found)
        return false;

    real value = evaluateTokens(tokens.begin() + std::ptrdiff_t(open) + 1,
                                tokens.begin() + std::ptrdiff_t(close));
    if (tokens[open].text == "-(")
        value = -value;
    tokens[open] = token(tokenValue, "", value);
    tokens.erase(tokens.begin() + std::ptrdiff_t(open) + 1,
                 tokens.begin() + std::ptrdiff_t(close) + 1);
    return true;
}

// name "(" arguments ")"  ->  value
bool calculator::reduceFunctions() {
    std::size_t at = 0;
    while (at < tokens.size() && tokens[at].type != tokenFunction)
        ++at;
    if (at == tokens.size())
        return false;
    const std::size_t open = at + 1;
    if (open >= tokens.size() || tokens[open].type != tokenOpen)
        throw unknownErrorOccurred();
    std::size_t close = open + 1;
    for (int level = 1; close < tokens.size(); ++close) {
        if (tokens[close].type == tokenOpen)
            ++level;
        else if (tokens[close].type == tokenClose && --level == 0)
            break;
    }
    if (close >= tokens.size())
        throw unknownErrorOccurred();

    const std::string &text = tokens[at].text;
    const bool negative = !text.empty() && text[0] == '-';
    const std::string name = negative ? text.substr(1) : text;

    // The function is looked up before any argument is evaluated.
    mathFunction *function = getFunction(name);
    if (!function)
        throw calcError("Unknown function", errorUnknownName, name);

    std::vector<real> arguments;
    if (close > open + 1) {
        std::size_t pieceStart = open + 1;
        int level = 0;
        for (std::size_t i = open + 1; i <= close; ++i) {
            const int type = tokens[i].type;
            if (i == close || (type == tokenComma && level == 0)) {
                arguments.push_back(evaluateTokens(tokens.begin() + std::ptrdiff_t(pieceStart),
                                                   tokens.begin() + std::ptrdiff_t(i)));
                pieceStart = i + 1;
            } else if (type == tokenOpen) {
                ++level;
            } else if (type == tokenClose) {
                --level;
            }
        }
    }

    const real value = function->call(arguments, name) * (negative ? -1 : 1);
    tokens[at] = token(tokenValue, "", value);
    tokens.erase(tokens.begin() + std::ptrdiff_t(open), tokens.begin() + std::ptrdiff_t(close) + 1);
    return true;
}

namespace {

// Position of the first operator token whose text is one of the given characters.
std::size_t findOperator(const std::vector<token> &tokens, const char *operators) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const token &t = tokens[i];
        if (t.type == tokenOperator && t.text.size() == 1 &&
            std::string(operators).find(t.text[0]) != std::string::npos)
            return i;
    }
    return tokens.size();
}

// L op R  ->  value: three tokens become one.
void replaceBinary(std::vector<token> &tokens, std::size_t op, real value) {
    tokens[op - 1] = token(tokenValue, "", value);
    tokens.erase(tokens.begin() + std::ptrdiff_t(op), tokens.begin() + std::ptrdiff_t(op) + 2);
}

void requireOperands(const std::vector<token> &tokens, std::size_t op) {
    if (op == 0 || op + 1 >= tokens.size())
        throw unknownErrorOccurred();
}

} // namespace

// L "^" R  ->  L to the power R;  L "~" R  ->  the R-th root of L.
bool calculator::reducePowers() {
    const std::size_t op = findOperator(tokens, "^~");
    if (op == tokens.size())
        return false;
    requireOperands(tokens, op);
    const real left = operandValue(tokens[op - 1]);
    const real right = operandValue(tokens[op + 1]);
    if (right != std::floor(right))
        throw calcError("Non integer root", errorMath, right);
    const bool root = tokens[op].text == "~";
    const bool evenRoot = std::fmod(std::trunc(right), 2.0) == 0.0;
    if (root && left < 0 && evenRoot)
        throw calcError("Root of a negative value", errorMath, left);

    real value;
    if (!root)
        value = std::pow(left, right);
    else if (left < 0)
        value = -std::pow(-left, 1 / right);
    else
        value = std::pow(left, 1 / right);
    replaceBinary(tokens, op, value);
    return true;
}

// L "*" R, L "/" R, L "%" R  ->  value. The operand after every operator met on the way is
// read first, so an unknown variable there is reported before anything to its left.
bool calculator::reduceProducts() {
    for (std::size_t op = 0; op < tokens.size(); ++op) {
        if (tokens[op].type != tokenOperator)
            continue;
        requireOperands(tokens, op);
        const real right = operandValue(tokens[op + 1]);
        const std::string &symbol = tokens[op].text;
        real value;
        if (symbol == "*") {
            value = operandValue(tokens[op - 1]) * right;
        } else if (symbol == "/" || symbol == "%") {
            if (right == 0)
                throw calcError(symbol == "%" ? "Modulo by 0" : "Division by 0", errorMath, right);
            const real left = operandValue(tokens[op - 1]);
            value = symbol == "/" ? left / right : std::fmod(left, right);
        } else {
            continue;
        }
        replaceBinary(tokens, op, value);
        return true;
    }
    return false;
}

// L "+" R, L "-" R  ->  value
bool calculator::reduceSums() {
    const std::size_t op = findOperator(tokens, "+-");
    if (op == tokens.size())
        return false;
    requireOperands(tokens, op);
    const real left = operandValue(tokens[op - 1]);
    const real right = operandValue(tokens[op + 1]);
    replaceBinary(tokens, op, tokens[op].text == "+" ? left + right : left - right);
    return true;
}

// L ">" R, L "<" R  ->  1 or 0
bool calculator::reduceComparisons() {
    const std::size_t op = findOperator(tokens, "<>");
    if (op == tokens.size())
        return false;
    requireOperands(tokens, op);
    const real left = operandValue(tokens[op - 1]);
    const real right = operandValue(tokens[op + 1]);
    const bool holds = tokens[op].text == ">" ? left > right : left < right;
    replaceBinary(tokens, op, holds ? 1 : 0);
    return true;
}

// L "|" R, L "&" R  ->  bitwise or / and of the operands as signed 32-bit integers
bool calculator::reduceBitwise() {
    const std::size_t op = findOperator(tokens, "|&");
    if (op == tokens.size())
        return false;
    requireOperands(tokens, op);
    const std::int32_t left = toInt32(operandValue(tokens[op - 1]));
    const std::int32_t right = toInt32(operandValue(tokens[op + 1]));
    replaceBinary(tokens, op, real(tokens[op].text == "|" ? (left | right) : (left & right)));
    return true;
}

// name "=" R  ->  name, with the variable set to R
bool calculator::reduceAssignments() {
    std::size_t op = 1;
    while (op < tokens.size() && tokens[op].type != tokenAssign)
        ++op;
    if (op >= tokens.size())
        return false;
    if (op + 1 >= tokens.size())
        throw unknownErrorOccurred();
    const real value = operandValue(tokens[op + 1]);
    setVariable(tokens[op - 1].text, value);
    tokens.erase(tokens.begin() + std::ptrdiff_t(op), tokens.begin() + std::ptrdiff_t(op) + 2);
    return true;
}

} // namespace calc
