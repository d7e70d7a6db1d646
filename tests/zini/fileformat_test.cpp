// The text format: exact bytes written, byte-transparent round trips, the corrupted-file
// kinds with their line and line number, and files edited by hand.

#include "tests/zini/zinisupport.h"

#include "zini/inifile.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

using zinitest::documentDump;
using zinitest::dump;
using zinitest::readFile;
using zinitest::writeFile;

// Checks the text format by driving zini::iniFile through real files in a temporary directory.
// Expected contents are nested lists: documentOf turns one into a document to save, and dump turns
// a loaded document back into one for comparison. The table-driven tests reuse one file name row
// after row, and SCOPED_TRACE names the row that fails. Failed loads come in two sorts: a
// corrupted file leaves the sections read before the bad line, while a file that cannot be opened
// leaves the document as it was.
class fileFormat : public ::testing::Test {
protected:
    zinitest::temporaryDirectory directory;
    // Members are initialised in the order of their declaration, so directory has to stay above
    // this one.
    const std::string fileName = directory.file("settings.ini");

    // Meant for bytes that must load: an exception from load is not caught here and fails the
    // calling test.
    documentDump loadText(const std::string &bytes) {
        writeFile(fileName, bytes);
        zini::iniFile document;
        document.load(fileName);
        return dump(document);
    }
};

// Sections are appended one by one in the given order, so a list may name the same section twice
// and still give two sections.
zini::iniFile documentOf(const documentDump &sections) {
    zini::iniFile document;
    for (const auto &[sectionName, values] : sections) {
        // An invalid name never matches, so this appends even when sectionName is present.
        document["?"];
        // The section just appended is the last one. With two entries named "s", the second round
        // gets a new section here; looking up "s" would have given back the first.
        zini::section &s = *(document.end() - 1);
        s.setName(sectionName);
        for (const auto &[valueName, text] : values) {
            s.add(zini::value(valueName, text));
        }
    }
    return document;
}

