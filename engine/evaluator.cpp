#include "engine/calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

    std::vector<token> backup = tokens;
    try {
        const real result = evaluate();
        tokens.swap(backup);
        return result;
    } catch (...) {
        tokens.swap(backup);
        throw;
    }
}

real calculator::evaluate() {
    depthGuard guard(evaluationDepth);
    try {
        tokens.erase(std::remove_if(tokens.begin(), tokens.end(),
                                    [](const token &t) { return t.type == tokenSpace; }),
                     tokens.end());

        // Highest precedence first. Each step reduces every construct it handles in its one
        // pass, so a second pass would find nothing.
        reduceBrackets();
        reduceFunctions();
        reducePowers();
        reduceProducts();
        reduceSums();
        reduceComparisons();
        reduceBitwise();
        reduceAssignments();

        if (tokens.empty())
            throw unknownErrorOccurred();
        const token &first = tokens.front();
        if (first.type != tokenValue && first.type != tokenName && first.type != tokenLiteral)
            throw unknownErrorOccurred();
        return operandValue(first);
    } catch (const calcError &) {
        throw;
    } catch (const std::exception &failure) {
        throw calcError("STL error occurred", errorUnknown, std::string(failure.what()));
    } catch (...) {
        throw unknownErrorOccurred();
    }
}

