/*
 * Checks the byte classes and the name rule of base/ascii.h against ranges spelled out by hand.
 * One test walks every byte value through the class functions, the other runs a table of texts
 * through isValidName.
 */
#include "base/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ascii, classesCoverExactlyTheirAsciiBytes) {
    for (int code = 0; code < 256; ++code) {
        // Where char is signed, codes 128 to 255 turn negative here, so the loop also proves that
        // such bytes belong to no class.
        const char c = static_cast<char>(code);
        SCOPED_TRACE(code);
        const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
        const bool digit = code >= '0' && code <= '9';
        EXPECT_EQ(base::isLetter(c), letter);
        EXPECT_EQ(base::isDigit(c), digit);
        EXPECT_EQ(base::isHexDigit(c),
                  digit || (code >= 'a' && code <= 'f') || (code >= 'A' && code <= 'F'));
        EXPECT_EQ(base::isBlank(c), code == ' ' || (code >= '\t' && code <= '\r'));
        EXPECT_EQ(base::isNameStart(c), letter || code == '_');
        EXPECT_EQ(base::isNameChar(c), letter || digit || code == '_');
    }
}

TEST(ascii, nameRule) {
    const struct {
        const char *name;
        // A std::string, so that the row with a zero byte keeps its length of 3.
        std::string text;
        bool valid;
    } rows[] = {
        {"empty", "", false},
        {"one letter", "x", true},
        {"underscore alone", "_", true},
        {"digits after the first byte", "a1_2", true},
        {"digit first", "1a", false},
        {"blank inside", "a b", false},
        {"byte above 0x7f", "caf\xc3\xa9", false},
        {"zero byte inside", std::string("a\0b", 3), false},
        {"punctuation", "a-b", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(base::isValidName(row.text), row.valid);
    }
}

} // namespace
