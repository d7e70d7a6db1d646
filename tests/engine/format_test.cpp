#include "engine/format.h"
#include "engine/literals.h"
#include "tests/support/gtestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct formatCase {
    calc::real value;
    int format;
    const char *text;
};

const formatCase formatCases[] = {
    // automatic: general notation, tidied only when a point was written
    {0.1 + 0.2, calc::formatAuto, "0.3"},
    {1.0 / 3, calc::formatAuto, "0.333333333333333"},
    {100, calc::formatAuto, "100"},
    {1.5e20, calc::formatAuto, "1.5e20"},
    {1e20, calc::formatAuto, "1e+020"},
    {0.00001, calc::formatAuto, "1e-005"},
    {1.5e-5, calc::formatAuto, "1.5e-5"},
    {123456789012345678.0, calc::formatAuto, "1.23456789012346e17"},
    {-2.5, calc::formatAuto, "-2.5"},
    {1e300, calc::formatAuto, "1e+300"},
    {0, calc::formatAuto, "0"},
    // scientific
    {1500, calc::formatScientific, "1.5e3"},
    {0.25, calc::formatScientific, "2.5e-1"},
    {1, calc::formatScientific, "1"},
    {0, calc::formatScientific, "0"},
    {-1e-100, calc::formatScientific, "-1e-100"},
    // decimal, and every unknown code
    {1.0 / 3, calc::formatDecimal, "0.333333333333333"},
    {2, calc::formatDecimal, "2"},
    {1e20, calc::formatDecimal, "100000000000000000000"},
    {1e-20, calc::formatDecimal, "0"},
    {2.5, 7, "2.5"},
    {2.5, -1, "2.5"},
    // binary
    {5, calc::formatBinary, "101"},
    {-5, calc::formatBinary, "-101"},
    {2.5, calc::formatBinary, "11"},
    {-2.5, calc::formatBinary, "-10"},
    {0, calc::formatBinary, "0"},
    {0.3, calc::formatBinary, "0"},
    // a value that rounds to zero shows no sign in a whole-number base
    {-0.3, calc::formatBinary, "0"},
    {-0.5, calc::formatBinary, "0"},
    {-0.3, calc::formatOctal, "00"},
    {-0.4, calc::formatHexadecimal, "0x0"},
    {-0.6, calc::formatHexadecimal, "-0x1"},
    {4294967295.0, calc::formatBinary, "11111111111111111111111111111111"},
    // octal
    {8, calc::formatOctal, "010"},
    {0, calc::formatOctal, "00"},
    {-8, calc::formatOctal, "-010"},
    // hexadecimal
    {255, calc::formatHexadecimal, "0xff"},
    {255.5, calc::formatHexadecimal, "0x100"},
    {0, calc::formatHexadecimal, "0x0"},
    {-255, calc::formatHexadecimal, "-0xff"},
    {4294967295.0, calc::formatHexadecimal, "0xffffffff"},
    // time
    {5400, calc::formatTime, "01:30:00"},
    {7.5, calc::formatTime, "00:00:07.5"},
    {90.25, calc::formatTime, "00:01:30.25"},
    {-90, calc::formatTime, "-00:01:30"},
    {360000, calc::formatTime, "100:00:00"},
    {59.9996, calc::formatTime, "00:01:00"},
    {9.9996, calc::formatTime, "00:00:10"},
    {3723.1, calc::formatTime, "01:02:03.1"},
    // zero of either sign: the decimal notations write the sign as printf does (it shows why
    // (0*-1)^-1 is -inf); the whole-number bases and the time have no negative zero
    {0, calc::formatTime, "00:00:00"},
    {-0.0, calc::formatTime, "00:00:00"},
    {-0.0001, calc::formatTime, "-00:00:00"},
    {-0.0, calc::formatAuto, "-0"},
    {-0.0, calc::formatScientific, "-0"},
    {-0.0, calc::formatDecimal, "-0"},
    {-0.0, calc::formatBinary, "0"},
    {-0.0, calc::formatOctal, "00"},
    {-0.0, calc::formatHexadecimal, "0x0"},
};

TEST(format, writesEveryFormat) {
    for (const formatCase &row : formatCases) {
        SCOPED_TRACE(std::string(row.text) + " in format " + std::to_string(row.format));
        EXPECT_EQ(calc::realToString(row.value, row.format, -1), row.text);
    }
}

TEST(format, honoursDigits) {
    EXPECT_EQ(calc::realToString(1.0 / 3, calc::formatAuto, 3), "0.333");
    EXPECT_EQ(calc::realToString(2.0 / 3, calc::formatDecimal, 2), "0.67");
    EXPECT_EQ(calc::realToString(1500, calc::formatScientific, 2), "1.5e3");
    // No tidying with 0 digits: the text stays as written, exponent included.
    EXPECT_EQ(calc::realToString(2.5, calc::formatDecimal, 0), "2");
    EXPECT_EQ(calc::realToString(1500, calc::formatScientific, 0), "2e+003");
    EXPECT_EQ(calc::realToString(1.0 / 3, calc::formatDecimal, 100000).substr(0, 5), "0.333");
}

