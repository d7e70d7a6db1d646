#include "engine/calculator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <string>

namespace {

// A C++ locale that writes numbers the Dutch way: "1.234,5".
class commaNumbers : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Installs comma-decimal locales for the C and C++ libraries while it lives.
class commaLocale {
public:
    commaLocale()
        : previousGlobal(
              std::locale::global(std::locale(std::locale::classic(), new commaNumbers))),
          previousC(std::setlocale(LC_ALL, nullptr)) {
        for (const char *name : {"nl_NL.UTF-8", "de_DE.UTF-8", "nl_NL.utf8", "de_DE.utf8",
                                 "fr_FR.UTF-8", "nl_NL", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
                cName = name;
                break;
            }
        }
        if (cName.empty())
            std::setlocale(LC_ALL, previousC.c_str());
    }
    ~commaLocale() {
        std::setlocale(LC_ALL, previousC.c_str());
        std::locale::global(previousGlobal);
    }

    std::string cName; // empty when no comma-decimal C locale is installed

private:
    std::locale previousGlobal;
    std::string previousC;
};

// The window program runs under the user's locale; number texts must not follow it.
TEST(locale, numberTextsIgnoreTheProcessLocale) {
    commaLocale comma;
    if (comma.cName.empty()) {
        std::printf("no comma-decimal C locale installed: only the C++ global locale is set\n");
    } else {
        char written[16];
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
