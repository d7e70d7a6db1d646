/*
 * Pins what the calculator computes: precedence, literals, errors, variables, functions and the
 * order of side effects. Expressions go through calculate(), which reduces a list of tokens step
 * by step, from brackets and functions through the operators to assignments; the last tests call
 * those steps directly after tokenize(). Variables and functions are shared between calculators,
 * so a value assigned in one calculation is seen by the next, and tests that depend on a starting
 * value set it first.
 */
#include "tests/engine/enginesupport.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using calc::calculator;
using calc::real;

namespace {

class evaluator : public engineTest {};

// The bitwise signs share one level, so 5|2&3 is (5|2)&3 = 7&3 = 3. Their operands are rounded
// first, halves away from zero, which turns -2.5|0 into -3.
struct valueCase {
    const char *expression;
    real value;
};

// Operators of one level group from the left: 2^3^2 is (2^3)^2 = 64. A leading minus belongs to
// the number, so -2^2 is 4. After + or - a per cent takes its share of the whole sum to its left,
// so 100+200+10% is 300+30, but in 200+10%*2 it is a plain hundredth: 200+0.2. The factorial
// multiplies down while the factor is above 1: 3.5! is 3.5*2.5*1.5 = 13.125, and 0.1! is 1, which
// makes 200+10%! equal 201.
const valueCase valueCases[] = {
    // precedence and left grouping
    {"2+3*4", 14},
    {"(2+3)*4", 20},
    {"10-2-3", 5},
    {"8/2/2", 2},
    {"2*3%4", 2},
    {"2^3^2", 64},
    {"2^-1", 0.5},
    {"-2^2", 4},
    {"-(2^2)", -4},
    {"1+2>2", 1},
    {"3>2>1", 0},
    {"2<1", 0},
    {"1|2&3", 3},
    {"1+2*3^2", 19},
    {"2*3^2", 18},
    {"(1+2)-(3+4)", -4},
    {"-(-(3))", 3},
    // roots
    {"27~3", 3},
    {"-8~3", -2},
    {"16~4", 2},
    {"4~1", 4},
    // remainder and division
    {"5%3", 2},
    {"-5%3", -2},
    {"5%-3", 2},
    {"5.5%2", 1.5},
    {"7/2", 3.5},
    // bitwise on rounded 32-bit integers
    {"2.5|0", 3},
    {"-2.5|0", -3},
    {"6&3", 2},
    {"4294967296|0", -2147483648.0},
    {"-1&255", 255},
    // literals of every kind
    {"0x1F+017", 46},
    {"0X1F", 31},
    {"1:30", 5400},
    {"-1:30", -5400},
    {"1 000", 1000},
    {"1e3", 1000},
    {"2E+3", 2000},
    {"2e+1", 20},
    {"1.5E-1", 0.15},
    {"0xFE-1", 253},
    {"0xfe + 1", 255},
    {"0x1E+1", 31},
    {"0XAE-0x1", 173},
    {"0xe-0xE", 0},
    {"-0xE+1", -13},
    {"0xfe*2", 508},
    {".5+5.", 5.5},
    {"5 * -3", -15},
    {"2 -3", -1},
    // blanks anywhere
    {"  7 ", 7},
    {"( 1 + 2 ) * 3", 9},
    // out of range values are not errors
    {"10^400>1", 1},
    // long runs of one level group from the left, across all levels at once
    {"2*3/4%5*6", 9},
    {"1-2+3-4+5", 3},
    {"100/10/5*2", 4},
    {"2^2^3~2", 8},
    {"1<2>0", 1},
    {"5|2&3", 3},
    {"6&3|8", 10},
    {"1+2*3-4/2+2^3*2", 21},
    // minus on groups and between groups
    {"-(1+2)^2", 9},
    {"-(2)*-(3)-(-(1))", 7},
    {"8-(2)-(3)-(1)", 2},
    {"(1)+(2)*(3)^(2)", 19},
    // binary literals
    {"0b1010", 10},
    {"0B11+1", 4},
    {"-0b101", -5},
    {"0b1 0000", 16},
    // per cent: of the left operand after "+" and "-", else a hundredth
    {"12.5%", 0.125},
    {"200+10%", 220},
    {"200-10%", 180},
    {"100+200+10%", 330},
    {"200+-10%", 180},
    {"2*50%", 1},
    {"50%*2", 1},
    {"200+10%*2", 200.2},
    {"10%+5", 5.1},
    {"50%%", 0.005},
    {"(200+10%)*2", 440},
    {"200+(10%)", 200.1},
    {"-10%", -0.1},
    {"5%3", 2},
    {"5%-3", 2},
    {"5 % - 3", 2},
    // the signs people type and paste, and grouped numbers
    {"6\u00d72\u00f73\u22121", 3},
    {"\u22125+1", -4},
    {"2\u2212\u22123", 5},
    {"1\u00a0000\u202f000", 1000000},
    {"1\u2009000.5", 1000.5},
    {"-1\u2009234", -1234},
    {"0x1\u200986a0", 100000},
    // the factorial sign binds tighter than every operator, and to the left
    {"5!", 120},
    {"(2+1)!", 6},
    {"3!^2", 36},
    {"2^3!", 64},
    {"1+3!*2", 13},
    {"3!-1", 5},
    {"3!!", 720},
    {"0!", 1},
    {"3.5!", 13.125},
    {"2!%", 0.02},
    {"200+10%!", 201},
    {"(3!+1)*2", 14},
    {"-(3!)", -6},
    {"20!", 2432902008176640000.0},
    {"171!", HUGE_VAL},
};

TEST_F(evaluator, computesValues) {
    for (const valueCase &row : valueCases) {
        SCOPED_TRACE(row.expression);
        calculator calculator;
        // Allows a few units in the last place, because results such as 0.15 or 200.2 have no
        // exact binary form; equal infinities still pass, as 171! needs.
        EXPECT_DOUBLE_EQ(calculator.calculate(row.expression), row.value);
    }
}

struct errorCase {
    const char *name;
    const char *expression;
    expectedError error;
};

const errorCase errorCases[] = {
    {"division by zero", "7/0", {"Division by 0", 5, {}, {0}}},
    {"modulo by zero", "7%0", {"Modulo by 0", 5, {}, {0}}},
    {"non integer power", "2^0.5", {"Non integer power", 5, {}, {0.5}}},
    {"non integer root", "8~1.5", {"Non integer root", 5, {}, {1.5}}},
    {"even root of a negative value", "-16~4", {"Root of a negative value", 5, {}, {-16}}},
    {"unknown variable", "y+1", {"Unknown variable", 7, {"y"}, {}}},
    {"unknown negated variable, named without its minus", "-y", {"Unknown variable", 7, {"y"}, {}}},
    {"unknown variable after a minus sign", "\u2212y", {"Unknown variable", 7, {"y"}, {}}},
    {"right operand of a sum read first", "a+b*c", {"Unknown variable", 7, {"b"}, {}}},
    {"unknown function", "nofunc(1)", {"Unknown function", 7, {"nofunc"}, {}}},
    {"unknown negated function", "-nofunc(1)", {"Unknown function", 7, {"nofunc"}, {}}},
    {"function looked up before its arguments",
     "nofunc(y)",
     {"Unknown function", 7, {"nofunc"}, {}}},
    {"chained assignment reads the middle name", "a=b=3", {"Unknown variable", 7, {"b"}, {}}},
    // the first failure along a run of one level wins, and nothing to its right is read
    {"division by zero before an unknown operand", "1/2/0/y", {"Division by 0", 5, {}, {0}}},
    {"unknown left operand before division by zero", "y*0%0", {"Unknown variable", 7, {"y"}, {}}},
    {"right operand of a sum read before a later division",
     "1+2*y+3/0",
     {"Unknown variable", 7, {"y"}, {}}},
    {"division by zero after sums and products", "1+2*3+4/0", {"Division by 0", 5, {}, {0}}},
    {"modulo by zero before a later product", "5%0*y", {"Modulo by 0", 5, {}, {0}}},
    {"bad power after a good one", "2^3^0.5^y", {"Non integer power", 5, {}, {0.5}}},
    {"bad power after a good root", "2^2~2^0.5", {"Non integer power", 5, {}, {0.5}}},
    {"bad root after a good power", "2^2~0.5", {"Non integer root", 5, {}, {0.5}}},
    {"a percentage as an exponent", "2^50%", {"Non integer power", 5, {}, {0.5}}},
    {"unknown operand of a later comparison", "1<2>y", {"Unknown variable", 7, {"y"}, {}}},
    {"first of two failing groups", "(1/0)+(y)", {"Division by 0", 5, {}, {0}}},
    {"first of two unknown functions", "(1)+f(y)+g(1)", {"Unknown function", 7, {"f"}, {}}},
    {"only blanks", "   ", {"Empty expression", 8, {}, {}}},
    {"empty brackets", "()", {"Empty brackets", 2, {"("}, {0}}},
    // The minus belongs to the number, as in -2^2: -3! is the factorial of -3.
    {"factorial of a negative number", "-3!", {"Invalid argument!", 6, {"factorial"}, {-3}}},
    {"factorial of a negated group", "-(1)!", {"Invalid argument!", 6, {"factorial"}, {-1}}},
    {"empty", "", {"Empty expression", 8, {}, {}}},
};

TEST_F(evaluator, raisesEvaluationErrors) {
    for (const errorCase &row : errorCases) {
        SCOPED_TRACE(row.name);
        expectError(errorOf(row.expression), row.error);
    }
}

TEST_F(evaluator, readsVariablesAndAssigns) {
    calculator calculator;
    calculator::setVariable("x", 4);
    EXPECT_EQ(calculator.calculate("-x"), -4);
    EXPECT_EQ(calculator.calculate("x=2+3"), 5);
    EXPECT_EQ(calculator::getVariables().at("x"), 5);

    // calculate() without text runs the stored expression again, and x keeps the result: 5+1 = 6,
    // then 6+1 = 7.
    calculator.setExpression("x=x+1");
    EXPECT_EQ(calculator.calculate(), 6);
    EXPECT_EQ(calculator.calculate(), 7);

    // a=b=3 sets a to b, then to 3, and leaves b alone.
    calculator::setVariable("b", 9);
    EXPECT_EQ(calculator.calculate("a=b=3"), 3);
    EXPECT_EQ(calculator::getVariables().at("a"), 3);
    EXPECT_EQ(calculator::getVariables().at("b"), 9);

    // The bracketed assignment has a value of its own, 2, which the product then uses.
    EXPECT_EQ(calculator.calculate("y=(z=2)*3"), 6);
    EXPECT_EQ(calculator::getVariables().at("z"), 2);

    // A name used as variable and as function at once.
    calculator::setFunction(
        "sq", new calc::preDefinedMathFunction(
                  [](const std::vector<real> &a) { return a.at(0) * a.at(0); }, true));
    calculator::setVariable("sq", 10);
    // The bracket after the name selects the function: 9 from sq(3) plus 10 from the variable.
    EXPECT_EQ(calculator.calculate("sq(3)+sq"), 19);
}

// Refused assignment targets create nothing.
TEST_F(evaluator, refusedAssignmentsCreateNoVariable) {
    calculator::setVariable("x", 1);
    for (const char *expression : {"-x=5", "2+x=3", "2*x=3"}) {
        SCOPED_TRACE(expression);
        const calc::calcError failure = errorOf(expression);
        EXPECT_EQ(failure.message, "Unexpected token");
        EXPECT_EQ(failure.texts, (std::vector<std::string>{"="}));
    }
    EXPECT_EQ(calculator::getVariables().size(), 1u);
    EXPECT_EQ(calculator::getVariables().at("x"), 1);
}

TEST_F(evaluator, recalculatesAgainstCurrentVariables) {
    calculator calculator("x + 1");
    calculator::setVariable("x", 1);
    EXPECT_EQ(calculator.calculate(), 2);
    // Calculating reduces the tokens, but the list is put back afterwards; a reduced list would
    // hold the old value of x, and the second result would stay 2.
    const std::vector<calc::token> after = calculator.tokens;
    calculator::setVariable("x", 10);
    EXPECT_EQ(calculator.calculate(), 11);
    EXPECT_EQ(calculator.tokens, after);
    EXPECT_EQ(calculator.tokens.size(), 5u); // blanks included
}

TEST_F(evaluator, restoresTokensAfterFailure) {
    calculator calculator("(1+2)*y");
    // Tokenizing by hand gives a list to compare with. (1+2) is reduced before y turns out to be
    // unknown, so the failure comes when the list has already changed.
    calculator.tokenize();
    const std::vector<calc::token> before = calculator.tokens;
    EXPECT_THROW(calculator.calculate(), calc::calcError);
    EXPECT_EQ(calculator.tokens, before);
    calculator::setVariable("y", 2);
    EXPECT_EQ(calculator.calculate(), 6);
}

TEST_F(evaluator, functionArguments) {
    calculator::setFunction("count",
                            new calc::preDefinedMathFunction(
                                [](const std::vector<real> &a) { return real(a.size()); }, true));
    calculator::setFunction("first", new calc::preDefinedMathFunction(
                                         [](const std::vector<real> &a) { return a.at(0); }, true));
    calculator calculator;
    // A bracket group inside the argument list counts as one argument, and (1,2) has the value 1.
    // In first(x=5)+x the assignment takes effect before the right-hand x is read, giving 5+5.
    const valueCase rows[] = {
        {"count()", 0},
        {"count(1,2,3)", 3},
        {"count((1,2))", 1},
        {"first((1,2))", 1},
        {"first((1+2)*3)", 9},
        {"-first(4)", -4},
        {"first(count(1,2),5)", 2},
        {"count(first(1),(2),3)+1", 4},
        {"first (-3)", -3},
        {"first(x=5)+x", 10},
    };
    for (const valueCase &row : rows) {
        SCOPED_TRACE(row.expression);
        EXPECT_EQ(calculator.calculate(row.expression), row.value);
    }
}

// A function kind of its own that lets failures escape unwrapped.
class throwingFunction : public calc::mathFunction {
public:
    // standard picks the failure that call() raises: one derived from std::exception, or an int,
    // which a handler for standard exceptions doesn't catch.
    explicit throwingFunction(bool standard) : mathFunction(true), standard(standard) {}
    real call(const std::vector<real> &, const std::string &) override {
        if (standard) {
            throw std::out_of_range("index out of range");
        }
        throw 42;
    }

private:
    bool standard;
};

// Failures from the standard library and unknown failures are wrapped by calculate(), and a
// native routine's failure by its function kind.
TEST_F(evaluator, wrapsForeignFailures) {
    calculator::setFunction("stl", new throwingFunction(true));
    calculator::setFunction("odd", new throwingFunction(false));
    calculator::setFunction("native", new calc::preDefinedMathFunction(
                                          [](const std::vector<real> &) -> real {
                                              throw std::out_of_range("vector index");
                                          },
                                          true));
    // The three wrappings keep different details: the exception's own text, nothing, or the name
    // of the failing function.
    expectError(errorOf("1+stl()"), {"STL error occurred", 0, {"index out of range"}, {}});
    expectError(errorOf("odd()"), {"Unknown error occurred", 0, {}, {}});
    expectError(errorOf("native()"), {"Unknown error", 0, {"native"}, {}});
}

TEST_F(evaluator, operandValueRejectsOtherKinds) {
    calculator calculator;
    const auto failure = testsupport::thrown<calc::calcError>(
        [&] { calculator.operandValue(calc::token(calc::tokenOpen, "(")); });
    ASSERT_TRUE(failure) << "no error";
    expectError(*failure, {"Unexpected token id", 2, {"("}, {6}});
    EXPECT_EQ(calculator.operandValue(calc::token(calc::tokenValue, "", 2.5)), 2.5);
    // A literal token carries text that still has to be read, here 1*3600+30*60 = 5400, while a
    // value token carries the number itself.
    EXPECT_EQ(calculator.operandValue(calc::token(calc::tokenLiteral, "1:30")), 5400);
}

// Records the order of its calls: each call appends its argument to the variable log as one
// more decimal digit.
real record(const std::vector<real> &arguments) {
    calculator::setVariable("log", calculator::getVariables().at("log") * 10 + arguments.at(0));
    return arguments.at(0);
}

// Bracket groups are evaluated from left to right before any call, then the calls from left
// to right; assignments inside them take effect in that order.
TEST_F(evaluator, sideEffectsHappenLeftToRight) {
    calculator::setFunction("rec", new calc::preDefinedMathFunction(record, true));
    define("bump", "n=n*10+ARG0");
    // In the second row the groups run rec(2) and rec(4) first, then come rec(1) and rec(3), so
    // log is 2413. In the fifth row the inner group (bump(2)) sets n to 2, bump(1) then makes it
    // 21 and bump(3) 213; rec gets 21 and then 2, so log is 21*10+2 = 212.
    const struct {
        const char *expression;
        real value;
        real log;
        real n;
    } rows[] = {
        {"rec(1)+rec(2)*rec(3)", 7, 123, 0},
        {"rec(1)+(rec(2))+-rec(3)+-(rec(4))", -4, 2413, 0},
        {"(n=n*10+1)+(n=n*10+2)*(n=n*10+3)", 1 + 12 * 123, 0, 123},
        {"bump(1)+bump(2)-bump(3)", 1 + 12 - 123, 0, 123},
        {"rec(bump(1))+rec((bump(2)))+bump(3)", 21 + 2 + 213, 212, 213},
        {"-rec(2)^2+-(rec(3))*2", -2, 32, 0},
    };
    calculator calculator;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.expression);
        // Both variables outlive a calculation, so each row has to start them at 0.
        calculator::setVariable("log", 0);
        calculator::setVariable("n", 0);
        EXPECT_EQ(calculator.calculate(row.expression), row.value);
        EXPECT_EQ(calculator::getVariables().at("log"), row.log);
        EXPECT_EQ(calculator::getVariables().at("n"), row.n);
    }

    // Every call is made before any operator; an unknown function stops the calls to its
    // right.
    calculator::setVariable("log", 0);
    expectError(errorOf("rec(1)+rec(2)/0+rec(3)"), {"Division by 0", 5, {}, {0}});
    // The last digit shows that rec(3) ran although the division to its left fails.
    EXPECT_EQ(calculator::getVariables().at("log"), 123);
    calculator::setVariable("log", 0);
    expectError(errorOf("rec(1)+nofunc(rec(2))+rec(3)"), {"Unknown function", 7, {"nofunc"}, {}});
    // nofunc is looked up before its argument is calculated, so rec(2) did not run either.
    EXPECT_EQ(calculator::getVariables().at("log"), 1);
}

