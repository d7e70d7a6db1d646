// Number texts stay in the "C" form ("." as decimal point, no grouping) whatever locale the
// process runs under.

#include "tests/zini/zinisupport.h"

#include "zini/inifile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

namespace {

// Every case runs under comma-decimal locales (the C library's too when one is installed).
class commaLocale : public ::testing::Test {
protected:
    testsupport::commaLocale comma;
    const bool cLibraryUsesComma = !comma.cName.empty();
    zinitest::temporaryDirectory directory;
};

TEST_F(commaLocale, numberTextsKeepThePoint) {
    // The hostile locale is really in force for C++ streams (and for the C library when a
    // comma locale is installed; otherwise only the streams can show the difference).
    std::ostringstream localised;
    localised << 1.5 << ' ' << 1234567;
    ASSERT_EQ(localised.str(), "1,5 1.234.567");
    RecordProperty("cLibraryLocaleUsesComma", cLibraryUsesComma ? "yes" : "no");

    EXPECT_EQ(zini::doubleToString(1.5, 10), "1.5");
    EXPECT_EQ(zini::doubleToString(1234567.25, 10), "1234567.25");
    EXPECT_EQ(zini::intToString(1234567), "1234567");
    EXPECT_EQ(zini::value("d", 2.25).toString(), "2.25");
    EXPECT_EQ(zini::value("i", -1234567).toString(), "-1234567");
    EXPECT_EQ(zini::value("t", "3.75").toDouble(), 3.75);
    EXPECT_EQ(zini::value("t", "3,75").toDouble(), 3.0) << "the comma ends the number";
    EXPECT_EQ(zini::value("t", "1.234.567").toInt(), 1);
    EXPECT_TRUE(zini::value("t", "0.5").toBool());

    zini::value sum("s", "1");
    sum += 0.5;
    EXPECT_EQ(sum.toString(), "1.5");

    zini::iniFile document;
    document["calculator"]["ratio"] = 0.25;
    document["calculator"]["count"] = 10000;
    const std::string fileName = directory.file("settings.ini");
    document.save(fileName);
    EXPECT_EQ(zinitest::readFile(fileName), "[calculator]\nratio=0.25\ncount=10000\n\n");
    zini::iniFile loaded;
    loaded.load(fileName);
    EXPECT_EQ(loaded["calculator"]["ratio"].toDouble(), 0.25);
    EXPECT_EQ(loaded["calculator"]["count"].toInt(), 10000);
}

} // namespace
