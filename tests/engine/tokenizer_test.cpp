#include "tests/engine/enginesupport.h"

using calc::calculator;
using calc::token;

namespace {

// Compact picture of a token list: kind number and text per token, e.g. "2:-3 1:+".
std::string describe(const std::vector<token> &tokens) {
    std::string text;
    for (const token &t : tokens) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(t.type) + ":" + t.text;
    }
    return text;
}

struct splitCase {
    const char *name;
    const char *expression;
    const char *tokens;
};

const splitCase splitCases[] = {
    {"binary minus after literal", "2-3", "2:2 1:- 2:3"},
    {"binary minus after blank", "2 -3", "5:  2:2 1:- 2:3"},
    {"binary minus after name", "x -3", "4:x 5:  1:- 2:3"},
    {"unary minus after operator", "5*-3", "2:5 1:* 2:-3"},
    {"unary minus after operator and blank", "5 * -3", "5:  2:5 1:* 5:  2:-3"},
    {"unary minus in bracket", "(-3)", "6:( 2:-3 7:)"},
    {"unary minus in argument", "f(-3)", "9:f 6:( 2:-3 7:)"},
    {"unary minus after assignment", "x=-3", "4:x 10:= 2:-3"},
    {"unary minus at start after blank", " -3", "5:  2:-3"},
    {"blank inside unary literal", "- 3", "5:  2:-3"},
    {"blank inside literal", "1 000", "5:  2:1000"},
    {"negated bracket", "-(2+3)", "6:-( 2:2 1:+ 2:3 7:)"},
    {"negated bracket drops blanks", "- (2)", "6:-( 2:2 7:)"},
    {"negated name", "-x", "4:-x"},
    {"minus blank name", "- x", "4:- 5:  4:x"},
    {"lone minus", "-", "1:-"},
    {"minus before operator", "-*", "1:- 1:*"},
    {"name then blank", "x + 1", "4:x 5:  1:+ 5:  2:1"},
    {"function with blank before bracket", "sin (30)", "9:sin 5:  6:( 2:30 7:)"},
    {"hexadecimal literal", "0x1F", "2:0x1F"},
    {"hexadecimal stops at non-digit", "0x1G", "2:0x1 4:G"},
    {"upper case hexadecimal prefix", "0X1f", "2:0X1f"},
    {"exponent with minus", "1e-5", "2:1e-5"},
    {"exponent with plus", "2E+3", "2:2E+3"},
    {"exponent letter then name", "1ex", "2:1e 4:x"},
    // In hexadecimal literals e and E are digits: a sign after them is an operator.
    {"hexadecimal e then minus", "0xFE-1", "2:0xFE 1:- 2:1"},
    {"hexadecimal E then plus", "0x1E+1", "2:0x1E 1:+ 2:1"},
    {"hexadecimal e, blank, plus", "0xfe + 1", "5:  2:0xfe 1:+ 5:  2:1"},
    {"two hexadecimal literals", "0XAE-0x1", "2:0XAE 1:- 2:0x1"},
    {"negative hexadecimal e then minus", "-0xe-1", "2:-0xe 1:- 2:1"},
    {"decimal exponent after zero keeps its sign", "0e+1", "2:0e+1"},
    {"malformed literals stay whole", "1.2.3+1:2:3:4", "2:1.2.3 1:+ 2:1:2:3:4"},
    {"plus is never unary", "+3", "1:+ 2:3"},
    {"every operator", "%&*/<>^|~", "1:% 1:& 1:* 1:/ 1:< 1:> 1:^ 1:| 1:~"},
    {"assignment, comma and close", "a=f(1,2)", "4:a 10:= 9:f 6:( 2:1 8:, 2:2 7:)"},
    {"unknown characters", "2$3", "2:2 0:$ 2:3"},
    {"name with digits and underscore", "_a1 b_2", "4:_a1 5:  4:b_2"},
    {"every blank kind", "\t\n\v\f\r", "5:\t 5:\n 5:\v 5:\f 5:\r"},
    {"bytes above ASCII are unknown", "\xe9", "0:\xe9"},
};

