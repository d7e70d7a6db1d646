// Held sections: a document that holds sections back reads, reports errors, answers lookups
// and saves exactly as one that read every section at once.

#include "tests/zini/zinisupport.h"

#include "zini/inifile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using zinitest::dump;
using zinitest::readFile;

// Compares two documents parsed from the same bytes, one with no held names and one with these.
// The heldFiles table feeds two tests: the first compares errors, lookups and dumps, the second
// the saved files. The other tests follow isHeld through single uses and change a document while
// its sections are held. Iterating over a document or taking a reference to a section ends the
// holding, whereas exists, get and save do not, so the order of the checks matters.
const std::vector<std::string> heldNames = {"history", "results"};

// An empty error means that the whole input was read; otherwise document has what was read before
// the bad line.
struct parsed {
    zini::iniFile document;
    std::optional<zini::errorCorrupted> error;
};

parsed parse(const std::string &bytes, const std::vector<std::string> &held) {
    parsed result;
    try {
        // Parses straight into the result, so the sections read before an exception are still
        // there to compare.
        result.document.parse(bytes, held);
    } catch (const zini::errorCorrupted &error) {
        result.error = error;
    }
    return result;
}

// Rows give no expected outcome, since the unheld document supplies it; a new row needs only a
// name and bytes, good or corrupted. The row with zero bytes passes its length, 23, because a
// plain literal would end at the first NUL.
const struct heldFile {
    const char *name;
    std::string bytes;
} heldFiles[] = {
    {"rows and history between settings",
     "[main]\nlanguage=en\n[history]\nhistory_size=2\nhistory0=1+1\nhistory1=2*3\n"
     "[results]\nresults_size=1\nexpression0=1+1\nresult0=2\n\n[window]\nresults=false\n"},
    {"held section last, without a final line feed",
     "[main]\nlanguage=en\n[results]\nresults_size=1\nexpression0=a"},
    {"held header is the last line", "[main]\nk=v\n[results]"},
    {"escapes, comments and blanks in a held section",
     "[results]\n  expression0=a\\;b ; note\n\n; comment\nresult0=x\\=y\\\\\\n\\0z\n"},
    {"repeated names in a held section: the first wins", "[history]\na=1\na=2\nb=3\n"},
    {"repeated held header: only the first is held",
     "[history]\na=1\n[main]\nk=v\n[history]\nb=2\n"},
    {"CR LF endings", "[history]\r\nhistory_size=1\r\nhistory0=x\r\n\r\n[main]\r\nk=v\r\n"},
    {"line without equals sign and empty name part", "[results]\nflag\n=5\n"},
    {"bytes that are no UTF-8", "[history]\nhistory0=\xe9\xff\\\xa0\n"},
    {"bad name in a held section", "[main]\nk=v\n[history]\na=1\ntwo words=2\nb=3\n"},
    {"dangling backslash in a held section", "[results]\na=1\nb=x\\\n[main]\nk=v\n"},
    {"held section cut inside the next header", "[results]\na=1\n[mai"},
    {"cut after a backslash at the end", "[history]\na=1\nb=x\\"},
    {"held name not a valid section name", "[my history]\na=1\n"},
    {"semicolon after an escaped backslash is text", "[results]\na=\\\\;x\\\n[main]\n"},
    {"escaped semicolon, then a dangling backslash", "[results]\na=x\\;y\\\n"},
    {"backslash in a comment", "[results]\na=v;c\\\n;note\\\nb=w\n"},
    {"name ended by a comment", "[history]\nkey;note\nk2=v\n"},
    {"escaped backslash at the end is whole", "[history]\nk=a\\\\\nj=b\\\\"},
    {"blank, tab and CR around", "[history]\n \t k=v\r\n\t\n"},
    {"bracket inside a value line", "[results]\nk=[x]\n  [main]\nl=1\n"},
    {"comment, then a bad line", "[history]\n;c\n  ;d\n-k=1\n"},
    {"zero bytes in a text and a name", std::string("[history]\nk=a\0b\\\0\nj\0=1\n", 23)},
    {"empty file", ""},
};

TEST(heldSections, readAndReportAsAnUnheldDocument) {
    for (const heldFile &row : heldFiles) {
        SCOPED_TRACE(row.name);
        const parsed all = parse(row.bytes, {});
        parsed held = parse(row.bytes, heldNames);
        // Has to stop the test on a difference: the block below dereferences both errors after
        // testing only one.
        ASSERT_EQ(held.error.has_value(), all.error.has_value());
        if (all.error) {
            EXPECT_EQ(held.error->line, all.error->line);
            EXPECT_EQ(held.error->lineNumber, all.error->lineNumber);
            EXPECT_EQ(held.error->kind, all.error->kind);
        }
        // Runs before the dump of the whole document, so that exists and get meet sections that
        // are still held.
        for (const std::string &name : heldNames) {
            EXPECT_EQ(held.document.exists(name), all.document.exists(name));
            // Many rows lack one of the two names, and get is compared only where there is a
            // section to copy.
            if (all.document.exists(name)) {
                EXPECT_EQ(dump(held.document.get(name)), dump(all.document.get(name)));
            }
        }
        // Every section, by iteration.
        EXPECT_EQ(dump(held.document), dump(all.document));
        // The iteration has just made every held section. The check also covers names the row does
        // not have, for which isHeld is false.
        for (const std::string &name : heldNames) {
            EXPECT_FALSE(held.document.isHeld(name));
        }
    }
}