// Every "=" assigns to the name at the left end of the chain, from left to right.
TEST_F(evaluator, assignmentChains) {
    calculator calculator;
    calculator::setVariable("b", 9);
    calculator::setVariable("c", 7);
    EXPECT_EQ(calculator.calculate("a=b=c=4"), 4);
    EXPECT_EQ(calculator::getVariables().at("a"), 4);
    EXPECT_EQ(calculator::getVariables().at("b"), 9);
    EXPECT_EQ(calculator::getVariables().at("c"), 7);

    // Right sides are computed before any assignment, but a name standing alone as a later
    // right side is read after the earlier assignments took effect.
    EXPECT_EQ(calculator.calculate("a=b=a*3"), 12);
    EXPECT_EQ(calculator::getVariables().at("a"), 12);
    // The last a is read late: after a=b it holds 9, so the old 12 is gone.
    EXPECT_EQ(calculator.calculate("a=b=a"), 9);
    EXPECT_EQ(calculator::getVariables().at("a"), 9);

    // An unknown right side later in the chain fails after the earlier ones were stored.
    calculator::setVariable("a", 0);
    expectError(errorOf("a=b=nothing"), {"Unknown variable", 7, {"nothing"}, {}});
    // A failed calculation doesn't take back assignments already made, unlike the token list,
    // which is restored.
    EXPECT_EQ(calculator::getVariables().at("a"), 9);
}

