/*
 * Checks function calls through calculate(): native routines taking one number, native routines
 * taking an argument list, and functions whose body is an expression text. Functions and variables
 * are set through static members of calculator, so objects created later in a test see them.
 * User-defined calls bind their arguments as the variables ARG0, ARG1 and so on, which is why
 * tests look at the variable table and the shared call stack after a call has returned or failed.
 */
#include "tests/engine/enginesupport.h"

#include <cmath>
#include <new>

using calc::calculator;
using calc::real;

namespace {

class functions : public engineTest {};

real twice(real x) {
    return 2 * x;
}
real rejectNegative(real x) {
    if (x < 0) {
        // Names no function, the call adds it: for root(-4) the caller gets code 6 with the number
        // -4 and the text root.
        throw calc::calcError("Invalid argument!", calc::errorArguments, x);
    }
    return std::sqrt(x);
}
real divideByZero(real) {
    // Unlike the argument error above, this one is expected to reach the caller without a function
    // name, with only the number 0.
    throw calc::calcError("Division by 0", calc::errorMath, 0.0);
}
real failNatively(real) {
    // An int is not derived from std::exception, yet bad(1) must still end in a calcError,
    // "Unknown error" with code 0.
    throw 1;
}
real runOutOfMemory(real) {
    throw std::bad_alloc();
}
real runOutOfMemoryOverAll(const std::vector<real> &) {
    throw std::bad_alloc();
}
real sum(const std::vector<real> &arguments) {
    real total = 0;
    for (real a : arguments) {
        total += a;
    }
    return total;
}
real needsTwo(const std::vector<real> &arguments) {
    if (arguments.size() != 2) {
        throw calc::calcError("Too many arguments", calc::errorArguments, {},
                              {real(arguments.size()), 2});
    }
    return arguments[0] - arguments[1];
}

TEST_F(functions, nativeRoutineOfOneNumber) {
    calculator::setFunction("twice", new calc::cppMathFunction(twice, true));
    calculator::setFunction("root", new calc::cppMathFunction(rejectNegative, true));
    calculator::setFunction("div", new calc::cppMathFunction(divideByZero, true));
    calculator::setFunction("bad", new calc::cppMathFunction(failNatively, true));
    calculator calculator;
    EXPECT_EQ(calculator.calculate("twice(4)"), 8);
    EXPECT_EQ(calculator.calculate("-twice(4)"), -8);

    // The numbers in the arity rows are the arguments passed, then the arguments taken:
    // twice(1,2,3) gives 3 and 1. A leading minus changes neither.
    const struct {
        const char *expression;
        expectedError error;
    } rows[] = {
        {"twice()", {"Too less arguments", 6, {"twice"}, {0, 1}}},
        {"twice(1,2,3)", {"Too many arguments", 6, {"twice"}, {3, 1}}},
        {"-twice(1,2)", {"Too many arguments", 6, {"twice"}, {2, 1}}},
        {"root(-4)", {"Invalid argument!", 6, {"root"}, {-4}}},
        {"div(1)", {"Division by 0", 5, {}, {0}}},
        {"bad(1)", {"Unknown error", 0, {}, {}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.expression);
        expectError(errorOf(row.expression), row.error);
    }
}

TEST_F(functions, nativeRoutineOverAllArguments) {
    calculator::setFunction("sum", new calc::preDefinedMathFunction(sum, true));
    calculator::setFunction("minus", new calc::preDefinedMathFunction(needsTwo, true));
    calculator calculator;
    // The argument count is left to the routine: sum() gets an empty list and returns its starting
    // total, 0.
    EXPECT_EQ(calculator.calculate("sum()"), 0);
    EXPECT_EQ(calculator.calculate("sum(1,2,3,4)"), 10);
    EXPECT_EQ(calculator.calculate("minus(5,2)"), 3);
    expectError(errorOf("minus(1)"), {"Too many arguments", 6, {"minus"}, {1, 2}});
}

// Running out of memory is never dressed up as an engine error: it reaches the caller as
// std::bad_alloc from every kind of function and through a user-defined function's body,
// which leaves the call stack empty and the argument variables as they were.
TEST_F(functions, runningOutOfMemoryPassesUnwrapped) {
    calculator::setFunction("one", new calc::cppMathFunction(runOutOfMemory, true));
    calculator::setFunction("all", new calc::preDefinedMathFunction(runOutOfMemoryOverAll, true));
    // ARG0 is already bound to 3 when one(1) throws, so the old value 7 comes back only if the
    // unwinding restores it.
    define("user", "ARG0+one(1)");
    calculator::setVariable("ARG0", 7);
    for (const char *expression : {"one(1)", "2*all(1,2)", "(1+user(3))", "x=one(2)"}) {
        SCOPED_TRACE(expression);
        calculator calculator;
        EXPECT_THROW(calculator.calculate(expression), std::bad_alloc);
        EXPECT_TRUE(calc::userDefinedMathFunction::callStack.empty());
        EXPECT_EQ(calculator::getVariables().at("ARG0"), 7);
        EXPECT_FALSE(calculator::variableExists("x"));
    }
}

struct arityCase {
    const char *name;
    const char *body;
    const char *call;
    real value;
};

// A body takes as many arguments as the names ARG0, ARG1 and so on occur in its text without a
// gap. ARG0+ARG2 therefore takes one, and ARG2 is read as an ordinary variable: 1 + 100 = 101. The
// search goes by characters, so the ARG1 within ARG10 raises the count to two.
TEST_F(functions, userDefinedArityRule) {
    calculator::setVariable("ARG2", 100);
    const arityCase rows[] = {
        {"one argument", "ARG0*2", "f(3)", 6},
        {"no argument", "5", "f()", 5},
        {"a gap stops the count", "ARG0+ARG2", "f(1)", 101},
        {"ARG1 inside ARG10 counts", "ARG0+ARG10", "f(1,2)", 1 + 100},
        {"three arguments", "ARG0*ARG1-ARG2", "f(2,3,4)", 2},
    };
    for (const arityCase &row : rows) {
        SCOPED_TRACE(row.name);
        define("f", row.body);
        if (std::string(row.name) == "ARG1 inside ARG10 counts") {
            calculator::setVariable("ARG10", 100);
        }
        calculator calculator;
        EXPECT_EQ(calculator.calculate(row.call), row.value);
        EXPECT_TRUE(calc::userDefinedMathFunction::callStack.empty());
    }

    // A body that cannot be parsed is reported on the call, with the body text and then the
    // function name, while a failure during evaluation such as ARG0/0 arrives without the name f.
    const struct {
        const char *body;
        const char *call;
        expectedError error;
    } errorRows[] = {
        {"ARG0*2", "f()", {"Too less arguments", 6, {"f"}, {0, 1}}},
        {"ARG0*2", "f(1,2)", {"Too many arguments", 6, {"f"}, {2, 1}}},
        {"5", "f(1)", {"Too many arguments", 6, {"f"}, {1, 0}}},
        {"ARG0+ARG2", "f(1,2)", {"Too many arguments", 6, {"f"}, {2, 1}}},
        {"ARG0+ARG10", "-f(1)", {"Too less arguments", 6, {"f"}, {1, 2}}},
        {"1+", "f()", {"Invalid expression in the function", 4, {"1+", "f"}, {}}},
        {"ARG0/0", "f(1)", {"Division by 0", 5, {}, {0}}},
        {"ARG0+nothere", "f(1)", {"Unknown variable", 7, {"nothere"}, {}}},
    };
    for (const auto &row : errorRows) {
        SCOPED_TRACE(std::string(row.body) + " called as " + row.call);
        define("f", row.body);
        expectError(errorOf(row.call), row.error);
        EXPECT_TRUE(calc::userDefinedMathFunction::callStack.empty());
    }
}

TEST_F(functions, argumentVariablesAreSavedAndRestored) {
    define("f", "ARG0*2");
    define("g", "f(ARG0)+ARG1");
    calculator calculator;

    // A fresh argument variable is gone after the call, also after a nested call and a
    // failure in the body.
    EXPECT_EQ(calculator.calculate("f(3)"), 6);
    // f rebinds ARG0 while g is still running, and g reads ARG1 only after that: 2*2 + 1 = 5.
    EXPECT_EQ(calculator.calculate("g(2,1)"), 5);
    define("h", "ARG0/0");
    EXPECT_THROW(calculator.calculate("h(5)"), calc::calcError);
    EXPECT_EQ(calculator::getVariables().count("ARG0"), 0u);
    EXPECT_EQ(calculator::getVariables().count("ARG1"), 0u);
    EXPECT_TRUE(calculator::getVariables().empty());

    // An existing one gets its value back, also when a nested call rebinds it.
    calculator::setVariable("ARG0", 7);
    calculator::setVariable("ARG1", 8);
    EXPECT_EQ(calculator.calculate("g(2,1)"), 5);
    EXPECT_EQ(calculator::getVariables().at("ARG0"), 7);
    EXPECT_EQ(calculator::getVariables().at("ARG1"), 8);

    // And also after a failure inside the body.
    EXPECT_THROW(calculator.calculate("h(5)"), calc::calcError);
    EXPECT_EQ(calculator::getVariables().at("ARG0"), 7);

    // Arguments are evaluated in the caller's bindings.
    EXPECT_EQ(calculator.calculate("f(ARG0)"), 14);
}

TEST_F(functions, userFunctionsCallEachOther) {
    define("f", "ARG0*2");
    define("g", "f(ARG0)+1");
    calculator calculator;
    EXPECT_EQ(calculator.calculate("g(2)"), 5);
    // The inner g(1) is an argument and has finished before the outer g starts, so this is no
    // recursion: f(1)+1 = 3, then f(3)+1 = 7.
    EXPECT_EQ(calculator.calculate("g(g(1))"), 7);
    EXPECT_EQ(calculator.calculate("f(1)+f(2)"), 6);
}

TEST_F(functions, recursionIsRefusedAndClearsTheCallStack) {
    // The field named holds the function whose second entry is refused: ping calls pong, which
    // calls ping again, so ping(1) names ping.
    const struct {
        const char *name;
        const char *call;
        const char *named;
    } rows[] = {
        {"direct", "self(1)", "self"},
        {"indirect", "ping(1)", "ping"},
        {"indirect from the middle", "pong(1)", "pong"},
    };
    define("self", "self(ARG0)");
    define("ping", "pong(ARG0)");
    define("pong", "ping(ARG0)");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        expectError(errorOf(row.call),
                    {"A function may not (indirectly) call itself", 9, {row.named}, {}});
        EXPECT_TRUE(calc::userDefinedMathFunction::callStack.empty());
    }

    // Repaired, both work again.
    auto *pong = dynamic_cast<calc::userDefinedMathFunction *>(calculator::getFunction("pong"));
    ASSERT_NE(pong, nullptr);
    // Changes the same object in place, so ping's untouched body reaches the new text: ping(1) = 1
    // + 1 = 2.
    pong->setExpression("ARG0+1");
    EXPECT_EQ(pong->getExpression(), "ARG0+1");
    calculator calculator;
    EXPECT_EQ(calculator.calculate("ping(1)"), 2);
}

// A long chain of distinct functions either evaluates or stops with the recursion error;
// the stack is never exhausted.
TEST_F(functions, longCallChainsStopBeforeTheStackRunsOut) {
    const int links = 5000;
    // Each link adds 1 to what the next returns and the last returns its argument, so c4900(0)
    // passes 100 additions and gives 100.
    for (int i = 0; i < links; ++i) {
        define("c" + std::to_string(i), "c" + std::to_string(i + 1) + "(ARG0)+1");
    }
    define("c" + std::to_string(links), "ARG0");

    calculator calculator;
    EXPECT_EQ(calculator.calculate("c" + std::to_string(links - 100) + "(0)"), 100);

    const calc::calcError failure = errorOf("c0(0)");
    EXPECT_EQ(failure.message, "A function may not (indirectly) call itself");
    EXPECT_EQ(failure.code, 9);
    ASSERT_EQ(failure.texts.size(), 1u);
    // Which link is refused depends on the depth limit, so only the first letter of its name is
    // checked.
    EXPECT_EQ(failure.texts[0].substr(0, 1), "c");
    EXPECT_TRUE(calc::userDefinedMathFunction::callStack.empty());

    // Bodies nested as deep as allowed, chained, stay within the limit too.
    const std::string open(calc::maxNestingDepth - 1, '(');
    const std::string close(calc::maxNestingDepth - 1, ')');
    // The parentheses take maxNestingDepth - 1 levels and the call inside them one more, which
    // uses up what a body is allowed.
    for (int i = 0; i < 10; ++i) {
        define("d" + std::to_string(i), open + "d" + std::to_string(i + 1) + "(ARG0)+1" + close);
    }
    define("d10", "ARG0");
    // d9 nests its call of d10 (a shallow body) maxNestingDepth levels deep: fine. A second
    // fully nested body below that would go beyond maxEvaluationDepth.
    ASSERT_LT(calc::maxEvaluationDepth, 2 * calc::maxNestingDepth + 2);
    EXPECT_EQ(calculator.calculate("d9(0)"), 1);
    // No function repeats here: the depth limit gives the same error as real recursion. It names
    // d9, the second full body, not d8 where the call began.
    expectError(errorOf("d8(0)"), {"A function may not (indirectly) call itself", 9, {"d9"}, {}});
    EXPECT_TRUE(calc::userDefinedMathFunction::callStack.empty());
}

} // namespace
