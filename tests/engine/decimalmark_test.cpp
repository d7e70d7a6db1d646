/*
 * Checks how numbers and argument separators are read when the decimal mark is a comma or a point,
 * and how text is rewritten from one mark to the other. Table rows carry the mark, the text and
 * the expected value or error, and a new calculator takes its mark before it reads the text. The
 * last test joins both halves: a point entry is converted to the comma form, calculated there, and
 * converted back.
 */
#include "tests/engine/enginesupport.h"

#include <cmath>
#include <string>

using calc::calculator;
using calc::decimalMark;
using calc::real;

namespace {

class decimalMarks : public engineTest {
protected:
    // The base SetUp empties the shared tables, so it has to run first; in the other order both
    // functions would be gone again.
    void SetUp() override {
        engineTest::SetUp();
        // Calls with two arguments, so that the argument separator matters.
        define("sum", "ARG0+ARG1");
        // Multiplying ARG0 by 0 uses both arguments yet yields the second: second(1,5; 2) is
        // 0*1.5+2 = 2.
        define("second", "0*ARG0+ARG1");
    }

    // Returns NaN after recording a failure. NaN equals nothing, itself included, so a caller's
    // EXPECT_EQ fails too, even when both of its sides failed to calculate.
    static real valueIn(decimalMark mark, const std::string &text) {
        calculator reader;
        reader.mark = mark;
        try {
            return reader.calculate(text);
        } catch (const calc::calcError &err) {
            ADD_FAILURE() << text << ": " << err.message;
            return std::nan("");
        }
    }
};

// A thin space, as grouped results write between digit groups.
#define THIN "\xE2\x80\x89"

struct markedValue {
    const char *name;
    decimalMark mark;
    const char *expression;
    real value;
};

// Some values worked out: 1:30,5 is 1*3600+30.5*60 = 5430, 017 is 1*8+7 = 15, and sum(200 + 10%;
// 1) is 200+20+1 = 221, which needs the % before a separator to be read as per cent, not as a
// remainder.
const markedValue markedValues[] = {
    {"comma mark", decimalMark::comma, "12,5", 12.5},
    {"comma mark first", decimalMark::comma, ",5", 0.5},
    {"point mark first", decimalMark::comma, ".5", 0.5},
    {"negative comma mark first", decimalMark::comma, "-,5+1", 0.5},
    {"pasted point", decimalMark::comma, "3.5", 3.5},
    {"semicolon between arguments", decimalMark::comma, "second(1,5; 2)", 2},
    {"comma in the first argument", decimalMark::comma, "sum(1,5;2,25)", 3.75},
    {"per cent before a semicolon", decimalMark::comma, "sum(200 + 10%; 1)", 221},
    {"exponent", decimalMark::comma, "2,5e3", 2500},
    {"grouped with thin spaces", decimalMark::comma, "1" THIN "234" THIN "567,25", 1234567.25},
    {"time with comma minutes", decimalMark::comma, "1:30,5", 5430},
    {"octal stays octal", decimalMark::comma, "017", 15},
    {"hexadecimal stays hexadecimal", decimalMark::comma, "0x1f", 31},
    {"point mode unchanged", decimalMark::point, "sum(1.5, 2)", 3.5},
    {"point mode per cent before comma", decimalMark::point, "sum(200 + 10%, 1)", 221},
};

TEST_F(decimalMarks, readNumbersWithTheMarkInForce) {
    for (const markedValue &row : markedValues) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(valueIn(row.mark, row.expression), row.value);
    }
}

struct markedError {
    const char *name;
    decimalMark mark;
    const char *expression;
    expectedError error;
};

