/*
 * Checks how the calculator cuts an expression into tokens and which syntax errors it collects
 * while doing so. Most tests walk a table: a row gives the input, a fresh calculator tokenizes it,
 * and its public state (tokens, tokenized, errors) is compared with the row. Token lists are
 * compared as one string built by describe, errors through expectError. Tokenizing only records
 * errors; calculate() is the call that throws, and it throws the first one recorded. The remaining
 * tests cover positions after characters of several bytes, names that become functions, the reset
 * by setExpression and the nesting limit.
 */
#include "tests/engine/enginesupport.h"

using calc::calculator;
using calc::token;

namespace {

// Compact picture of a token list: kind number and text per token, e.g. "2:-3 1:+".
std::string describe(const std::vector<token> &tokens) {
    // A blank token's text is the blank itself, so it sits next to the separator: "2 -3" gives
    // "2:2 5:  1:- 2:3", with two blanks after "5:". An empty list gives an empty string.
    std::string text;
    for (const token &t : tokens) {
        // The string is empty only before the first token, since each token adds at least its
        // number and a colon, even one without text.
        if (!text.empty()) {
            text += ' ';
        }
        // The kind goes in as its bare number, so renumbering the token kinds breaks the expected
        // strings below.
        text += std::to_string(t.type) + ":" + t.text;
    }
    return text;
}

// One input with the complete describe() output expected for it. Blanks at the end of tokens
// count: "1 000" must end in "5: ".
struct splitCase {
    const char *name;
    const char *expression;
    const char *tokens;
};

// Kinds as the rows use them: 0 unknown character, 1 operator, 2 number, 4 name, 5 blank, 6
// opening bracket, 7 closing bracket, 8 comma, 9 function, 10 assignment, 11 percent, 12
// factorial. Each blank is a token of its own. Blanks within a literal move behind it, so "1 0\t+"
// becomes the number 10, a blank, a tab and the plus. A minus that belongs to a number, name or
// bracket is part of that token's text.
const splitCase splitCases[] = {
    {"binary minus after literal", "2-3", "2:2 1:- 2:3"},
    {"binary minus after blank", "2 -3", "2:2 5:  1:- 2:3"},
    {"binary minus after name", "x -3", "4:x 5:  1:- 2:3"},
    {"unary minus after operator", "5*-3", "2:5 1:* 2:-3"},
    {"unary minus after operator and blank", "5 * -3", "2:5 5:  1:* 5:  2:-3"},
    {"unary minus in bracket", "(-3)", "6:( 2:-3 7:)"},
    {"unary minus in argument", "f(-3)", "9:f 6:( 2:-3 7:)"},
    {"unary minus after assignment", "x=-3", "4:x 10:= 2:-3"},
    {"unary minus at start after blank", " -3", "5:  2:-3"},
    {"blank inside unary literal", "- 3", "2:-3 5: "},
    {"blank inside literal", "1 000", "2:1000 5: "},
    {"blanks inside and after a literal keep their order", "1 0\t+", "2:10 5:  5:\t 1:+"},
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
    {"hexadecimal e, blank, plus", "0xfe + 1", "2:0xfe 5:  1:+ 5:  2:1"},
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
    {"a byte that is no UTF-8 is one unknown character", "\xe9", "0:\xe9"},
    {"binary literal", "0b1010", "2:0b1010"},
    {"upper case binary prefix", "0B11", "2:0B11"},
    {"binary literal takes every digit", "0b102", "2:0b102"},
    {"percent at the end", "12.5%", "2:12.5 11:%"},
    {"percent before an operator", "200+10%*2", "2:200 1:+ 2:10 11:% 1:* 2:2"},
    {"percent before a comma and brackets", "f(5%,(6 %))",
     "9:f 6:( 2:5 11:% 8:, 6:( 2:6 5:  11:% 7:) 7:)"},
    {"percent after a name and a call", "x%+f(1)%", "4:x 11:% 1:+ 9:f 6:( 2:1 7:) 11:%"},
    {"factorial sign", "5!", "2:5 12:!"},
    {"factorial sign after a bracket, then a power", "(2)!^2", "6:( 2:2 7:) 12:! 1:^ 2:2"},
    {"a factorial sign ends a percent sign", "5%!", "2:5 11:% 12:!"},
    {"a minus after a factorial sign is an operator", "3!-1", "2:3 12:! 1:- 2:1"},
    {"a minus after the sign makes a remainder", "5%-3", "2:5 1:% 2:-3"},
    {"an operand after the sign makes a remainder", "5 % 3", "2:5 5:  1:% 5:  2:3"},
    {"multiplication, division and minus signs", "6\u00d72\u00f73\u22121",
     "2:6 1:* 2:2 1:/ 2:3 1:- 2:1"},
    {"minus sign before a number", "\u22125", "2:-5"},
    {"no-break, narrow no-break and thin spaces", "1\u00a0000\u202f000\u2009000",
     "2:1000000000 5:  5:  5: "},
    {"an unknown character keeps its bytes", "2\u20ac3", "2:2 0:\u20ac 2:3"},
    {"a character beyond the basic plane", "\U0001F600", "0:\U0001F600"},
};

TEST(tokenizer, splitsIntoKindsAndTexts) {
    for (const splitCase &row : splitCases) {
        // All rows share one test, so the row's name is attached to any failure message to tell
        // them apart.
        SCOPED_TRACE(row.name);
        // From here to the end of the block the variable hides the type of the same name; a second
        // calculator in this scope would have to be declared as calc::calculator.
        calculator calculator(row.expression);
        calculator.tokenize();
        // Set for faulty input as well: rows such as "2$3" contain errors, yet their tokens are
        // all kept. Validity is therefore not checked here.
        EXPECT_TRUE(calculator.tokenized);
        EXPECT_EQ(describe(calculator.tokens), row.tokens);
        for (const token &t : calculator.tokens) {
            // Tokenizing stores only the text of a literal: "0x1F" still has the value 0 at this
            // point.
            EXPECT_EQ(t.value, 0);
        }
    }
}

// One faulty input. The braces of first hold the message, a number, the texts and the numbers of
// the error. For an error about a token the last list is its position, counted from 0; for
// unclosed brackets it is how many are open, so "((1" gives 2.
struct syntaxCase {
    const char *name;
    const char *expression;
    expectedError first; // the error calculate() throws
    std::size_t count;   // how many errors were collected
};

// Positions refer to the text as typed, although blanks move behind a literal. In "1 000  2.5 x"
// the first number with its blanks takes 0 to 6, 2.5 takes 7 to 9, a blank 10, and x stands at 11.
// A count above 1 shows that tokenizing goes on after the first error.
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
    // Numbers that are not well formed are errors where they stand, never a guess.
    {"digit outside octal", "09", {"Malformed number", 2, {"09"}, {0}}, 1},
    {"octal with a point", "0123.5", {"Malformed number", 2, {"0123.5"}, {0}}, 1},
    {"zero with an exponent", "0e5", {"Malformed number", 2, {"0e5"}, {0}}, 1},
    {"two points", "1+1.2.3", {"Malformed number", 2, {"1.2.3"}, {2}}, 1},
    {"exponent without digits", "1e", {"Malformed number", 2, {"1e"}, {0}}, 1},
    {"exponent sign without digits", "2*1e+", {"Malformed number", 2, {"1e+"}, {2}}, 1},
    {"two exponents", "1e3e2", {"Malformed number", 2, {"1e3e2"}, {0}}, 1},
    {"exponent letter then name", "1ex", {"Malformed number", 2, {"1e"}, {0}}, 2},
    {"time of four parts", "1:2:3:4", {"Malformed number", 2, {"1:2:3:4"}, {0}}, 1},
    {"time part with an exponent", "1e2:30", {"Malformed number", 2, {"1e2:30"}, {0}}, 1},
    {"colon alone", "(:)", {"Malformed number", 2, {":"}, {1}}, 1},
    {"lone point", ".+1", {"Malformed number", 2, {"."}, {0}}, 1},
    {"binary digit beyond 1", "2+0b102", {"Malformed number", 2, {"0b102"}, {2}}, 1},
    {"binary prefix alone", "0b", {"Malformed number", 2, {"0b"}, {0}}, 1},
    {"hexadecimal prefix alone", "0x+1", {"Malformed number", 2, {"0x"}, {0}}, 1},
    {"negative malformed number", "-1.2.3", {"Malformed number", 2, {"-1.2.3"}, {0}}, 1},
    {"malformed number after blanks", " 09", {"Malformed number", 2, {"09"}, {1}}, 1},
    // A percent sign needs a number before it.
    {"percent after an operator", "5+%", {"Unexpected token", 2, {"%"}, {2}}, 2},
    {"percent at the start", "%5", {"Unexpected token", 2, {"%"}, {0}}, 1},
    {"percent after an opening bracket", "(%)", {"Unexpected token", 2, {"%"}, {1}}, 2},
    // A factorial sign needs an operand before it too.
    {"factorial sign at the start", "!5", {"Unexpected token", 2, {"!"}, {0}}, 1},
    {"factorial sign after an operator", "5+!", {"Unexpected token", 2, {"!"}, {2}}, 2},
    {"factorial sign after a comma", "f(1,!2)", {"Unexpected token", 2, {"!"}, {4}}, 1},
    // A number stands where it starts, whatever blanks are written inside or after it.
    {"malformed number before a blank", "1.2.3 +1", {"Malformed number", 2, {"1.2.3"}, {0}}, 1},
    {"malformed octal number before a blank", "2+09 +1", {"Malformed number", 2, {"09"}, {2}}, 1},
    {"malformed number with blanks inside",
     "5* 1 2.3.4",
     {"Malformed number", 2, {"12.3.4"}, {3}},
     1},
    {"unexpected token after a number with blanks",
     "1 000  2.5 x",
     {"Unexpected token", 2, {"x"}, {11}},
     1},
    // Brackets with nothing between them, unless they are a call's.
    {"empty brackets", "()", {"Empty brackets", 2, {"("}, {0}}, 1},
    {"empty brackets with a blank inside", "2*( )", {"Empty brackets", 2, {"("}, {2}}, 1},
    {"empty negated brackets", "1+-()", {"Empty brackets", 2, {"-("}, {2}}, 1},
    {"empty brackets inside an argument", "f(())", {"Empty brackets", 2, {"("}, {2}}, 1},
    {"empty brackets after an error", "(*)", {"Unexpected token", 2, {"*"}, {1}}, 2},
    {"only blanks", " \t ", {"Empty expression", 8, {}, {}}, 1},
    // Characters the language does not know are named as typed, and positions count the
    // characters the user sees, not bytes.
    {"unknown character named as typed", "2\u20ac3", {"Unknown token", 1, {"\u20ac"}, {1}}, 2},
    {"unknown character outside the basic plane",
     "1+\U0001F600",
     {"Unknown token", 1, {"\U0001F600"}, {2}},
     2},
    {"a letter outside ASCII", "\u00e9", {"Unknown token", 1, {"\u00e9"}, {0}}, 1},
    {"positions after signs count one each",
     "2 \u00d7 3 \u00f7",
     {"Unexpected token", 2, {"/"}, {6}},
     1},
};

