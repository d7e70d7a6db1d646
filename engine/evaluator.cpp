#include "engine/calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace calc {

namespace {

calcError unknownErrorOccurred() {
    return calcError(errorId::unknownErrorOccurred);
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
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        return INT32_MIN;
    }
    return std::int32_t(rounded);
}

// The factorial of x for the "!" sign; a rejected x names the function as the user knows it.
real factorialSign(real x) {
    try {
        return factorial(x);
    } catch (calcError &failure) {
        failure.texts.push_back("factorial");
        throw;
    }
}

} // namespace

// x * (x - 1) * (x - 2) * ... over the terms above 1. From 171 on the product overflows, so
// it is not computed: the loop never runs more than 170 times.
real factorial(real x) {
    if (std::isnan(x)) {
        return x;
    }
    if (x < 0) {
        throw calcError(errorId::invalidArgument, x);
    }
    if (x >= 171) {
        return std::numeric_limits<real>::infinity();
    }
    // x, x - 1, x - 2, ... in that order, as long as the term stays above 1.
    real product = 1;
    for (real term = x; term > 1; term -= 1) {
        product *= term;
    }
    return product;
}

real calculator::operandValue(const token &operand) const {
    try {
        switch (operand.type) {
        case tokenValue:
            return operand.value;
        case tokenLiteral: {
            const auto literalValue = [](const std::string &text) {
                return text.find(':') != std::string::npos ? parseTime(text) : parseNumber(text);
            };
            if (mark == decimalMark::comma && operand.text.find(',') != std::string::npos) {
                return literalValue(withPointMark(operand.text));
            }
            return literalValue(operand.text);
        }
        case tokenName: {
            const bool negative = !operand.text.empty() && operand.text[0] == '-';
            const auto found =
                negative ? variables.find(operand.text.substr(1)) : variables.find(operand.text);
            if (found == variables.end()) {
                // The name as it is defined, without the minus typed before it.
                throw calcError(errorId::unknownVariable,
                                negative ? operand.text.substr(1) : operand.text);
            }
            return negative ? -found->second : found->second;
        }
        default:
            throw calcError(errorId::unexpectedTokenId, operand.text, real(operand.type));
        }
    } catch (const calcError &) {
        throw;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (...) {
        throw unknownErrorOccurred();
    }
}

// The working list of an evaluation. Entry k stands for tokens[k] until a step reduces it to a
// value; each entry links to the next one still in the list, so a reduced construct leaves
// the list by being linked past, and no entry ever moves. A bracket group or an argument is a
// stretch of that list (from its first entry up to, not including, the entry that ends it)
// and is evaluated there, so nesting costs no copies: an evaluation takes time and memory in
// proportion to the number of tokens.
class calculator::evaluation {
public:
    using index = std::uint32_t;
    static constexpr index none = ~index(0);

    // With skipBlanks, blank tokens are left out of the list, as calculate() wants them gone.
    // With an overlay the evaluation is a query: it reads names there first and writes only
    // there.
    evaluation(calculator &owner, bool skipBlanks, variableOverlay *overlay = nullptr)
        : owner(owner), tokens(owner.tokens), items(checkedSize(owner.tokens.size())),
          blanksListed(!skipBlanks), overlay(overlay) {
        const index size = index(tokens.size());
        index following = size;
        // The ")" entries still waiting for their "(", innermost first: each links to the one
        // before it through its match field, which a ")" does not otherwise use.
        index waitingClose = none;
        for (index k = size; k-- > 0;) {
            const token &t = tokens[k];
            item &entry = items[k];
            entry.type = t.type;
            entry.value = t.value;
            entry.symbol = t.text.size() == 1 ? t.text[0] : '\0';
            entry.next = following;
            if (!(skipBlanks && t.type == tokenSpace)) {
                following = k;
            }
            steps |= stepsFor(entry.type, entry.symbol);
            // Brackets pair from the right here: a ")" waits for the "(" that matches it.
            if (t.type == tokenClose) {
                entry.match = waitingClose;
                waitingClose = k;
            } else if (t.type == tokenOpen && waitingClose != none) {
                entry.match = waitingClose;
                waitingClose = items[waitingClose].match;
                items[entry.match].match = none;
            }
        }
        // A ")" that no "(" opened matches nothing either.
        while (waitingClose != none) {
            const index k = waitingClose;
            waitingClose = items[k].match;
            items[k].match = none;
        }
        first = following;
    }

    index begin() const { return first; }
    index end() const { return index(items.size()); }

    // Evaluates the stretch [from, to): the steps in order, then the value of its first entry.
    // Counts as one evaluation in progress. bracketsDone says that no bracket group is left in
    // the stretch, as after the bracket step of a stretch that encloses it.
    real evaluate(index from, index to, bool bracketsDone) {
        depthGuard guard(evaluationDepth);
        return guarded([&] {
            // Only the public steps list blanks; what they evaluate within is read without.
            if (blanksListed) {
                from = unlinkBlanks(from, to);
            }
            // A step with nothing to reduce anywhere in the list is passed over.
            if (!bracketsDone && (steps & stepBrackets)) {
                brackets(from, to, nullptr);
            }
            if (steps & stepFunctions) {
                functions(from, to, true, nullptr);
            }
            if (steps & stepPostfixes) {
                postfixes(from, to, nullptr);
            }
            if (steps & stepPowers) {
                powers(from, to, nullptr);
            }
            if (steps & stepProducts) {
                products(from, to, nullptr);
            }
            if (steps & stepSums) {
                sums(from, to, nullptr);
            }
            if (steps & stepComparisons) {
                comparisons(from, to, nullptr);
            }
            if (steps & stepBitwise) {
                bitwise(from, to, nullptr);
            }
            if (steps & stepAssignments) {
                assignments(from, to, nullptr);
            }

            if (from == to) {
                throw unknownErrorOccurred();
            }
            const int type = items[from].type;
            if (type != tokenValue && type != tokenName && type != tokenLiteral) {
                throw unknownErrorOccurred();
            }
            return operand(from);
        });
    }

    // Runs work, which raises only calcError, on behalf of calculate(): running out of memory
    // passes unchanged, so the caller can give the memory back; any other standard library
    // failure becomes "STL error occurred", anything else "Unknown error occurred".
    template <typename Work> static real guarded(Work work) {
        try {
            return work();
        } catch (const calcError &) {
            throw;
        } catch (const std::bad_alloc &) {
            throw;
        } catch (const std::exception &failure) {
            throw calcError(errorId::stlError, std::string(failure.what()));
        } catch (...) {
            throw unknownErrorOccurred();
        }
    }

    // One public reduction step over the whole list: step(cursor) reduces and keeps *cursor at
    // the construct it is working on. tokens is then rewritten to the list that is left; after
    // a failure that is the list reduced up to the failing construct and untouched from there.
    template <typename Step> bool runStep(Step step) {
        index cursor = first;
        bool found;
        try {
            found = step(&cursor);
        } catch (...) {
            writeBack(cursor);
            throw;
        }
        writeBack(end());
        return found;
    }

    // "(" tokens ")"  ->  value; "-(" negates. Brackets of function calls are left alone, so a
    // group inside an argument list is reduced before its call. Every group of the stretch,
    // from left to right; a group that is never closed ends the step.
    bool brackets(index from, index to, index *cursor) {
        bool found = false;
        index previous = none;
        for (index k = from; k != to; previous = k, k = items[k].next) {
            item &open = items[k];
            if (open.type != tokenOpen ||
                (previous != none && items[previous].type == tokenFunction)) {
                continue;
            }
            if (open.match == none) {
                break;
            }
            if (cursor) {
                *cursor = k;
            }
            const std::string &bracket = tokens[k].text;
            const bool negated = bracket.size() == 2 && bracket[0] == '-'; // "-("
            const real value = evaluate(open.next, open.match, false);
            reduce(k, negated ? -value : value, items[open.match].next);
            found = true;
        }
        return found;
    }

    // name "(" arguments ")"  ->  value, for every call of the stretch from left to right.
    bool functions(index from, index to, bool bracketsDone, index *cursor) {
        bool found = false;
        for (index k = from; k != to; k = items[k].next) {
            if (items[k].type != tokenFunction) {
                continue;
            }
            if (cursor) {
                *cursor = k;
            }
            const index open = items[k].next;
            if (open == to || items[open].type != tokenOpen || items[open].match == none) {
                throw unknownErrorOccurred();
            }
            const index close = items[open].match;

            const std::string &text = tokens[k].text;
            const bool negative = !text.empty() && text[0] == '-';
            std::string withoutMinus;
            if (negative) {
                withoutMinus = text.substr(1);
            }
            const std::string &name = negative ? withoutMinus : text;

            // The function is looked up before any argument is evaluated.
            mathFunction *function = getFunction(name);
            if (!function) {
                throw calcError(errorId::unknownFunction, name);
            }

            // Arguments end at the commas of this call; a call inside one is passed over whole.
            std::vector<real> arguments;
            if (items[open].next != close) {
                index pieceStart = items[open].next;
                for (index a = pieceStart;; a = items[a].next) {
                    if (a == close || items[a].type == tokenComma) {
                        arguments.push_back(evaluate(pieceStart, a, bracketsDone));
                        if (a == close) {
                            break;
                        }
                        pieceStart = items[a].next;
                    } else if (items[a].type == tokenOpen && items[a].match != none) {
                        a = items[a].match;
                    }
                }
            }

            const real result = overlay ? function->query(arguments, name, *overlay)
                                        : function->call(arguments, name);
            const real value = result * (negative ? -1 : 1);
            reduce(k, value, items[close].next);
            found = true;
        }
        return found;
    }

    // The operator steps combine every operator of their kind with the entry just before it
    // (L, already reduced when an operator of the same step stood there) and the one just
    // after it (R), from left to right: operators of one step group from the left.

    // L "%"  ->  L / 100, a percentage: as the right operand of "+" or "-" it is taken of the
    // left operand.  L "!"  ->  the factorial of L. Every postfix sign of the stretch, from
    // left to right, so 50%% is 0.005 and 3!! is 720.
    bool postfixes(index from, index to, index *cursor) {
        bool found = false;
        index previous = none;
        for (index k = from; k != to;) {
            const int type = items[k].type;
            if (type != tokenPercent && type != tokenFactorial) {
                previous = k;
                k = items[k].next;
                continue;
            }
            if (cursor) {
                *cursor = k;
            }
            if (previous == none) {
                throw unknownErrorOccurred();
            }
            if (type == tokenPercent) {
                k = reduce(previous, operand(previous) / 100, items[k].next);
                items[previous].percentage = true;
            } else {
                k = reduce(previous, factorialSign(operand(previous)), items[k].next);
            }
            found = true;
        }
        return found;
    }

    // L "^" R  ->  L to the power R;  L "~" R  ->  the R-th root of L.
    bool powers(index from, index to, index *cursor) {
        return operators(from, to, cursor, '^', '~', [](char symbol, real left, real right, bool) {
            const bool root = symbol == '~';
            if (right != std::floor(right)) {
                throw calcError(root ? errorId::nonIntegerRoot : errorId::nonIntegerPower, right);
            }
            const bool evenRoot = std::fmod(std::trunc(right), 2.0) == 0.0;
            if (root && left < 0 && evenRoot) {
                throw calcError(errorId::negativeRoot, left);
            }
            if (!root) {
                return std::pow(left, right);
            }
            if (left < 0) {
                return -std::pow(-left, 1 / right);
            }
            return std::pow(left, 1 / right);
        });
    }

    // L "*" R, L "/" R, L "%" R  ->  value. The operand after every operator met on the way
    // is read first, so an unknown variable there is reported before anything to its left.
    bool products(index from, index to, index *cursor) {
        bool found = false;
        index previous = none;
        for (index k = from; k != to;) {
            const item &op = items[k];
            if (op.type != tokenOperator) {
                previous = k;
                k = op.next;
                continue;
            }
            if (cursor) {
                *cursor = k;
            }
            const index following = op.next;
            if (previous == none || following == to) {
                throw unknownErrorOccurred();
            }
            const real right = operand(following);
            const char symbol = op.symbol;
            real value;
            if (symbol == '*') {
                value = operand(previous) * right;
            } else if (symbol == '/' || symbol == '%') {
                if (right == 0) {
                    throw calcError(symbol == '%' ? errorId::moduloByZero : errorId::divisionByZero,
                                    right);
                }
                const real left = operand(previous);
                value = symbol == '/' ? left / right : std::fmod(left, right);
            } else {
                previous = k;
                k = op.next;
                continue;
            }
            k = reduce(previous, value, items[following].next);
            found = true;
        }
        return found;
    }

    // L "+" R, L "-" R  ->  value; a percentage R is taken of L: 200+10% is 220.
    bool sums(index from, index to, index *cursor) {
        return operators(from, to, cursor, '+', '-',
                         [](char symbol, real left, real right, bool percentage) {
                             const real change = percentage ? left * right : right;
                             return symbol == '+' ? left + change : left - change;
                         });
    }

    // L ">" R, L "<" R  ->  1 or 0
    bool comparisons(index from, index to, index *cursor) {
        return operators(from, to, cursor, '<', '>', [](char symbol, real left, real right, bool) {
            const bool holds = symbol == '>' ? left > right : left < right;
            return holds ? real(1) : real(0);
        });
    }

    // L "|" R, L "&" R  ->  bitwise or / and of the operands as signed 32-bit integers
    bool bitwise(index from, index to, index *cursor) {
        return operators(from, to, cursor, '|', '&', [](char symbol, real left, real right, bool) {
            const std::int32_t a = toInt32(left);
            const std::int32_t b = toInt32(right);
            return real(symbol == '|' ? (a | b) : (a & b));
        });
    }

    // name "=" R  ->  name, with the variable set to R. An "=" with no entry before it is left
    // alone. The name stays in the list, so the next "=" to its right assigns to the same
    // name: in a=b=3, a is set to b and then to 3, and b is only read.
    bool assignments(index from, index to, index *cursor) {
        bool found = false;
        index previous = none;
        for (index k = from; k != to;) {
            if (items[k].type != tokenAssign || previous == none) {
                previous = k;
                k = items[k].next;
                continue;
            }
            if (cursor) {
                *cursor = k;
            }
            const index following = items[k].next;
            if (following == to) {
                throw unknownErrorOccurred();
            }
            const real value = operand(following);
            const std::string name =
                items[previous].reduced ? std::string() : tokens[previous].text;
            if (overlay) {
                (*overlay)[name] = value;
            } else {
                setVariable(name, value);
            }
            k = items[previous].next = items[following].next;
            found = true;
        }
        return found;
    }

private:
    struct item {
        real value = 0;          // meaningful for tokenValue
        index next = 0;          // the next entry in the list, or the end of the list
        index match = none;      // for an opening bracket: the closing one, when there is one
        int type = 0;            // a tokenType
        char symbol = '\0';      // the token's text when it is one character
        bool reduced = false;    // a value computed by a step, no longer its token
        bool percentage = false; // a value the percent step made, not yet combined
    };

    // The steps of evaluate(), one bit each.
    enum : unsigned {
        stepBrackets = 1u << 0,
        stepFunctions = 1u << 1,
        stepPostfixes = 1u << 2,
        stepPowers = 1u << 3,
        stepProducts = 1u << 4,
        stepSums = 1u << 5,
        stepComparisons = 1u << 6,
        stepBitwise = 1u << 7,
        stepAssignments = 1u << 8
    };

    // The step that reduces a token of this kind and one-character text, or none; a step
    // reduces only tokens it finds in the list, so without them it has nothing to do.
    static unsigned stepsFor(int type, char symbol) {
        switch (type) {
        case tokenOpen:
            return stepBrackets;
        case tokenFunction:
            return stepFunctions;
        case tokenPercent:
        case tokenFactorial:
            return stepPostfixes;
        case tokenAssign:
            return stepAssignments;
        case tokenOperator:
            switch (symbol) {
            case '^':
            case '~':
                return stepPowers;
            case '*':
            case '/':
            case '%':
                return stepProducts;
            case '+':
            case '-':
                return stepSums;
            case '<':
            case '>':
                return stepComparisons;
            case '|':
            case '&':
                return stepBitwise;
            default:
                return 0;
            }
        default:
            return 0;
        }
    }

    static std::size_t checkedSize(std::size_t size) {
        if (size >= std::size_t(none)) {
            throw std::length_error("too many tokens");
        }
        return size;
    }

    // The value of the entry at k, read as calculator::operandValue reads its token; in a
    // query a name the query wrote is read from the overlay.
    real operand(index k) const {
        const item &entry = items[k];
        if (entry.reduced) {
            return entry.value;
        }
        if (overlay && !overlay->empty() && entry.type == tokenName) {
            const std::string &text = tokens[k].text;
            const bool negative = !text.empty() && text[0] == '-';
            const auto written = negative ? overlay->find(text.substr(1)) : overlay->find(text);
            if (written != overlay->end()) {
                return negative ? -written->second : written->second;
            }
        }
        return owner.operandValue(tokens[k]);
    }

    // Links the entries of the stretch [from, to) past its blanks; returns its new start.
    index unlinkBlanks(index from, index to) {
        index start = to;
        index *link = &start;
        for (index k = from; k != to; k = items[k].next) {
            if (items[k].type == tokenSpace) {
                continue;
            }
            *link = k;
            link = &items[k].next;
        }
        *link = to;
        return start;
    }

    // The entry at k becomes value, and the list goes on at next; returns next.
    index reduce(index k, real value, index next) {
        item &entry = items[k];
        entry.type = tokenValue;
        entry.value = value;
        entry.reduced = true;
        entry.percentage = false;
        entry.next = next;
        return next;
    }

    // One pass of an operator step whose operators, first and second, read L, then R:
    // combine(symbol, L, R, whether R is a percentage) gives the value that replaces the three
    // entries, or throws.
    template <typename Combine>
    bool operators(index from, index to, index *cursor, char first, char second, Combine combine) {
        bool found = false;
        index previous = none;
        for (index k = from; k != to;) {
            const item &op = items[k];
            if (op.type != tokenOperator || (op.symbol != first && op.symbol != second)) {
                previous = k;
                k = op.next;
                continue;
            }
            if (cursor) {
                *cursor = k;
            }
            const index following = op.next;
            if (previous == none || following == to) {
                throw unknownErrorOccurred();
            }
            const real left = operand(previous);
            const real right = operand(following);
            k = reduce(previous, combine(op.symbol, left, right, items[following].percentage),
                       items[following].next);
            found = true;
        }
        return found;
    }

    // Replaces tokens by the list from its start up to stop, followed by the tokens from stop
    // on as they were.
    void writeBack(index stop) {
        std::vector<token> left;
        for (index k = first; k != end() && k < stop; k = items[k].next) {
            left.push_back(items[k].reduced ? token(tokenValue, "", items[k].value)
                                            : std::move(owner.tokens[k]));
        }
        for (index k = stop; k < end(); ++k) {
            left.push_back(std::move(owner.tokens[k]));
        }
        owner.tokens.swap(left);
    }

    calculator &owner;
    const std::vector<token> &tokens;
    std::vector<item> items;
    // Whether blank tokens are entries of the list.
    bool blanksListed;
    // Where a query reads first and writes; null for calculate().
    variableOverlay *overlay;
    // The steps that find something to reduce in the list (stepsFor its tokens).
    unsigned steps = 0;
    index first = 0;
};

bool calculator::reduceOnce(bool (evaluation::*pass)(std::uint32_t, std::uint32_t,
                                                     std::uint32_t *)) {
    evaluation list(*this, false);
    return list.runStep(
        [&](evaluation::index *cursor) { return (list.*pass)(list.begin(), list.end(), cursor); });
}

bool calculator::reduceBrackets() {
    return reduceOnce(&evaluation::brackets);
}

bool calculator::reduceFunctions() {
    evaluation list(*this, false);
    return list.runStep([&](evaluation::index *cursor) {
        return list.functions(list.begin(), list.end(), false, cursor);
    });
}

bool calculator::reducePowers() {
    return reduceOnce(&evaluation::powers);
}

bool calculator::reduceProducts() {
    return reduceOnce(&evaluation::products);
}

bool calculator::reduceSums() {
    return reduceOnce(&evaluation::sums);
}

bool calculator::reduceComparisons() {
    return reduceOnce(&evaluation::comparisons);
}

bool calculator::reduceBitwise() {
    return reduceOnce(&evaluation::bitwise);
}

bool calculator::reduceAssignments() {
    return reduceOnce(&evaluation::assignments);
}

real calculator::calculate() {
    return evaluateWith(nullptr);
}

real calculator::query() {
    variableOverlay overlay;
    return evaluateWith(&overlay);
}

real calculator::evaluateWith(variableOverlay *overlay) {
    if (!tokenized) {
        tokenize();
    }
    if (!errors.empty()) {
        throw errors.front();
    }
    return evaluation::guarded([&] {
        evaluation list(*this, true, overlay);
        return list.evaluate(list.begin(), list.end(), false);
    });
}

} // namespace calc