// The number in each error is the zero-based offset where the quoted text starts, such as 4 in
// sum(1,5, 2), whose quoted text has lost its blank. A semicolon is an unexpected token with the
// comma mark but an unknown one with the point.
const markedError markedErrors[] = {
    {"two marks", decimalMark::comma, "1.234,56", {"Malformed number", 2, {"1.234,56"}, {0}}},
    {"two commas", decimalMark::comma, "2*1,2,3", {"Malformed number", 2, {"1,2,3"}, {2}}},
    {"comma where a semicolon belongs",
     decimalMark::comma,
     "sum(1,5, 2)",
     {"Malformed number", 2, {"1,5,2"}, {4}}},
    {"semicolon outside a call", decimalMark::comma, "1;2", {"Unexpected token", 2, {";"}, {1}}},
    {"semicolon with the point", decimalMark::point, "1;2", {"Unknown token", 1, {";"}, {1}}},
    {"comma number with the point",
     decimalMark::point,
     "2+1,5",
     {"Unexpected token", 2, {","}, {3}}},
};

TEST_F(decimalMarks, refuseMalformedNumbers) {
    for (const markedError &row : markedErrors) {
        SCOPED_TRACE(row.name);
        calculator reader;
        reader.mark = row.mark;
        const auto failure =
            testsupport::thrown<calc::calcError>([&] { reader.calculate(row.expression); });
        // Without an error there is nothing to dereference below, so the test ends here.
        ASSERT_TRUE(failure.has_value());
        expectError(*failure, row.error);
    }
}

struct conversion {
    const char *name;
    const char *comma;
    const char *point;
    // Whether writing the point form with the comma gives the comma form back.
    bool returns;
};

// Where returns is false, the comma form holds a point that the point form can't tell from a
// converted comma, so 3.5+1 would come back with a comma. Literals are split after some hex
// escapes because an escape takes in the hex digits that follow: \x97 and 3 written together would
// be read as \x973.
const conversion conversions[] = {
    {"arguments", "max(1,5; 2)", "max(1.5, 2)", true},
    {"mark first", "sum(,5;-,5)", "sum(.5,-.5)", true},
    {"pasted point", "3.5+1", "3.5+1", false},
    {"two marks", "1.234,56", "1.234.56", false},
    {"definition", "f(x; y)=x*1,5+y", "f(x, y)=x*1.5+y", true},
    {"signs outside ASCII keep their place",
     "2,5\xC3\x97"
     "3\xE2\x88\x92"
     "1,5",
     "2.5\xC3\x97"
     "3\xE2\x88\x92"
     "1.5",
     true},
    {"grouped", "1" THIN "234,5", "1" THIN "234.5", true},
    {"time keeps its point", "1:30.5+0,5", "1:30.5+0.5", true},
    {"unknown characters stay", "2,5 $ 1;", "2.5 $ 1,", true},
    {"nothing to change", "sin(pi)", "sin(pi)", true},
};

TEST_F(decimalMarks, convertBetweenTheMarks) {
    for (const conversion &row : conversions) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(calc::withDecimalMark(row.comma, decimalMark::comma, decimalMark::point),
                  row.point);
        if (row.returns) {
            EXPECT_EQ(calc::withDecimalMark(row.point, decimalMark::point, decimalMark::comma),
                      row.comma);
        }
        EXPECT_EQ(calc::withDecimalMark(row.point, decimalMark::point, decimalMark::point),
                  row.point);
    }
}

// A stored (point) entry calculates the same, read back with either mark.
TEST_F(decimalMarks, storedEntriesCalculateTheSame) {
    const char *stored[] = {"sum(1.5, 2.25)*2", "second(0.1, .5)+1e-3", "1:30.5/2", "-.5^2",
                            "sum(10%, 3)"};
    for (const char *entry : stored) {
        SCOPED_TRACE(entry);
        const real pointValue = valueIn(decimalMark::point, entry);
        const std::string shown =
            calc::withDecimalMark(entry, decimalMark::point, decimalMark::comma);
        EXPECT_EQ(valueIn(decimalMark::comma, shown), pointValue);
        EXPECT_EQ(calc::withDecimalMark(shown, decimalMark::comma, decimalMark::point), entry);
    }
}

} // namespace