TEST(tokenizer, collectsSyntaxErrorsWithPositions) {
    for (const syntaxCase &row : syntaxCases) {
        SCOPED_TRACE(row.name);
        calculator calculator(row.expression);
        calculator.tokenize();
        EXPECT_TRUE(calculator.tokenized);
        // Being tokenized and being valid are separate: the split has finished, but the collected
        // errors make the expression invalid.
        EXPECT_FALSE(calculator.isValid());
        // Each row expects at least one error, so passing this makes front() below legal. A
        // failure here ends the whole test, and the rows after it do not run.
        ASSERT_EQ(calculator.errors.size(), row.count);
        expectError(calculator.errors.front(), row.first);
        // calculate() throws the first one, every time.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The second attempt shows that throwing neither uses up the stored error nor puts
            // another one before it.
            const auto failure =
                testsupport::thrown<calc::calcError>([&] { calculator.calculate(); });
            // Must come before the dereference below, which needs an error to have been thrown.
            ASSERT_TRUE(failure) << "no error";
            expectError(*failure, row.first);
        }
    }
}

// Only the syntax counts: nothing here is calculated, so x, f and g need no definition. Several
// entries are the valid neighbours of rows above: "f()" against "()", "1:30:15.5" against
// "1:2:3:4", ":30" and "5:" against a lone colon, "00" against "09".
const char *const acceptedExpressions[] = {
    "x + 1",   "sin (30)", "f()",        "f((1,2))",   "f(g(1),2)",  "a=b=3",
    "x=(y=2)", "f(x=3)",   "f(1,y=2)",   "-(2)*-x",    "(((1)))",    "x=-3",
    "1:30",    "0x1f|017", "f(1,(2,3))", "-f(2)^-1.5", "-sin(-(1))", "_=1",
    "0b1|0B0", "1.5:0",    ":30",        "5:",         "0.5e-3",     "5.",
    ".5",      "0",        "00",         "1:30:15.5",  "x%",         "(1)%%",
    "x!",      "f(1)!",    "3!!",        "2!%",        "f(3!,1)",    "(1)!+1",
};