TEST(tokenizer, splitsIntoKindsAndTexts) {
    for (const splitCase &row : splitCases) {
        SCOPED_TRACE(row.name);
        calculator calculator(row.expression);
        calculator.tokenize();
        EXPECT_TRUE(calculator.tokenized);
        EXPECT_EQ(describe(calculator.tokens), row.tokens);
        for (const token &t : calculator.tokens) {
            EXPECT_EQ(t.value, 0);
        }
    }
}

struct syntaxCase {
    const char *name;
    const char *expression;
    expectedError first; // the error calculate() throws
    std::size_t count;   // how many errors were collected
};

const syntaxCase syntaxCases[] = {
    {"empty expression", "", {"Empty expression", 8, {}, {}}, 1},
    {"no implicit multiplication", "2x", {"Unexpected token", 2, {"x"}, {1}}, 1},
    {"unclosed bracket", "(1+2", {"Unclosed bracket(s)", 3, {}, {1}}, 1},
    {"two unclosed brackets", "((1", {"Unclosed bracket(s)", 3, {}, {2}}, 1},
    {"trailing operator", "1+", {"Unexpected token", 2, {"+"}, {1}}, 1},
    // A dangling operator, comma or "=" is reported at its own position, blanks after it
    // aside.
    {"trailing operator before blanks", "1+  ", {"Unexpected token", 2, {"+"}, {1}}, 1},
    {"trailing operator in a bracket before blanks",
     "(2*3-   ",
     {"Unexpected token", 2, {"-"}, {4}},
     2},
    {"trailing comma before blanks", "f(1, ", {"Unexpected token", 2, {","}, {3}}, 2},
    {"trailing assignment before blanks", " x= \t", {"Unexpected token", 2, {"="}, {2}}, 1},
    {"unknown then unexpected", "2$3", {"Unknown token", 1, {"$"}, {1}}, 2},
    {"name after lone minus", "- x", {"Unexpected token", 2, {"x"}, {2}}, 1},
    {"hexadecimal followed by name", "0x1G", {"Unexpected token", 2, {"G"}, {3}}, 1},
    {"trailing comma in call", "f(1,)", {"Unexpected token", 2, {")"}, {4}}, 3},
    {"comma outside a call", "(1,2)", {"Unexpected token", 2, {","}, {2}}, 2},
    {"assignment after literal", "3=x", {"Unexpected token", 2, {"="}, {1}}, 2},
    {"close without open", "1)", {"Unexpected token", 2, {")"}, {1}}, 1},
    {"operator at start", "*2", {"Unexpected token", 2, {"*"}, {0}}, 1},
    {"blanks count toward positions", "1 +  x 3", {"Unexpected token", 2, {"3"}, {7}}, 1},
    {"blanks inside negated bracket are not counted",
     "- (1) 2",
     {"Unexpected token", 2, {"2"}, {5}},
     1},
    {"error keeps the allowed set", "1 x y", {"Unexpected token", 2, {"x"}, {2}}, 2},
    // An assignment only receives a plain name that begins its expression, a bracket
    // group, an argument or a previous assignment.
    {"assignment to a negated name", "-x=5", {"Unexpected token", 2, {"="}, {2}}, 2},
    {"assignment after a sum", "2+x=3", {"Unexpected token", 2, {"="}, {3}}, 2},
    {"assignment after a product", "2*x=3", {"Unexpected token", 2, {"="}, {3}}, 2},
    {"assignment inside a sum in brackets", "(1+x=2)", {"Unexpected token", 2, {"="}, {4}}, 2},
};

