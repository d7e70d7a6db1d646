#include "tests/engine/enginesupport.h"

#include <string>
#include <vector>

using calc::calculator;
using calc::real;

namespace {

// A query evaluates like calculate() and writes nothing: assignments and the argument
// variables of calls live in its overlay, impure functions are refused, and a failure leaves
// nothing behind.
class query : public engineTest {
protected:
    void SetUp() override {
        engineTest::SetUp();
        calculator::setVariable("x", 2);
        calculator::setVariable("n", 1);
        // An argument variable the user made: calls must leave it as it is.
        calculator::setVariable("ARG0", 7);
        define("sq", "ARG0*ARG0");
        define("add", "ARG0+ARG1");
        define("bump", "n=n*10+ARG0");
        define("withy", "y+ARG0");
        define("fails", "ARG0/0");
        define("self", "self(ARG0)");
        define("roll", "dice()+ARG0");
        auto *dice = new calc::preDefinedMathFunction(countedDice, true);
        dice->pure = false;
        calculator::setFunction("dice", dice);
        diceCalls = 0;
    }

    // Counts its calls, so a test sees that a query never ran it.
    static real countedDice(const std::vector<real> &) {
        ++diceCalls;
        return 4;
    }
    static int diceCalls;

    // The variable table as the test set it up, to compare after each query.
    static calculator::variableTable untouched() { return {{"ARG0", 7}, {"n", 1}, {"x", 2}}; }
};

int query::diceCalls = 0;

TEST_F(query, givesWhatCalculateWouldAndWritesNothing) {
    const struct {
        const char *name;
        const char *expression;
        real value;
    } rows[] = {
        {"plain sum", "1+2*x", 5},
        {"assignment gives its value", "y=5*2", 10},
        {"assignment to an existing variable", "x = 5", 5},
        {"a later read sees the assignment", "(y=3)*y", 9},
        {"an argument sees the assignment before it", "add(y=3, y*2)", 9},
        {"chained assignment", "a=x=3", 3},
        {"user function call", "sq(3)", 9},
        {"negated call", "-sq(3)", -9},
        {"nested user functions", "add(sq(2), sq(add(1, 2)))", 13},
        {"an argument reads the caller's ARG0", "sq(ARG0)", 49},
        {"a body that assigns", "bump(5)+n", 15 + 15},
        {"a body reads what the query assigned", "(y=4)+withy(1)", 9},
        {"a call inside a body binds its own arguments", "add(sq(3), ARG0)", 16},
    };
    calculator calculator;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(calculator.query(row.expression), row.value);
        EXPECT_EQ(calculator::getVariables(), untouched());
        EXPECT_TRUE(calc::userDefinedMathFunction::callStack.empty());
        // The command writes what the query left alone, and gives the same value.
        calc::calculator command;
        EXPECT_EQ(command.calculate(row.expression), row.value);
        testsupport::clearEngineTables();
        SetUp();
    }
}

TEST_F(query, failuresLeaveNothingBehind) {
    const struct {
        const char *name;
        const char *expression;
        expectedError error;
    } rows[] = {
        {"impure function", "1+dice()", {"Impure function", 0, {"dice"}, {}}},
        {"impure function inside a body", "roll(1)", {"Impure function", 0, {"dice"}, {}}},
        {"negated impure call", "-dice()", {"Impure function", 0, {"dice"}, {}}},
        {"failure in a body after binding", "(y=1)+fails(3)", {"Division by 0", 5, {}, {0}}},
        {"failure in a nested body", "add(sq(2), fails(1))", {"Division by 0", 5, {}, {0}}},
        {"unknown name after an assignment",
         "(y=3)+nothing",
         {"Unknown variable", 7, {"nothing"}, {}}},
        {"recursion", "self(1)", {"A function may not (indirectly) call itself", 9, {"self"}, {}}},
        {"syntax error", "1+", {"Unexpected token", 2, {"+"}, {1}}},
        {"empty", "", {"Empty expression", 8, {}, {}}},
    };
    calculator calculator;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // More failures than the evaluation depth allows: a depth left behind by any of them
        // would refuse the call below.
        for (int i = 0; i < calc::maxEvaluationDepth + 1; ++i) {
            const auto failure =
                testsupport::thrown<calc::calcError>([&] { calculator.query(row.expression); });
            ASSERT_TRUE(failure.has_value());
            if (i == 0) {
                expectError(*failure, row.error);
            }
        }
        EXPECT_EQ(calculator::getVariables(), untouched());
        EXPECT_TRUE(calc::userDefinedMathFunction::callStack.empty());
        EXPECT_EQ(diceCalls, 0);
        EXPECT_EQ(calculator.query("sq(3)"), 9);
    }
    // The command still calls what the query refuses.
    EXPECT_EQ(calc::calculator().calculate("1+dice()"), 5);
    EXPECT_EQ(diceCalls, 1);
}

// Queries between commands see what the commands wrote and never what other queries would
// have written.
TEST_F(query, interleavesWithCalculate) {
    calculator command;
    calculator question;
    EXPECT_EQ(command.calculate("y=1"), 1);
    EXPECT_EQ(question.query("y=y+1"), 2);
    EXPECT_EQ(question.query("y"), 1);
    EXPECT_EQ(command.calculate("y=y+5"), 6);
    EXPECT_EQ(question.query("sq(y)"), 36);
    EXPECT_EQ(command.calculate(), 11);
    EXPECT_EQ(calculator::getVariables().at("y"), 11);
    EXPECT_EQ(calculator::getVariables().at("ARG0"), 7);
    // The command's expression is its own; the query's is the question's.
    EXPECT_EQ(command.expression, "y=y+5");
    EXPECT_EQ(question.expression, "sq(y)");
}

} // namespace
