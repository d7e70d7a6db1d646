/*
 * Puts a locale with a decimal comma in force, then checks that numbers are still written and read
 * with a point, both by the text functions directly and through a calculator. The commaLocale
 * object is created before anything else in the test, so all conversions run while it is in scope.
 */
#include "engine/calculator.h"
#include "tests/support/gtestsupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <string>

namespace {

using testsupport::commaLocale;

// The window program runs under the user's locale; number texts must not follow it.
TEST(locale, numberTextsIgnoreTheProcessLocale) {
    commaLocale comma;
    if (comma.cName.empty()) {
        std::printf("no comma-decimal C locale installed: only the C++ global locale is set\n");
    } else {
        char written[16];
        // snprintf follows the C locale, so "1,5" proves that the comma is active; without that,
        // the checks below could pass under a point locale and show nothing.
        std::snprintf(written, sizeof written, "%.1f", 1.5);
        ASSERT_EQ(std::string(written), "1,5") << "the C locale " << comma.cName << " is active";
    }

    const struct {
        calc::real value;
        int format;
        const char *text;
    } rows[] = {
        {1.5, calc::formatAuto, "1.5"},          {1234567.25, calc::formatAuto, "1234567.25"},
        {1500, calc::formatScientific, "1.5e3"}, {0.25, calc::formatDecimal, "0.25"},
        {7.5, calc::formatTime, "00:00:07.5"},   {255, calc::formatHexadecimal, "0xff"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(calc::realToString(row.value, row.format, -1), row.text);
    }

    EXPECT_EQ(calc::parseNumber("1.5"), 1.5);
    calc::calculator calculator;
    EXPECT_EQ(calculator.calculate("1.5*2"), 3);
    EXPECT_EQ(calc::realToString(calculator.calculate("1/4"), calc::formatAuto, -1), "0.25");
}

} // namespace
