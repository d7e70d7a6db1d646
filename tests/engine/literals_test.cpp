#include "engine/format.h"
#include "engine/literals.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct literalCase {
    const char *text;
    calc::real value;
};

// parseNumber picks the kind by the text's start.
const literalCase numberCases[] = {
    {"017", 15},
    {"08", 0},
    {"0", 0},
    {"-05", -5},
    {"0123.5", 669},
    {"0x1f", 31},
    {"0x1F", 31},
    {"-0x10", -16},
    {"0X1F", 31},
    {"-0X1f", -31},
    {"1.5", 1.5},
    {".5", 0.5},
    {"5.", 5},
    {"10", 10},
    {"0.25", 0.25},
    {"1.2.3", 12.3},
    {"2E+3", 2000},
    {"1e-5", 0.00001},
    {"1e", 1},
    {"1e2e3", 100},
    {"-1.5e-005", -0.000015},
    {"-0.5", -0.5},
    {"1000", 1000},
    {"-7", -7},
    {"0e5", 5},
    {"00", 0},
    {"0x", 0},
    // plain decimal and scientific texts are read correctly rounded: the nearest double
    {"0.1", 0.1},
    {"3.141592653589793", 3.141592653589793},
    {"2.718281828459045", 2.718281828459045},
    {"0.3333333333333333", 1.0 / 3},
    {"9007199254740994", 9007199254740994.0},
    {"9.007199254740994e+15", 9007199254740994.0},
    {"123456789012345678", 123456789012345678.0},
    {"1.7976931348623157e308", std::numeric_limits<calc::real>::max()},
    {"5e-324", std::numeric_limits<calc::real>::denorm_min()},
    {"-2.2250738585072014E-308", -std::numeric_limits<calc::real>::min()},
    {"1e+020", 1e20}, // as the automatic format writes it
    {"1.23456789012346e17", 1.23456789012346e17},
    {"0.30000000000000004", 0.1 + 0.2},
    // beyond the range of a double: infinity or zero, as the lenient scan gives them
    {"1e400", std::numeric_limits<calc::real>::infinity()},
    {"-1e400", -std::numeric_limits<calc::real>::infinity()},
    {"1e-400", 0},
};

TEST(literals, parseNumberChoosesKind) {
    for (const literalCase &row : numberCases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(calc::parseNumber(row.text), row.value);
    }
}

const literalCase timeCases[] = {
    {"1:30", 5400},   {"1:30:15", 5415}, {"0:0:45", 45},   {"1:2:3:4", 3723},
    {"-1:30", -5400}, {"1.5:0", 5400},   {":30", 1800},    {"5:", 18000},
    {"::5", 5},       {"0:1.5", 90},     {"0:0:0.1", 0.1}, // each part read correctly rounded
};

TEST(literals, parseTimeGivesSeconds) {
    for (const literalCase &row : timeCases) {
        SCOPED_TRACE(row.text);
        EXPECT_DOUBLE_EQ(calc::parseTime(row.text), row.value);
    }
}

TEST(literals, kindSpecificConversionsSkipForeignCharacters) {
    EXPECT_EQ(calc::parseOctal("0189"), 1);
    EXPECT_EQ(calc::parseOctal("-0777"), -511);
    EXPECT_EQ(calc::parseHexadecimal("0xfF"), 255);
    EXPECT_EQ(calc::parseHexadecimal("0x1g2"), 18);
    EXPECT_EQ(calc::parseDecimal("1+2"), 12);
    EXPECT_EQ(calc::parseDecimal(""), 0);
}

// Every plain decimal text reads as the nearest double, the one std::from_chars gives, with the
// sign of a zero kept: short texts and long ones, whole numbers on both sides of 2^53, up to
// and beyond 22 digits after the point, and texts of random digits with the point anywhere.
TEST(literals, decimalTextsReadAsTheNearestDouble) {
    std::vector<std::string> texts = {
        "0",
        "-0",
        "-0.0",
        "0.000",
        "5.",
        ".5",
        "9007199254740992",
        "9007199254740993",
        "9007199254740995",
        "-9007199254740993",
        "90071992547409930",
        "0.9007199254740993",
        "900719925474099.3",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "1.0000000000000000000001",
        "4503599627370496.5",
        "4503599627370497.5",
        "123456789.123456789",
        "18446744073709551615",
        "18446744073709551616.5",
        "99999999999999999999999",
    };
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + int(random() % 24);
        std::string text = random() % 4 == 0 ? "-" : "";
        const int point = int(random() % std::uint64_t(digits + 2)) - 1; // -1: none
        for (int d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += char('0' + random() % 10);
        }
        if (point == digits) {
            text += '.';
        }
        texts.push_back(text);
    }
    for (const std::string &text : texts) {
        double expected = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
        const calc::real value = calc::parseDecimal(text);
        if (value != expected || std::signbit(value) != std::signbit(expected)) {
            ADD_FAILURE() << text << " reads as " << value << ", not " << expected;
        }
        // Without a leading zero (an octal number) parseNumber reads it the same way.
        if (text[text[0] == '-' ? 1 : 0] != '0') {
            EXPECT_EQ(calc::parseNumber(text), expected) << text;
        }
    }
}

// What the automatic format writes for infinities and NaN reads back as the same value.
TEST(literals, nonFiniteTextsRoundTrip) {
    const calc::real infinity = std::numeric_limits<calc::real>::infinity();
    const calc::real values[] = {infinity, -infinity, std::numeric_limits<calc::real>::quiet_NaN(),
                                 -std::numeric_limits<calc::real>::quiet_NaN()};
    for (calc::real value : values) {
        const std::string text = calc::realToString(value, calc::formatAuto, -1);
        SCOPED_TRACE(text);
        const calc::real back = calc::parseNumber(text);
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(back));
        } else {
            EXPECT_EQ(back, value);
        }
    }
    EXPECT_EQ(calc::parseNumber("INF"), infinity);
    EXPECT_EQ(calc::parseNumber("-infinity"), -infinity);
    EXPECT_EQ(calc::parseNumber("-Inf"), -infinity);
    EXPECT_TRUE(std::isnan(calc::parseNumber("NaN")));
    EXPECT_TRUE(std::signbit(calc::parseNumber("-nan")));
    EXPECT_EQ(calc::parseNumber("infinit"), 0); // no infinity, no digits
}

} // namespace