TEST(tokenizer, acceptsValidExpressions) {
    for (const char *expression : acceptedExpressions) {
        SCOPED_TRACE(expression);
        calculator calculator(expression);
        // An empty error list is not enough for isValid(); the expression must have been tokenized
        // too.
        EXPECT_FALSE(calculator.isValid()); // not tokenized yet
        calculator.tokenizeIfNeeded();
        EXPECT_TRUE(calculator.isValid());
        EXPECT_TRUE(calculator.errors.empty());
    }
}

// Every error after a character of several bytes stands where the user sees it.
TEST(tokenizer, positionsCountCharactersNotBytes) {
    // By characters the items stand at 0, 1, 2, 3 and 5, with a blank at 4. Counted in UTF-8 bytes
    // the last letter would be at 10, because the first character takes three bytes and the third
    // takes four. The plus is an error too, since an unknown character is no operand.
    calculator calculator("\u20ac+\U0001F600$ \u00e9");
    calculator.tokenize();
    // Guards the indexing in the loop below, which reads five errors.
    ASSERT_EQ(calculator.errors.size(), 5u);
    const expectedError errors[] = {
        {"Unknown token", 1, {"\u20ac"}, {0}},     {"Unexpected token", 2, {"+"}, {1}},
        {"Unknown token", 1, {"\U0001F600"}, {2}}, {"Unknown token", 1, {"$"}, {3}},
        {"Unknown token", 1, {"\u00e9"}, {5}},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        expectError(calculator.errors[i], errors[i]);
    }
}