std::string everyByte() {
    std::string bytes;
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

// Compares raw bytes instead of loading them back, so a mistake that save and load share cannot
// hide. Each section is its header, one line for each value and a blank line. The escape row
// passes the length 9 because its text ends in a NUL, which a plain literal would drop. Tabs,
// blanks and high bytes are written as they are, a carriage return as an escape.
TEST_F(fileFormat, saveWritesTheExactBytes) {
    const struct {
        const char *name;
        documentDump document;
        std::string bytes;
    } rows[] = {
        {"empty document gives an empty file", {}, ""},
        {"section without values", {{"s", {}}}, "[s]\n\n"},
        {"settings example",
         {{"main", {{"language", "en"}}},
          {"history", {{"history_size", "1"}, {"history0", "2+2"}}}},
         "[main]\nlanguage=en\n\n[history]\nhistory_size=1\nhistory0=2+2\n\n"},
        {"every escape",
         {{"s", {{"k", std::string("a=b;c\\d\n\0", 9)}}}},
         "[s]\nk=a\\=b\\;c\\\\d\\n\\0\n\n"},
        {"carriage return, blanks and high bytes",
         {{"s", {{"k", " \t\r\x80\xff "}}}},
         "[s]\nk= \t\\r\x80\xff \n\n"},
        {"empty text", {{"s", {{"k", ""}}}}, "[s]\nk=\n\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        documentOf(row.document).save(fileName);
        // The escape row writes fewer bytes than the settings row before it, so old bytes left at
        // the end of the file would show here.
        EXPECT_EQ(readFile(fileName), row.bytes);
    }
}

// Each row's document is both the input and the expected result. For example, the text of a
// backslash and a semicolon is written as two escaped pairs, four bytes, and has to come back as
// two.
TEST_F(fileFormat, saveThenLoadKeepsEveryByte) {
    const struct {
        const char *name;
        documentDump document;
    } rows[] = {
        {"all 256 byte values in one text", {{"s", {{"k", everyByte()}}}}},
        {"NUL alone", {{"s", {{"k", std::string(1, '\0')}}}}},
        {"line feed alone", {{"s", {{"k", "\n"}}}}},
        {"carriage return line feed", {{"s", {{"k", "\r\n"}}}}},
        {"semicolon first", {{"s", {{"k", ";not a comment"}}}}},
        {"equals signs", {{"s", {{"k", "=a=b="}}}}},
        {"backslash last", {{"s", {{"k", "dir\\"}}}}},
        {"backslash before semicolon", {{"s", {{"k", "\\;"}}}}},
        {"escape letters literally", {{"s", {{"k", "\\n\\r\\0"}}}}},
        {"bytes 0x80 and above", {{"s", {{"k", "\x80\xc3\xa9\xfe\xff"}}}}},
        {"leading and trailing white space", {{"s", {{"k", " \t x \t "}}}}},
        {"bracket text", {{"s", {{"k", "[not a header]"}}}}},
        {"empty text and empty section", {{"s", {{"k", ""}}}, {"empty", {}}}},
        {"repeated section names", {{"s", {{"a", "1"}}}, {"s", {{"a", "2"}}}}},
        {"many sections and values",
         {{"main", {{"language", "nl"}, {"output", "3"}}},
          {"calculator", {{"angle", "1"}}},
          {"history", {{"history_size", "2"}, {"history0", "1/3"}, {"history1", "x=2;y"}}}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        documentOf(row.document).save(fileName);
        zini::iniFile loaded;
        // If load merged instead of replacing, this section would turn up in the dump and every
        // row would fail.
        loaded["stale"]["k"] = "replaced by load";
        loaded.load(fileName);
        EXPECT_EQ(dump(loaded), row.document);
    }
}

// The reported line has lost its leading blanks and its comment but keeps the blank before the
// semicolon: "  b-c=2 ; note" gives "b-c=2 ". Line numbers start at 1 and count blank and comment
// lines, so the first row reports 4. Kind 0 is a header without its closing bracket, 1 a bad name
// or a final backslash, 2 a value before any header. In "[b ; c]" the comment swallows the
// bracket.
TEST_F(fileFormat, corruptedFilesReportLineNumberAndKind) {
    const struct {
        const char *name;
        std::string bytes;
        std::string line;
        int lineNumber;
        int kind;
        documentDump readBefore;
    } rows[] = {
        {"header without bracket after blank and comment lines",
         "\n  \n; comment\n[main\n",
         "[main",
         4,
         0,
         {}},
        {"header without bracket keeps earlier sections",
         "[a]\nx=1\n[b ; c]\n",
         "[b ",
         3,
         0,
         {{"a", {{"x", "1"}}}}},
        {"value before any header", "key=value\n", "key=value", 1, 2, {}},
        {"value after comments but before any header", "; c\n\n  k=v ; note\n", "k=v ", 3, 2, {}},
        {"blank in the name part", "[s]\ntwo words=1\n", "two words=1", 2, 1, {{"s", {}}}},
        {"digit first in the name part", "[s]\n1st=1\n", "1st=1", 2, 1, {{"s", {}}}},
        {"hyphen in the name part",
         "[s]\na=1\n  b-c=2 ; note\n",
         "b-c=2 ",
         3,
         1,
         {{"s", {{"a", "1"}}}}},
        {"final backslash escapes nothing", "[s]\nk=abc\\\n", "k=abc\\", 2, 1, {{"s", {}}}},
        {"carriage return in a line without equals sign",
         "[s]\r\nflag\r\n",
         "flag\r",
         2,
         1,
         {{"s", {}}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(fileName, row.bytes);
        zini::iniFile document;
        // No row expects this section afterwards: a load that fails on a bad line has already
        // dropped the former contents.
        document["stale"];
        const auto error =
            testsupport::thrown<zini::errorCorrupted>([&] { document.load(fileName); });
        // Has to be an ASSERT, because the lines below dereference error.
        ASSERT_TRUE(error) << "no exception";
        EXPECT_EQ(error->line, row.line);
        EXPECT_EQ(error->lineNumber, row.lineNumber);
        EXPECT_EQ(error->kind, row.kind);
        // The section whose line is bad stays, with the values read so far. "[s]" followed by a
        // bad first value therefore leaves an empty "s".
        EXPECT_EQ(dump(document), row.readBefore);
    }
}

// Shows what load accepts and how it fills gaps. An unusable header name becomes "section" and an
// empty value name becomes "name". A repeated value name keeps the first text, but a repeated
// header opens another section. Only the line feed ends a line, so with CR LF endings the text
// "en" loads as "en\r", while a CR after a header's bracket or alone on a line does no harm.
TEST_F(fileFormat, handEditedFilesLoad) {
    const struct {
        const char *name;
        std::string bytes;
        documentDump document;
    } rows[] = {
        {"empty file", "", {}},
        {"only blanks and comments", "\n   \n\t; just a note\n;\n", {}},
        {"indented header with comment", "  [main]  ; comment\n", {{"main", {}}}},
        {"indented value", "[s]\n\t  k=v\n", {{"s", {{"k", "v"}}}}},
        {"header with a blank inside", "[my section]\n", {{"section", {}}}},
        {"empty header", "[]\n", {{"section", {}}}},
        {"bytes after the closing bracket", "[main] trailing ] junk\n", {{"main", {}}}},
        {"empty name part", "[s]\n=5\n", {{"s", {{"name", "5"}}}}},
        {"line without equals sign", "[s]\nflag\n", {{"s", {{"name", "flag"}}}}},
        {"digits after the first byte", "[s]\nk_1=a\n_2=b\n", {{"s", {{"k_1", "a"}, {"_2", "b"}}}}},
        {"repeated name: first wins", "[s]\na=1\na=2\n", {{"s", {{"a", "1"}}}}},
        {"repeated header: second section",
         "[s]\na=1\n[s]\nb=2\n",
         {{"s", {{"a", "1"}}}, {"s", {{"b", "2"}}}}},
        {"comment ends the text", "[s]\nk=x;note\n", {{"s", {{"k", "x"}}}}},
        {"escaped semicolon", "[s]\nk=x\\;note\n", {{"s", {{"k", "x;note"}}}}},
        {"blanks around the text kept", "[s]\nk=  x  \n", {{"s", {{"k", "  x  "}}}}},
        {"equals sign in the text part", "[s]\nk=a=b\n", {{"s", {{"k", "a=b"}}}}},
        {"unknown escape stands for its byte", "[s]\nk=\\q\\[\n", {{"s", {{"k", "q["}}}}},
        {"CR LF endings",
         "[main]\r\nlanguage=en\r\n\r\n; note\r\n[calculator]\r\nangle=1\r\n",
         {{"main", {{"language", "en\r"}}}, {"calculator", {{"angle", "1\r"}}}}},
        {"section without values between others",
         "[a]\n[b]\nk=v\n",
         {{"a", {}}, {"b", {{"k", "v"}}}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(loadText(row.bytes), row.document);
    }
}

// A hand-edited file often lacks the final line feed: its last line is read like any other,
// and a cut last line is judged by the same rules as every line.
TEST_F(fileFormat, lastLineWithoutLineFeedIsRead) {
    const struct {
        const char *name;
        std::string bytes;
        documentDump document;
        int kind; // -1: loads without error
    } rows[] = {
        {"value line", "[s]\na=1\nb=2", {{"s", {{"a", "1"}, {"b", "2"}}}}, -1},
        {"header", "[s]\na=1\n[t]", {{"s", {{"a", "1"}}}, {"t", {}}}, -1},
        {"comment after the text", "[s]\nk=v ;c", {{"s", {{"k", "v "}}}}, -1},
        {"CR without LF", "[s]\nk=v\r", {{"s", {{"k", "v\r"}}}}, -1},
        {"blank line", "[s]\nk=v\n  ", {{"s", {{"k", "v"}}}}, -1},
        {"cut inside a header", "[s]\na=1\n[hist", {{"s", {{"a", "1"}}}}, 0},
        {"cut after a backslash", "[s]\na=1\nb=x\\", {{"s", {{"a", "1"}}}}, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(fileName, row.bytes);
        zini::iniFile document;
        // Starts as the value that rows without an error expect, so the one comparison after the
        // load serves both outcomes.
        int kind = -1;
        try {
            document.load(fileName);
        } catch (const zini::errorCorrupted &error) {
            kind = error.kind;
            // Every row here that fails has its bad text on the third line.
            EXPECT_EQ(error.lineNumber, 3);
        }
        EXPECT_EQ(kind, row.kind);
        // Checked after a failure too: the cut line adds nothing, and what came before it stays.
        EXPECT_EQ(dump(document), row.document);
    }
}

// Only a regular file is read: a FIFO without a writer is refused at once (code 3) instead
// of blocking, and the document is left as it was.
TEST_F(fileFormat, fifoIsRefusedWithoutWaiting) {
    const std::string fifo = directory.file("fifo.ini");
    // Without the FIFO the load would fail as for a missing file, also with code 3, and the test
    // would pass for the wrong reason. Mode 0600 lets the owner read, so permissions are not what
    // refuses it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    zini::iniFile document;
    document["main"]["language"] = "nl";
    const auto error = testsupport::thrown<zini::fileError>([&] { document.load(fifo); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->code, zini::fileError::cannotOpen);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(dump(document), (documentDump{{"main", {{"language", "nl"}}}}));
}

TEST_F(fileFormat, missingFileIsCodeThreeAndKeepsTheDocument) {
    zini::iniFile document;
    document["main"]["language"] = "nl";
    const std::string missing = directory.file("missing.ini");
    const auto error = testsupport::thrown<zini::fileError>([&] { document.load(missing); });
    ASSERT_TRUE(error) << "no exception";
    // The bare 3 pins the number itself; a comparison with the named constant would still pass if
    // its value changed.
    EXPECT_EQ(error->code, 3);
    EXPECT_EQ(error->fileName, missing);
    EXPECT_EQ(dump(document), (documentDump{{"main", {{"language", "nl"}}}}));
}

} // namespace