TEST(tokenizer, collectsSyntaxErrorsWithPositions) {
    for (const syntaxCase &row : syntaxCases) {
        SCOPED_TRACE(row.name);
        calculator calculator(row.expression);
        calculator.tokenize();
        EXPECT_TRUE(calculator.tokenized);
        EXPECT_FALSE(calculator.isValid());
        ASSERT_EQ(calculator.errors.size(), row.count);
        expectError(calculator.errors.front(), row.first);
        // calculate() throws the first one, every time.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto failure =
                testsupport::thrown<calc::calcError>([&] { calculator.calculate(); });
            ASSERT_TRUE(failure) << "no error";
            expectError(*failure, row.first);
        }
    }
}

const char *const acceptedExpressions[] = {
    "x + 1",   "sin (30)", "f()",        "f((1,2))",   "f(g(1),2)",  "a=b=3",
    "x=(y=2)", "f(x=3)",   "f(1,y=2)",   "-(2)*-x",    "(((1)))",    "x=-3",
    "1:30",    "0x1f|017", "f(1,(2,3))", "-f(2)^-1.5", "-sin(-(1))", "_=1",
};

TEST(tokenizer, acceptsValidExpressions) {
    for (const char *expression : acceptedExpressions) {
        SCOPED_TRACE(expression);
        calculator calculator(expression);
        EXPECT_FALSE(calculator.isValid()); // not tokenized yet
        calculator.tokenizeIfNeeded();
        EXPECT_TRUE(calculator.isValid());
        EXPECT_TRUE(calculator.errors.empty());
    }
}

TEST(tokenizer, marksCalledNamesAsFunctions) {
    calculator calculator("f (x) + g(h(1)) + y");
    calculator.tokenize();
    std::vector<std::string> functions;
    std::vector<std::string> names;
    for (const token &t : calculator.tokens) {
        if (t.type == calc::tokenFunction) {
            functions.push_back(t.text);
        }
        if (t.type == calc::tokenName) {
            names.push_back(t.text);
        }
    }
    EXPECT_EQ(functions, (std::vector<std::string>{"f", "g", "h"}));
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));
}

TEST(tokenizer, setExpressionClearsEverything) {
    calculator calculator("1+");
    calculator.tokenize();
    ASSERT_FALSE(calculator.errors.empty());
    calculator.setExpression("2");
    EXPECT_EQ(calculator.expression, "2");
    EXPECT_FALSE(calculator.tokenized);
    EXPECT_TRUE(calculator.errors.empty());
    EXPECT_TRUE(calculator.tokens.empty());
    EXPECT_EQ(calculator.calculate(), 2);
}

// Nesting deeper than maxNestingDepth is refused at the first bracket beyond the limit.
TEST(tokenizer, refusesNestingBeyondTheLimit) {
    const int limit = calc::maxNestingDepth;
    ASSERT_GE(limit, 200);

    const std::string atLimit = std::string(limit, '(') + "1" + std::string(limit, ')');
    calculator accepted(atLimit);
    accepted.tokenize();
    EXPECT_TRUE(accepted.isValid());

    const std::string beyond = std::string(limit + 1, '(') + "1" + std::string(limit + 1, ')');
    calculator refused(beyond);
    refused.tokenize();
    ASSERT_FALSE(refused.errors.empty());
    expectError(refused.errors.front(), {"Unexpected token", 2, {"("}, {calc::real(limit)}});

    // Negated brackets and call brackets count the same.
    std::string calls;
    for (int i = 0; i <= limit; ++i) {
        calls += i % 2 ? "-(" : "f(";
    }
    calculator nestedCalls(calls + "1" + std::string(limit + 1, ')'));
    nestedCalls.tokenize();
    ASSERT_FALSE(nestedCalls.errors.empty());
    EXPECT_EQ(nestedCalls.errors.front().message, "Unexpected token");
    EXPECT_EQ(nestedCalls.errors.front().numbers, (std::vector<calc::real>{2.0 * limit + 1}));
}

} // namespace