TEST(format, integerBasesOverflowBeyond32Bits) {
    const struct {
        calc::real value;
        int format;
        int base;
    } rows[] = {
        {4294967296.0, calc::formatBinary, 0}, {-4294967296.0, calc::formatBinary, 0},
        {4294967295.5, calc::formatOctal, 1},  {1e300, calc::formatHexadecimal, 2},
        {-1e300, calc::formatHexadecimal, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.value);
        const auto failure = testsupport::thrown<calc::overflowError>(
            [&] { calc::realToString(row.value, row.format, -1); });
        ASSERT_TRUE(failure) << "no overflowError";
        EXPECT_EQ(failure->base, row.base);
    }
}

// NaN and the infinities read the same in every format, a NaN of either sign as "nan"; the
// whole-number bases and the time have no digits for them and never overflow on them.
TEST(format, nonFiniteValuesReadTheSameInEveryFormat) {
    const calc::real infinity = std::numeric_limits<calc::real>::infinity();
    const calc::real nan = std::numeric_limits<calc::real>::quiet_NaN();
    const struct {
        calc::real value;
        const char *text;
    } values[] = {{nan, "nan"}, {-nan, "nan"}, {infinity, "inf"}, {-infinity, "-inf"}};
    for (int format = calc::formatAuto; format <= calc::formatTime; ++format) {
        for (const auto &row : values) {
            SCOPED_TRACE(std::string(row.text) + " in format " + std::to_string(format));
            EXPECT_EQ(calc::realToString(row.value, format, -1), row.text);
        }
    }
}

// Digit groups: three digits of the whole part in the decimal formats, four in binary and
// hexadecimal, separated by a thin space; octal, time and the words are left alone. Every
// grouped text reads back as the number it shows.
TEST(format, groupsDigits) {
    const std::string thin = calc::groupSeparator;
    const struct {
        calc::real value;
        int format;
        std::string text;
    } rows[] = {
        {1234567.25, calc::formatAuto, "1" + thin + "234" + thin + "567.25"},
        {-1234, calc::formatAuto, "-1" + thin + "234"},
        {123, calc::formatAuto, "123"},
        {123456, calc::formatAuto, "123" + thin + "456"},
        {1.5e20, calc::formatAuto, "1.5e20"},
        {1e20, calc::formatDecimal,
         "100" + thin + "000" + thin + "000" + thin + "000" + thin + "000" + thin + "000" + thin +
             "000"},
        {0.000125, calc::formatDecimal, "0.000125"},
        {12345.5, calc::formatScientific, "1.23455e4"},
        {255, calc::formatBinary, "1111" + thin + "1111"},
        {-37, calc::formatBinary, "-10" + thin + "0101"},
        {100000, calc::formatHexadecimal, "0x1" + thin + "86a0"},
        {-65535, calc::formatHexadecimal, "-0xffff"},
        {123456, calc::formatOctal, "0361100"},
        {360000, calc::formatTime, "100:00:00"},
        {std::numeric_limits<calc::real>::infinity(), calc::formatDecimal, "inf"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(calc::groupDigits(calc::realToString(row.value, row.format, -1), row.format),
                  row.text);
    }
}

// Stored numbers: the fewest digits that read back exactly; the display keeps 15 digits.
TEST(format, storedTextsAreShortestAndExact) {
    const calc::real infinity = std::numeric_limits<calc::real>::infinity();
    const calc::real nan = std::numeric_limits<calc::real>::quiet_NaN();
    const struct {
        calc::real value;
        const char *text;
    } rows[] = {
        {1.0 / 3, "0.3333333333333333"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {2.5, "2.5"},
        {100, "100"},
        {9007199254740994.0, "9.007199254740994e+15"},
        {3.141592653589793, "3.141592653589793"},
        {2.718281828459045, "2.718281828459045"},
        {1.618033988749895, "1.618033988749895"},
        {1e20, "1e+20"},
        {1e-5, "1e-05"},
        {std::numeric_limits<calc::real>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<calc::real>::denorm_min(), "5e-324"},
        {0, "0"},
        {-0.0, "-0"},
        {infinity, "inf"},
        {-infinity, "-inf"},
        {nan, "nan"},
        {-nan, "-nan"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        const std::string text = calc::realToStoredText(row.value);
        EXPECT_EQ(text, row.text);
        // as many characters as needed, never more than 17 significant digits
        EXPECT_LE(text.size(), 24u);
        // infinities as the display writes them; a NaN keeps its sign here, which the
        // display does not show
        if (std::isinf(row.value)) {
            EXPECT_EQ(text, calc::realToString(row.value, calc::formatAuto, -1));
        }
        const calc::real back = calc::parseNumber(text);
        if (std::isnan(row.value)) {
            EXPECT_TRUE(std::isnan(back));
            EXPECT_EQ(std::signbit(back), std::signbit(row.value));
        } else {
            EXPECT_EQ(back, row.value);
            EXPECT_EQ(std::signbit(back), std::signbit(row.value));
        }
    }
    // The display is unchanged.
    EXPECT_EQ(calc::realToString(1.0 / 3, calc::formatAuto, -1), "0.333333333333333");
    EXPECT_EQ(calc::realToString(3.141592653589793, calc::formatAuto, -1), "3.14159265358979");
}

// Every automatic text reads back to the same value.
TEST(format, automaticTextsReadBack) {
    const calc::real values[] = {0.1, 1.0 / 3, -2.5e-7, 123456.789, 1e20, 6.02214076e23, 42};
    for (calc::real value : values) {
        const std::string text = calc::realToString(value, calc::formatAuto, -1);
        SCOPED_TRACE(text);
        EXPECT_NEAR(calc::parseNumber(text), value, std::fabs(value) * 1e-14);
    }
}

} // namespace