real calculator::evaluateTokens(std::vector<token>::const_iterator first,
                                std::vector<token>::const_iterator last) {
    calculator inner;
    inner.tokens.assign(first, last);
    inner.tokenized = true;
    return inner.evaluate();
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

namespace {

// Rewrites a token list in place in one left-to-right pass. The tokens before `write` are the
// reduced list so far, the tokens from `read` on are not visited yet, and the ones between
// are spent. Leaving the scope closes that gap, so the list always reads as the reduced part
// followed by the untouched rest; after a failure it is exactly the list the step left behind
// when it reduced the constructs before the failing one one at a time.
class compaction {
public:
    std::vector<token> &tokens;
    std::size_t read = 0;
    std::size_t write = 0;

    explicit compaction(std::vector<token> &tokens) : tokens(tokens) {}
    ~compaction() {
        tokens.erase(tokens.begin() + std::ptrdiff_t(write), tokens.begin() + std::ptrdiff_t(read));
    }
    compaction(const compaction &) = delete;
    compaction &operator=(const compaction &) = delete;

    bool done() const { return read == tokens.size(); }
    token &next() { return tokens[read]; }
    // The token before next() in the reduced list, if any.
    bool hasPrevious() const { return write > 0; }
    token &previous() { return tokens[write - 1]; }
    // Whether next() has a token after it.
    bool hasFollowing() const { return read + 1 < tokens.size(); }
    token &following() { return tokens[read + 1]; }

    // next() goes to the reduced list unchanged.
    void keep() {
        if (write != read)
            tokens[write] = std::move(tokens[read]);
        ++write;
        ++read;
    }
    // The unvisited tokens up to but not including end become one value.
    void replaceUpTo(std::size_t end, real value) {
        tokens[write++] = token(tokenValue, "", value);
        read = end;
    }
    // previous(), next() and following() become one value.
    void replaceBinary(real value) {
        previous() = token(tokenValue, "", value);
        read += 2;
    }
};

// Position of the bracket that closes the one at open, or the list's size when none does.
std::size_t matchingClose(const std::vector<token> &tokens, std::size_t open) {
    int level = 1;
    for (std::size_t i = open + 1; i < tokens.size(); ++i) {
        if (tokens[i].type == tokenOpen)
            ++level;
        else if (tokens[i].type == tokenClose && --level == 0)
            return i;
    }
    return tokens.size();
}

bool isOperator(const token &t, const char *operators) {
    return t.type == tokenOperator && t.text.size() == 1 && t.text[0] != '\0' &&
           std::strchr(operators, t.text[0]) != nullptr;
}

} // namespace

// "(" tokens ")"  ->  value; "-(" negates. Brackets of function calls are left alone, so a
// group inside an argument list is reduced before its call. All groups of the list are
// reduced in one pass, from left to right.
bool calculator::reduceBrackets() {
    compaction list(tokens);
    bool found = false;
    while (!list.done()) {
        const token &open = list.next();
        if (open.type != tokenOpen ||
            (list.hasPrevious() && list.previous().type == tokenFunction)) {
            list.keep();
            continue;
        }
        const std::size_t close = matchingClose(tokens, list.read);
        if (close == tokens.size())
            break; // never closed: nothing more to reduce; the rest stays as it is
        real value = evaluateTokens(tokens.begin() + std::ptrdiff_t(list.read) + 1,
                                    tokens.begin() + std::ptrdiff_t(close));
        if (open.text == "-(")
            value = -value;
        list.replaceUpTo(close + 1, value);
        found = true;
    }
    return found;
}

// name "(" arguments ")"  ->  value, for every call of the list from left to right.
bool calculator::reduceFunctions() {
    compaction list(tokens);
    bool found = false;
    while (!list.done()) {
        if (list.next().type != tokenFunction) {
            list.keep();
            continue;
        }
        const std::size_t at = list.read;
        const std::size_t open = at + 1;
        if (open >= tokens.size() || tokens[open].type != tokenOpen)
            throw unknownErrorOccurred();
        const std::size_t close = matchingClose(tokens, open);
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
        list.replaceUpTo(close + 1, value);
        found = true;
    }
    return found;
}

// The operator steps below combine every operator of their kind with the operand token just
// before it (L, already reduced when an operator of the same step stood there) and the one
// just after it (R), in one pass from left to right: operators of one step group from the left.

namespace {

// One pass of an operator step whose operators read L, then R: combine(symbol, L, R) gives
// the value that replaces the three tokens, or throws. True when any operator was found.
template <typename Combine>
bool reduceOperators(const calculator &calc, std::vector<token> &tokens, const char *operators,
                     Combine combine) {
    compaction list(tokens);
    bool found = false;
    while (!list.done()) {
        const token &op = list.next();
        if (!isOperator(op, operators)) {
            list.keep();
            continue;
        }
        if (!list.hasPrevious() || !list.hasFollowing())
            throw unknownErrorOccurred();
        const real left = calc.operandValue(list.previous());
        const real right = calc.operandValue(list.following());
        const real value = combine(op.text[0], left, right);
        list.replaceBinary(value);
        found = true;
    }
    return found;
}

} // namespace

// L "^" R  ->  L to the power R;  L "~" R  ->  the R-th root of L.
bool calculator::reducePowers() {
    return reduceOperators(*this, tokens, "^~", [](char symbol, real left, real right) {
        if (right != std::floor(right))
            throw calcError("Non integer root", errorMath, right);
        const bool root = symbol == '~';
        const bool evenRoot = std::fmod(std::trunc(right), 2.0) == 0.0;
        if (root && left < 0 && evenRoot)
            throw calcError("Root of a negative value", errorMath, left);
        if (!root)
            return std::pow(left, right);
        if (left < 0)
            return -std::pow(-left, 1 / right);
        return std::pow(left, 1 / right);
    });
}

// L "*" R, L "/" R, L "%" R  ->  value. The operand after every operator met on the way is
// read first, so an unknown variable there is reported before anything to its left.
bool calculator::reduceProducts() {
    compaction list(tokens);
    bool found = false;
    while (!list.done()) {
        const token &op = list.next();
        if (op.type != tokenOperator) {
            list.keep();
            continue;
        }
        if (!list.hasPrevious() || !list.hasFollowing())
            throw unknownErrorOccurred();
        const real right = operandValue(list.following());
        const std::string &symbol = op.text;
        real value;
        if (symbol == "*") {
            value = operandValue(list.previous()) * right;
        } else if (symbol == "/" || symbol == "%") {
            if (right == 0)
                throw calcError(symbol == "%" ? "Modulo by 0" : "Division by 0", errorMath, right);
            const real left = operandValue(list.previous());
            value = symbol == "/" ? left / right : std::fmod(left, right);
        } else {
            list.keep();
            continue;
        }
        list.replaceBinary(value);
        found = true;
    }
    return found;
}

// L "+" R, L "-" R  ->  value
bool calculator::reduceSums() {
    return reduceOperators(*this, tokens, "+-", [](char symbol, real left, real right) {
        return symbol == '+' ? left + right : left - right;
    });
}

// L ">" R, L "<" R  ->  1 or 0
bool calculator::reduceComparisons() {
    return reduceOperators(*this, tokens, "<>", [](char symbol, real left, real right) {
        const bool holds = symbol == '>' ? left > right : left < right;
        return holds ? real(1) : real(0);
    });
}

// L "|" R, L "&" R  ->  bitwise or / and of the operands as signed 32-bit integers
bool calculator::reduceBitwise() {
    return reduceOperators(*this, tokens, "|&", [](char symbol, real left, real right) {
        const std::int32_t a = toInt32(left);
        const std::int32_t b = toInt32(right);
        return real(symbol == '|' ? (a | b) : (a & b));
    });
}

// name "=" R  ->  name, with the variable set to R. An "=" with no token before it is left
// alone. The name stays in the list, so the next "=" to its right assigns to the same name:
// in a=b=3, a is set to b and then to 3, and b is only read.
bool calculator::reduceAssignments() {
    compaction list(tokens);
    bool found = false;
    while (!list.done()) {
        if (list.next().type != tokenAssign || !list.hasPrevious()) {
            list.keep();
            continue;
        }
        if (!list.hasFollowing())
            throw unknownErrorOccurred();
        const real value = operandValue(list.following());
        setVariable(list.previous().text, value);
        list.read += 2;
        found = true;
    }
    return found;
}

} // namespace calc