TEST(heldSections, saveWritesWhatAnUnheldDocumentWrites) {
    zinitest::temporaryDirectory directory;
    const std::string unheldFile = directory.file("all.ini");
    const std::string heldPath = directory.file("held.ini");
    for (const heldFile &row : heldFiles) {
        SCOPED_TRACE(row.name);
        const parsed all = parse(row.bytes, {});
        const parsed held = parse(row.bytes, heldNames);
        // Rows with an error are saved as well, which compares what both documents kept from
        // before the bad line.
        all.document.save(unheldFile);
        held.document.save(heldPath);
        // The unheld file is the measure, not the input bytes. Held text cannot simply be copied
        // out: the indented line "  expression0=a\;b ; note" has to be written without its indent
        // and comment.
        EXPECT_EQ(readFile(heldPath), readFile(unheldFile));
        // Saving makes nothing of the held text to keep.
        for (const std::string &name : heldNames) {
            // After a parse error nothing is asked about holding, only that the saved files agree.
            if (held.document.exists(name) && !held.error) {
                EXPECT_TRUE(held.document.isHeld(name)) << name;
            }
        }
    }
}

TEST(heldSections, heldUntilFirstUsedByName) {
    const std::string bytes = "[main]\nk=v\n[history]\nhistory_size=1\nhistory0=x\n"
                              "[results]\nresults_size=0\n";
    zini::iniFile document;
    document.parse(bytes, heldNames);
    EXPECT_TRUE(document.isHeld("history"));
    EXPECT_TRUE(document.isHeld("results"));
    // A section outside the held names is made during the parse.
    EXPECT_FALSE(document.isHeld("main"));
    // Asking whether it exists, and a copy, leave it held.
    EXPECT_TRUE(document.exists("history"));
    EXPECT_EQ(document.get("history").get("history0").toString(), "x");
    // The get above found "x" and handed out a copy, so the document still has only the held text.
    EXPECT_TRUE(document.isHeld("history"));
    // A reference makes it, once, in its place.
    document["history"]["history0"] = "y";
    EXPECT_FALSE(document.isHeld("history"));
    // Would still give "x" if get went on reading the old text after the section was made.
    EXPECT_EQ(document.get("history").get("history0").toString(), "y");
    // The changed value keeps its second place and no second history0 is added, so the assignment
    // reached the value read from the text.
    EXPECT_EQ(dump(document.get("history")),
              (std::vector<zinitest::valueDump>{{"history_size", "1"}, {"history0", "y"}}));
    // Making one section leaves the others held.
    EXPECT_TRUE(document.isHeld("results"));
}

TEST(heldSections, changesReplaceTheHeldText) {
    const std::string bytes = "[history]\nold=1\n[results]\nold=2\n[main]\nk=v\n";
    // The name differs from the target on purpose: the first row expects the section as "history",
    // so the name passed to set counts and not this one.
    zini::section replacement("any");
    replacement.set("new", 3);
    const struct {
        const char *name;
        // A plain function pointer accepts only lambdas that capture nothing, which is why the
        // replacement section comes in as a parameter.
        void (*change)(zini::iniFile &, const zini::section &);
        zinitest::documentDump expected;
    } rows[] = {
        {"set replaces the values",
         [](zini::iniFile &d, const zini::section &s) { d.set("history", s); },
         {{"history", {{"new", "3"}}}, {"results", {{"old", "2"}}}, {"main", {{"k", "v"}}}}},
        {"remove takes the section away",
         [](zini::iniFile &d, const zini::section &) { d.remove("history"); },
         {{"results", {{"old", "2"}}}, {"main", {{"k", "v"}}}}},
        {"rename keeps the values",
         [](zini::iniFile &d, const zini::section &) { d.rename("results", "rows"); },
         {{"history", {{"old", "1"}}}, {"rows", {{"old", "2"}}}, {"main", {{"k", "v"}}}}},
        {"a copy holds the same",
         [](zini::iniFile &d, const zini::section &) { d = zini::iniFile(d); },
         {{"history", {{"old", "1"}}}, {"results", {{"old", "2"}}}, {"main", {{"k", "v"}}}}},
        {"clear forgets everything",
         [](zini::iniFile &d, const zini::section &) { d.clear(); },
         {}},
        {"a new parse forgets the old text",
         [](zini::iniFile &d, const zini::section &) { d.parse("[history]\nb=4\n", heldNames); },
         {{"history", {{"b", "4"}}}}},
    };
    zinitest::temporaryDirectory directory;
    const std::string fileName = directory.file("settings.ini");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        zini::iniFile document;
        document.parse(bytes, heldNames);
        // Nothing has touched the sections since the parse, so the change meets "history" and
        // "results" while both are held.
        row.change(document, replacement);
        // Comes before any dump of this document, because a dump iterates and would make the
        // sections; the save would then no longer start from held text.
        document.save(fileName);
        zini::iniFile written;
        written.load(fileName);
        // The file is read back with nothing held, so this checks the written result apart from
        // the document in memory, which the next line checks.
        EXPECT_EQ(dump(written), row.expected);
        EXPECT_EQ(dump(document), row.expected);
    }
}

} // namespace