// The longest inputs the input line takes, mixing several levels.
TEST_F(evaluator, longInputs) {
    std::string flat = "1";
    while (flat.size() < 32767) {
        flat += "+1";
    }
    std::string mixed = "0";
    // The eight-character piece fits 4095 times: 1+4095*8 = 32761. The six characters added after
    // the loop bring the text to 32767 and add 1*1-1 = 0. A piece adds 1*2-1 = 1, so the value is
    // 4095.
    while (mixed.size() + 8 <= 32767) {
        mixed += "+(1)*2-1";
    }
    mixed += "+1*1-1";
    calculator::setVariable("x", 2);
    std::string groups = "x=0";
    // 3+4*8191 = 32767, so the loop ends exactly at the limit. The groups are read while x is
    // still 2; the assignment comes last.
    while (groups.size() + 4 <= 32767) {
        groups += "+(x)";
    }
    const struct {
        const char *name;
        const std::string &expression;
        real value;
    } rows[] = {
        {"flat sum", flat, 16384},
        {"groups, products and sums", mixed, 4095},
        {"groups and an assignment", groups, 2 * 8191},
    };
    calculator calculator;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.expression.size(), 32767u);
        EXPECT_EQ(calculator.calculate(row.expression), row.value);
    }
}

TEST_F(evaluator, reductionStepsReportWhetherTheyFoundSomething) {
    // The steps change the token list in place, and precedence comes from the order in which they
    // are called: 2*3+4 becomes 6+4 and then 10. A step that finds nothing to do returns false.
    calculator calculator("2*3+4");
    calculator.tokenize();
    EXPECT_FALSE(calculator.reduceBrackets());
    EXPECT_FALSE(calculator.reducePowers());
    EXPECT_TRUE(calculator.reduceProducts());
    ASSERT_EQ(calculator.tokens.size(), 3u);
    EXPECT_EQ(calculator.tokens[0].type, calc::tokenValue);
    EXPECT_EQ(calculator.tokens[0].value, 6);
    EXPECT_FALSE(calculator.reduceProducts());
    EXPECT_TRUE(calculator.reduceSums());
    EXPECT_EQ(calculator.tokens.size(), 1u);
    EXPECT_EQ(calculator.tokens[0].value, 10);
}

