/*
 * Feeds the calculator very long and very deeply nested text and checks that it ends in a value or
 * a calcError. The inputs are built by filling a given length with whole pieces, and the expected
 * positions and values follow from that length and from calc::maxNestingDepth. Functions and
 * variables go into shared tables, which the fixture empties around each test, so a test registers
 * what it needs itself.
 */
#include "tests/engine/enginesupport.h"

#include <cmath>
#include <string>

using calc::calculator;

namespace {

// Inputs up to the input line's 32,767 characters, of any shape, either evaluate or fail
// with a calcError; none exhausts the stack.
class depth : public engineTest {};

constexpr std::size_t inputLimit = 32767;

// Appends whole pieces while they fit, so the result may be shorter than length: "-(" with 32767
// gives 32766 characters. An empty piece would loop forever.
std::string repeat(const std::string &piece, std::size_t length) {
    std::string text;
    while (text.size() + piece.size() <= length) {
        text += piece;
    }
    return text;
}

// Offsets count from 0, so the first bracket beyond the limit is at maxNestingDepth. With two
// characters a level, "-(" starts at twice that, and the bracket of "f(" is one further. f isn't
// registered here, so the nesting error has to come before the function lookup.
TEST_F(depth, deepNestingIsRefusedAtTheFirstBracketBeyondTheLimit) {
    const std::size_t half = inputLimit / 2;
    const struct {
        const char *name;
        std::string expression;
        std::size_t position;
        const char *bracket;
    } rows[] = {
        {"brackets", std::string(half, '(') + "1" + std::string(half, ')'),
         std::size_t(calc::maxNestingDepth), "("},
        {"negated brackets", repeat("-(", inputLimit), 2 * std::size_t(calc::maxNestingDepth),
         "-("},
        {"unclosed brackets", std::string(inputLimit, '('), std::size_t(calc::maxNestingDepth),
         "("},
        {"nested calls", repeat("f(", inputLimit - 1) + "1",
         2 * std::size_t(calc::maxNestingDepth) + 1, "("},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const calc::calcError failure = errorOf(row.expression);
        expectError(failure, {"Unexpected token", 2, {row.bracket}, {calc::real(row.position)}});
    }
}

TEST_F(depth, nestingAtTheLimitEvaluates) {
    calculator::setFunction("f",
                            new calc::cppMathFunction([](calc::real x) { return x + 1; }, true));
    const int limit = calc::maxNestingDepth;
    calculator calculator;
    EXPECT_EQ(calculator.calculate(std::string(limit, '(') + "1" + std::string(limit, ')')), 1);
    // An even number of minus signs cancels out; the expected 1 relies on maxNestingDepth being
    // even.
    EXPECT_EQ(calculator.calculate(repeat("-(", 2 * limit) + "1" + std::string(limit, ')')), 1);
    EXPECT_EQ(calculator.calculate(repeat("f(", 2 * limit) + "0" + std::string(limit, ')')), limit);
}

TEST_F(depth, longFlatInputsEvaluate) {
    calculator::setVariable("x", 1);
    // Dividing by the length of a piece gives the number of terms: "+(x)" fits 32766/4 = 8191
    // times, and x is 1. A literal too large for real becomes infinity and not an error.
    const struct {
        const char *name;
        std::string expression;
        calc::real value;
    } rows[] = {
        {"long sum", "0" + repeat("+1", inputLimit - 1), calc::real((inputLimit - 1) / 2)},
        {"long product", "1" + repeat("*1", inputLimit - 1), 1},
        {"long power chain", "1" + repeat("^1", inputLimit - 1), 1},
        {"many groups", "0" + repeat("+(x)", inputLimit - 1), calc::real((inputLimit - 1) / 4)},
        {"long literal", repeat("1", inputLimit), calc::real(INFINITY)},
        {"blanks", repeat(" ", inputLimit - 1) + "7", 7},
        {"assignment chain", "y" + repeat("=x", inputLimit - 1), 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        calculator calculator;
        EXPECT_EQ(calculator.calculate(row.expression), row.value);
    }
}

// Far beyond the input line: a literal or a name of millions of characters is read in time
// proportional to its length (collecting it once copied it for every character).
TEST_F(depth, hugeLiteralsAndNamesAreReadWhole) {
    const std::size_t huge = 4 * 1024 * 1024;
    const struct {
        const char *name;
        std::string expression;
        calc::real value;
    } rows[] = {
        {"decimal", std::string(huge, '7'), calc::real(INFINITY)},
        {"negative decimal", "-" + std::string(huge, '9'), -calc::real(INFINITY)},
        {"in a comparison", "2>" + std::string(huge, '3'), 0},
        {"split by blanks", std::string(huge / 2, '5') + " " + std::string(huge / 2, '5'),
         calc::real(INFINITY)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        calculator calculator;
        EXPECT_EQ(calculator.calculate(row.expression), row.value);
    }
    // The error has to quote the name in full, at 4,194,304 characters.
    const std::string name(huge, 'n');
    expectError(errorOf(name + "+1"), {"Unknown variable", 7, {name}, {}});
}

TEST_F(depth, longMalformedInputsFail) {
    const std::string rows[] = {
        repeat("-", inputLimit),   repeat("$", inputLimit),        repeat(")", inputLimit),
        repeat(",", inputLimit),   repeat("=", inputLimit),        repeat("1+", inputLimit),
        repeat("f(,", inputLimit), repeat("x ", inputLimit) + "(",
    };
    for (const std::string &expression : rows) {
        // Eight characters are enough to tell the rows apart; the full text would flood a failure
        // message.
        SCOPED_TRACE(expression.substr(0, 8));
        calculator calculator(expression);
        EXPECT_THROW(calculator.calculate(), calc::calcError);
    }
}

} // namespace