// What follows a name decides its kind: with an opening bracket next it is a function, even across
// a blank as in "f (x)". Both lists keep the order of the expression, so g comes before the h
// nested in it.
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
    // Without an error from "1+" the checks for cleared state below would prove nothing.
    ASSERT_FALSE(calculator.errors.empty());
    calculator.setExpression("2");
    EXPECT_EQ(calculator.expression, "2");
    // The new expression is stored but not split yet, hence no tokens either.
    EXPECT_FALSE(calculator.tokenized);
    EXPECT_TRUE(calculator.errors.empty());
    EXPECT_TRUE(calculator.tokens.empty());
    // No tokenize() call comes before this, so calculate() has to split the new expression itself.
    EXPECT_EQ(calculator.calculate(), 2);
}

// Nesting deeper than maxNestingDepth is refused at the first bracket beyond the limit.
TEST(tokenizer, refusesNestingBeyondTheLimit) {
    const int limit = calc::maxNestingDepth;
    // Keeps the limit from being lowered under 200 unnoticed.
    ASSERT_GE(limit, 200);

    const std::string atLimit = std::string(limit, '(') + "1" + std::string(limit, ')');
    calculator accepted(atLimit);
    accepted.tokenize();
    EXPECT_TRUE(accepted.isValid());

    // One pair more than allowed. With a limit of 200 the accepted brackets stand at 0 to 199, so
    // the refused one is at 200, which is the limit itself.
    const std::string beyond = std::string(limit + 1, '(') + "1" + std::string(limit + 1, ')');
    calculator refused(beyond);
    refused.tokenize();
    ASSERT_FALSE(refused.errors.empty());
    expectError(refused.errors.front(), {"Unexpected token", 2, {"("}, {calc::real(limit)}});

    // Negated brackets and call brackets count the same.
    std::string calls;
    // Runs up to and including limit, which makes limit + 1 brackets, beginning with "f(" and
    // alternating with "-(".
    for (int i = 0; i <= limit; ++i) {
        calls += i % 2 ? "-(" : "f(";
    }
    calculator nestedCalls(calls + "1" + std::string(limit + 1, ')'));
    nestedCalls.tokenize();
    ASSERT_FALSE(nestedCalls.errors.empty());
    EXPECT_EQ(nestedCalls.errors.front().message, "Unexpected token");
    // Each opening takes two characters, so the last one starts at 2 * limit. For an even limit it
    // is "f(", whose bracket stands one further: 401 for a limit of 200. An odd limit would end in
    // "-(", a single token reported at its minus, and the expected position would have to be 2 *
    // limit.
    EXPECT_EQ(nestedCalls.errors.front().numbers, (std::vector<calc::real>{2.0 * limit + 1}));
}

} // namespace