TEST_F(evaluator, aFailingStepLeavesTheConstructsBeforeItReducedAndTheRestAsItWas) {
    calculator calculator("(1+1)*(2/0)+(3)");
    calculator.tokenize();
    const std::vector<calc::token> before = calculator.tokens;
    // Called directly, the step doesn't put the list back as calculate() does.
    EXPECT_THROW(calculator.reduceBrackets(), calc::calcError);
    std::vector<calc::token> expected = {calc::token(calc::tokenValue, "", 2)};
    // (1+1) is five tokens, now replaced by the value 2, so the untouched rest of the old list
    // starts at index 5.
    expected.insert(expected.end(), before.begin() + 5, before.end());
    EXPECT_EQ(calculator.tokens, expected);
}

// calculate() runs each step once: one pass leaves nothing for a second one, however the
// constructs nest or follow each other.
TEST_F(evaluator, oneCallOfEachStepReducesEverything) {
    define("f", "ARG0+ARG1");
    define("g", "ARG0*10");
    using step = bool (calculator::*)();
    // The order sets the precedence: a step counts on the tighter-binding constructs having been
    // reduced to plain operands before it runs.
    const step steps[] = {&calculator::reduceBrackets, &calculator::reduceFunctions,
                          &calculator::reducePowers,   &calculator::reduceProducts,
                          &calculator::reduceSums,     &calculator::reduceComparisons,
                          &calculator::reduceBitwise,  &calculator::reduceAssignments};
    const char *const expressions[] = {
        "((1)+(2))*(3)-((4))",
        "f(g(1),(2))+f((3),g(g(4)))*-(5)",
        "2^2^3~2*3/4%5",
        "1+2-3+4<5>0|6&7|8",
        "a=b=(c=3)",
        "-(f(1,2))^(2)",
        "f(x=f(1,(2)),y=g((3)))",
    };
    for (const char *expression : expressions) {
        SCOPED_TRACE(expression);
        calculator calculator(expression);
        calculator.tokenize();
        ASSERT_TRUE(calculator.isValid());
        // a=b=(c=3) reads b on the way, which would fail if b were unknown.
        calc::calculator::setVariable("b", 1);
        // Drops blank tokens before the steps see the list: remove_if moves the others forward in
        // order, and erase cuts off the leftover end.
        calculator.tokens.erase(
            std::remove_if(calculator.tokens.begin(), calculator.tokens.end(),
                           [](const calc::token &t) { return t.type == calc::tokenSpace; }),
            calculator.tokens.end());
        // The first call's result is ignored, because not every expression has something for each
        // step; the second call has to find nothing.
        for (step reduce : steps) {
            (calculator.*reduce)();
            EXPECT_FALSE((calculator.*reduce)());
        }
        EXPECT_EQ(calculator.tokens.size(), 1u);
    }
}

} // namespace
