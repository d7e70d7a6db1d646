// Text forms of the typed setters and the acceptance rules of the typed getters.

#include "tests/support/gtestsupport.h"
#include "zini/section.h"
#include "zini/value.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace {

using typedArgument = std::variant<const char *, std::string, bool, char, int, double>;

// One argument and the text it must be stored as. The type of the initializer picks the
// alternative of typedArgument, so 5.0 tests the double setter where 5 would test the int one.
struct setterCase {
    const char *name;
    typedArgument argument;
    std::string text;
};

// Doubles are written with up to ten significant digits, without trailing zeros: 0.1 + 0.2 is
// slightly above 0.3 in binary and still gives "0.3", and 12345678901.0 is rounded at its eleventh
// digit to "1.23456789e+10". Texts that hold a zero byte are given with their length, since a
// plain literal would end there.
const setterCase setterCases[] = {
    {"bool true", true, "true"},
    {"bool false", false, "false"},
    {"int zero", 0, "0"},
    {"negative int", -42, "-42"},
    {"int maximum, no grouping", INT_MAX, "2147483647"},
    {"int minimum", INT_MIN, "-2147483648"},
    {"char", 'x', "x"},
    {"NUL char is one byte", '\0', std::string(1, '\0')},
    {"whole double", 5.0, "5"},
    {"one third at precision 10", 1.0 / 3.0, "0.3333333333"},
    {"negative double", -2.5, "-2.5"},
    {"double rounding noise dropped", 0.1 + 0.2, "0.3"},
    {"large double in exponent form", 1e20, "1e+20"},
    {"small double in exponent form", 0.00001, "1e-05"},
    {"eleven digits round to ten", 12345678901.0, "1.23456789e+10"},
    {"C string", "plain text", "plain text"},
    {"byte string with NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
};

// The constructor, the assignment and section::set give the same text form.
TEST(valueSetters, writeTheTextFormOfEachType) {
    for (const setterCase &row : setterCases) {
        SCOPED_TRACE(row.name);
        // The generic lambda is compiled once per alternative, so the overloads in zini are chosen
        // by the real type of the argument and not by the variant.
        std::visit(
            [&row](const auto &argument) {
                const zini::value constructed("key", argument);
                EXPECT_EQ(constructed.toString(), row.text);
                EXPECT_EQ(constructed.getName(), "key");

                zini::value assigned("key", "previous");
                assigned = argument;
                EXPECT_EQ(assigned.toString(), row.text);
                EXPECT_EQ(assigned.getName(), "key");

                // section::set is tested in two situations: "fresh" does not exist yet, and
                // "existing" already has a value to replace.
                zini::section s("s");
                s.set("fresh", argument);
                s.set("existing", "previous");
                s.set("existing", argument);
                EXPECT_EQ(s.get("fresh").toString(), row.text);
                EXPECT_EQ(s.get("existing").toString(), row.text);
            },
            row.argument);
    }
}

// One row per text; std::nullopt means the getter throws its own enumerator.
struct getterCase {
    const char *name;
    std::string text;
    std::optional<int> asInt;
    std::optional<double> asDouble;
    std::optional<char> asChar;
    std::optional<bool> asBool;
};

const auto fails = std::nullopt;

const getterCase getterCases[] = {
    {"trailing letters ignored", "12abc", 12, 12.0, fails, true},
    {"leading blank skipped", " 7", 7, 7.0, fails, true},
    {"leading white space of every kind", "\t\n\v\f\r 3.25", 3, 3.25, fails, true},
    {"empty text", "", fails, fails, fails, fails},
    {"letters only", "abc", fails, fails, fails, fails},
    {"too large for int", "99999999999", fails, 99999999999.0, fails, true},
    {"int maximum", "2147483647", INT_MAX, 2147483647.0, fails, true},
    {"int minimum", "-2147483648", INT_MIN, -2147483648.0, fails, true},
    {"one above int maximum", "2147483648", fails, 2147483648.0, fails, true},
    {"one below int minimum", "-2147483649", fails, -2147483649.0, fails, true},
    {"plus sign", "+5", 5, 5.0, fails, true},
    {"sign without digits", "-", fails, fails, '-', fails},
    {"blank between sign and digits", "- 5", fails, fails, fails, fails},
    {"TRUE in capitals", "TRUE", fails, fails, fails, true},
    {"False mixed case", "False", fails, fails, fails, false},
    {"true with trailing byte", "truex", fails, fails, fails, fails},
    {"exactly 0", "0", 0, 0.0, '0', false},
    {"zero with point", "0.0", 0, 0.0, fails, false},
    {"negative zero", " -0", 0, -0.0, fails, false},
    {"two", "2", 2, 2.0, '2', true},
    {"yes is no bool", "yes", fails, fails, fails, fails},
    {"one byte", "x", fails, fails, 'x', fails},
    {"two bytes", "ab", fails, fails, fails, fails},
    {"NUL byte", std::string(1, '\0'), fails, fails, '\0', fails},
    {"exponent read by double only", "1.5e3xyz", 1, 1500.0, fails, true},
    {"incomplete exponent", "1e", 1, 1.0, fails, true},
    {"incomplete signed exponent", "2E+", 2, 2.0, fails, true},
    {"point first", ".5", fails, 0.5, fails, true},
    {"point last", "5.", 5, 5.0, fails, true},
    {"second point ends the number", "1.2.3", 1, 1.2, fails, true},
    {"lone point", ".", fails, fails, '.', fails},
    {"comma is no decimal point", "1,5", 1, 1.0, fails, true},
    {"double overflow", "1e400", 1, fails, fails, fails},
    {"double underflow reads as zero", "1e-400", 1, 0.0, fails, false},
    {"infinity is not decimal", "inf", fails, fails, fails, fails},
    {"nan is not decimal", "nan", fails, fails, fails, fails},
    {"hexadecimal stops at x", "0x1A", 0, 0.0, fails, false},
};

template <typename T, typename Getter>
void expectGetter(const zini::value &v, const std::optional<T> &expected, Getter getter,
                  zini::valueType type, const char *getterName) {
    SCOPED_TRACE(getterName);
    // isType has to agree with the getter: true exactly when the getter returns a value.
    EXPECT_EQ(v.isType(type), expected.has_value());
    if (expected) {
        EXPECT_EQ(getter(v), *expected);
        return;
    }
    // Each getter throws the enumerator of its own type, so a caller can tell which conversion
    // failed. ASSERT_TRUE leaves the function before an empty result could be dereferenced.
    const auto error = testsupport::thrown<zini::valueType>([&] { getter(v); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(*error, type);
}

TEST(valueGetters, acceptOrRejectEachText) {
    for (const getterCase &row : getterCases) {
        SCOPED_TRACE(row.name);
        const zini::value v("key", row.text);
        expectGetter(v, row.asInt, std::mem_fn(&zini::value::toInt), zini::intType, "toInt");
        expectGetter(v, row.asDouble, std::mem_fn(&zini::value::toDouble), zini::doubleType,
                     "toDouble");
        expectGetter(v, row.asChar, std::mem_fn(&zini::value::toChar), zini::charType, "toChar");
        expectGetter(v, row.asBool, std::mem_fn(&zini::value::toBool), zini::boolType, "toBool");
        // operator! throws for a text that is no bool, so it is compared just in the rows with a
        // bool; notOfANonBoolTextThrowsBoolType covers the other case.
        if (row.asBool) {
            EXPECT_EQ(!v, !*row.asBool);
        }
        EXPECT_EQ(v.toString(), row.text) << "a read never changes the text";
    }
}

// The numbers are fixed, so a new enumerator may follow boolType but not move the four tested
// here.
TEST(valueGetters, enumeratorsHaveTheirFixedValues) {
    EXPECT_EQ(zini::intType, 0);
    EXPECT_EQ(zini::doubleType, 1);
    EXPECT_EQ(zini::charType, 2);
    EXPECT_EQ(zini::boolType, 3);
}

TEST(valueGetters, notOfANonBoolTextThrowsBoolType) {
    const zini::value v("key", "yes");
    const auto error = testsupport::thrown<zini::valueType>([&] { (void)!v; });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(*error, zini::boolType);
}

struct compoundCase {
    const char *name;
    std::string before;
    std::function<void(zini::value &)> operation;
    std::optional<std::string> after; // nullopt: throws doubleType, text unchanged
};

// += calculates with int, double and bool but appends a char, a string or another value, while -=
// calculates with a char or a value too. So += '3' turns "12" into "123", but -= 'A' takes 65 from
// 100. '\xff' counts as -1, and 0 - (-1) gives 1. A leading number is enough, so "3 apples" plus 1
// becomes "4" and the rest of the text is lost. A text that is no number throws even when false,
// that is 0, is subtracted.
const compoundCase compoundCases[] = {
    {"+= int", "41", [](zini::value &v) { v += 1; }, "42"},
    {"-= double", "2", [](zini::value &v) { v -= 0.5; }, "1.5"},
    {"+= double stored at precision 10", "0.1", [](zini::value &v) { v += 0.2; }, "0.3"},
    {"+= bool true adds one", "1", [](zini::value &v) { v += true; }, "2"},
    {"-= bool true subtracts one", "1", [](zini::value &v) { v -= true; }, "0"},
    {"-= char subtracts its code", "100", [](zini::value &v) { v -= 'A'; }, "35"},
    {"-= char uses the signed code", "0", [](zini::value &v) { v -= '\xff'; }, "1"},
    {"-= value", "5", [](zini::value &v) { v -= zini::value("x", "2"); }, "3"},
    {"numeric on a text with a number prefix", "3 apples", [](zini::value &v) { v += 1; }, "4"},
    {"+= int on text", "abc", [](zini::value &v) { v += 1; }, std::nullopt},
    {"-= double on empty text", "", [](zini::value &v) { v -= 1.0; }, std::nullopt},
    {"-= bool on text", "abc", [](zini::value &v) { v -= false; }, std::nullopt},
    {"-= a value that is no number", "5", [](zini::value &v) { v -= zini::value("x", "abc"); },
     std::nullopt},
    {"+= char appends the byte", "12", [](zini::value &v) { v += '3'; }, "123"},
    {"+= C string appends", "ab", [](zini::value &v) { v += "cd"; }, "abcd"},
    {"+= byte string appends NUL too", "a", [](zini::value &v) { v += std::string("\0z", 2); },
     std::string("a\0z", 3)},
    {"+= value appends its text", "a", [](zini::value &v) { v += zini::value("x", "bc"); }, "abc"},
    {"appending to a non-number is fine", "abc", [](zini::value &v) { v += "1"; }, "abc1"},
};

TEST(valueCompoundAssignment, appendsOrCalculates) {
    for (const compoundCase &row : compoundCases) {
        SCOPED_TRACE(row.name);
        zini::value v("key", row.before);
        if (row.after) {
            row.operation(v);
            EXPECT_EQ(v.toString(), *row.after);
        } else {
            // Both operands have to be read before anything is stored, or a failed calculation
            // would change the text.
            const auto error = testsupport::thrown<zini::valueType>([&] { row.operation(v); });
            ASSERT_TRUE(error) << "no exception";
            EXPECT_EQ(*error, zini::doubleType);
            EXPECT_EQ(v.toString(), row.before);
        }
        EXPECT_EQ(v.getName(), "key");
    }
}

// The rules are those of %g in printf: exponent form is used when the exponent is below -4 or not
// less than the precision. 1234567 has exponent 6, which is over precision 3, so it becomes
// "1.23e+06"; 1234567890 has exponent 9, under 10, and stays fixed. 2.5 at one digit lies exactly
// in the middle and goes to the even 2.
TEST(freeFunctions, doubleToStringUsesGeneralNotation) {
    const struct {
        const char *name;
        double number;
        int precision;
        const char *text;
    } rows[] = {
        {"whole number", 5.0, 10, "5"},
        {"one third", 1.0 / 3.0, 10, "0.3333333333"},
        {"precision 3 rounds", 2.0 / 3.0, 3, "0.667"},
        {"exponent when digits exceed precision", 1234567.0, 3, "1.23e+06"},
        {"fixed down to 1e-4", 0.0001, 10, "0.0001"},
        {"exponent below 1e-4", 0.00001, 10, "1e-05"},
        {"ten digits stay fixed", 1234567890.0, 10, "1234567890"},
        {"negative zero", -0.0, 10, "-0"},
        {"precision 0 acts as 1", 2.5, 0, "2"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(zini::doubleToString(row.number, row.precision), row.text);
    }
}

TEST(freeFunctions, intAndBoolTexts) {
    EXPECT_EQ(zini::intToString(0), "0");
    EXPECT_EQ(zini::intToString(-7), "-7");
    // INT_MIN has no positive counterpart in int, so a conversion that negates first would
    // overflow.
    EXPECT_EQ(zini::intToString(INT_MIN), "-2147483648");
    EXPECT_EQ(zini::intToString(INT_MAX), "2147483647");
    EXPECT_EQ(zini::boolToString(true), "true");
    EXPECT_EQ(zini::boolToString(false), "false");
}

// A lower-case ASCII letter is its capital plus 0x20. The same distance lies between [ and {,
// between @ and the backquote, and between 0xC4 and 0xE4, so these rows fail for a comparison that
// ignores that bit in every byte.
TEST(freeFunctions, equalNoCaseLowersAsciiLettersOnly) {
    const struct {
        const char *name;
        std::string a, b;
        bool equal;
    } rows[] = {
        {"mixed case", "TrUe", "true", true},
        {"digits and underscore", "a_1", "A_1", true},
        {"both empty", "", "", true},
        {"prefix is not equal", "abc", "abcd", false},
        {"bracket is not a capital brace", "[", "{", false},
        {"at sign is not a capital backquote", "@", "`", false},
        {"bytes above 0x7f are not folded", "\xC4", "\xE4", false},
        {"NUL bytes compared too", std::string("a\0b", 3), std::string("a\0c", 3), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(zini::equalNoCase(row.a, row.b), row.equal);
        // The order of the arguments must not matter; with "abc" and "abcd" this puts the longer
        // text on each side once.
        EXPECT_EQ(zini::equalNoCase(row.b, row.a), row.equal);
    }
}

// A name starts with an ASCII letter or an underscore and goes on with letters, digits or
// underscores. The length 3 keeps the zero byte and the b in the candidate; without it the row
// would test the valid name "a".
TEST(freeFunctions, validNameRule) {
    const struct {
        const char *name;
        std::string candidate;
        bool valid;
    } rows[] = {
        {"letters", "language", true},
        {"underscore alone", "_", true},
        {"mixed with digits after the first byte", "history_size2", true},
        {"capitals", "ABC", true},
        {"empty", "", false},
        {"digit first", "1st", false},
        {"blank inside", "my section", false},
        {"hyphen", "a-b", false},
        {"bracket", "a]", false},
        {"equals sign", "a=b", false},
        {"NUL inside", std::string("a\0b", 3), false},
        {"byte above 0x7f", "caf\xC3\xA9", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(zini::validName(row.candidate), row.valid);
    }
}

} // namespace
