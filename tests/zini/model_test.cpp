// The document model: default names, assignment that keeps names, first-match lookups and
// the operations that add, rename and remove entries.

#include "tests/zini/zinisupport.h"

#include "zini/inifile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zinitest::documentDump;
using zinitest::dump;
using zinitest::valueDump;

// Builds a section from a table of name and text pairs. It goes through add, which refuses a name
// already present, so a table that repeats a name fails the expectation below instead of quietly
// giving a shorter section.
zini::section sectionOf(const std::string &name, const std::vector<valueDump> &values) {
    zini::section s(name);
    for (const valueDump &v : values) {
        EXPECT_TRUE(s.add(zini::value(v.first, v.second)));
    }
    return s;
}

// The constructors replace an invalid name with "name" or "section", while setName refuses it,
// returns false and leaves the old name. Both answers are checked for each row.
TEST(names, invalidNamesFallBackToDefaults) {
    const struct {
        const char *name;
        std::string given;
        std::string valueName;
        std::string sectionName;
    } rows[] = {
        {"valid name kept", "key_1", "key_1", "key_1"},
        {"digit first", "1st", "name", "section"},
        {"blank inside", "my section", "name", "section"},
        {"empty", "", "name", "section"},
        {"byte above 0x7f", "\xE9t\xE9", "name", "section"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(zini::value(row.given).getName(), row.valueName);
        EXPECT_EQ(zini::value(row.given, 5).getName(), row.valueName);
        EXPECT_EQ(zini::value(row.given, zini::value("other", "t")).getName(), row.valueName);
        EXPECT_EQ(zini::section(row.given).getName(), row.sectionName);
        EXPECT_EQ(zini::section(row.given, zini::section("other")).getName(), row.sectionName);

        zini::value v("old");
        zini::section s("old");
        // A row counts as valid when its expected value name equals the given one: "key_1" stays
        // "key_1", but "1st" becomes "name", so setName must return false for it.
        const bool valid = row.valueName == row.given;
        EXPECT_EQ(v.setName(row.given), valid);
        EXPECT_EQ(s.setName(row.given), valid);
        EXPECT_EQ(v.getName(), valid ? row.given : "old");
        EXPECT_EQ(s.getName(), valid ? row.given : "old");
    }
    // Only the name falls back; the number given with it is still stored as text.
    const zini::value numbered("1st", 5);
    EXPECT_EQ(numbered.toString(), "5");
}

TEST(valueAssignment, copiesTheTextAndKeepsTheName) {
    const zini::value a("a", "text of a");
    zini::value b("b", "text of b");
    b = a;
    EXPECT_EQ(b.getName(), "b");
    EXPECT_EQ(b.toString(), "text of a");

    const zini::value copied(a);
    EXPECT_EQ(copied.getName(), "a") << "copy construction copies the name too";
    const zini::value renamedCopy("c", a);
    EXPECT_EQ(renamedCopy.getName(), "c");
    EXPECT_EQ(renamedCopy.toString(), "text of a");

    // Equality compares the texts alone: x and y are equal here because both hold "same", and the
    // comparison is case-sensitive.
    EXPECT_TRUE(zini::value("x", "same") == zini::value("y", "same"));
    EXPECT_FALSE(zini::value("x", "same") != zini::value("y", "same"));
    EXPECT_TRUE(zini::value("x", "same") != zini::value("x", "Same"));
    // The explicit length 3 keeps the zero byte and what follows it. A comparison that stopped at
    // the zero byte would see "a" on both sides and call them equal.
    EXPECT_TRUE(zini::value("x", std::string("a\0b", 3)) !=
                zini::value("x", std::string("a\0c", 3)));
}

TEST(sectionAssignment, replacesTheValuesAndKeepsTheName) {
    const zini::section x = sectionOf("x", {{"p", "1"}, {"q", "2"}});
    // The target starts with more values than the source, so the assignment has to drop the
    // surplus third one as well as overwrite the first two.
    zini::section y = sectionOf("y", {{"r", "3"}, {"s", "4"}, {"t", "5"}});
    y = x;
    EXPECT_EQ(y.getName(), "y");
    EXPECT_EQ(dump(y), (std::vector<valueDump>{{"p", "1"}, {"q", "2"}}));
    EXPECT_EQ(dump(x), (std::vector<valueDump>{{"p", "1"}, {"q", "2"}}));

    zini::section grown("grown");
    // The opposite direction: an empty section has to grow to two values.
    grown = y;
    EXPECT_EQ(dump(grown), dump(x));
    // Assigning a section to itself must not empty it before its values are read.
    y = y;
    EXPECT_EQ(dump(y), dump(x)) << "self-assignment";
}

TEST(documentAssignment, copiesEverySectionWithItsName) {
    zini::iniFile source;
    // The section's own name is dropped: set appends it under "alpha", as the expected table
    // shows.
    source.set("alpha", sectionOf("unused", {{"k", "1"}}));
    source.set("beta", sectionOf("unused", {{"m", "2"}}));
    zini::iniFile target;
    target["gamma"]["z"] = "9";
    // The index expression alone appends an empty section, so the target has three sections before
    // the assignment and must end with two.
    target["delta"];
    target["epsilon"];
    target = source;
    const documentDump expected = {{"alpha", {{"k", "1"}}}, {"beta", {{"m", "2"}}}};
    EXPECT_EQ(dump(target), expected);
    const zini::iniFile copied(target);
    EXPECT_EQ(dump(copied), expected);
    // Writes through one document to show that the other owns its own sections and values.
    target["alpha"]["k"] = "changed";
    EXPECT_EQ(dump(source), expected) << "copies are deep";
}

TEST(sectionLookup, indexingFindsOrAppendsOnce) {
    zini::section s("s");
    // The first use appends "a" and assigns "1"; the second finds the same entry and adds text to
    // it, giving "12" in one value, not two.
    s["a"] = "1";
    s["a"] += "2";
    EXPECT_EQ(dump(s), (std::vector<valueDump>{{"a", "12"}}));
    s["b"];
    EXPECT_EQ(dump(s), (std::vector<valueDump>{{"a", "12"}, {"b", ""}}));
    EXPECT_TRUE(s.exists("b"));
    EXPECT_FALSE(s.exists("B")) << "names are case-sensitive";
}

TEST(sectionLookup, invalidNamesNeverMatchAndAppendEveryTime) {
    zini::section s("s");
    // The name searched for is "my key", but the appended value is stored as "name". The next
    // lookup of "my key" therefore finds nothing again and appends another.
    s["my key"] = "first";
    s["my key"] = "second";
    s.set("1st", 3);
    EXPECT_EQ(dump(s),
              (std::vector<valueDump>{{"name", "first"}, {"name", "second"}, {"name", "3"}}));
    EXPECT_FALSE(s.exists("my key"));
    // With duplicates present every lookup takes the first.
    EXPECT_EQ(s.get("name").toString(), "first");
    // "name" is a valid name that is now present, so set changes the first of the three and
    // appends nothing. The removal below takes that same entry, which leaves "second" and "3".
    s.set("name", "changed");
    EXPECT_EQ(s["name"].toString(), "changed");
    EXPECT_TRUE(s.remove("name"));
    EXPECT_EQ(dump(s), (std::vector<valueDump>{{"name", "second"}, {"name", "3"}}));
}

TEST(sectionLookup, getReturnsACopyOrThrowsTheMissingName) {
    zini::section s = sectionOf("s", {{"a", "1"}});
    zini::value copy = s.get("a");
    copy = "changed";
    EXPECT_EQ(s.get("a").toString(), "1");
    // The exception carries the name that was asked for, which the caller can report.
    const auto error = testsupport::thrown<zini::unknownName>([&] { s.get("missing"); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->name, "missing");
    EXPECT_EQ(dump(s), (std::vector<valueDump>{{"a", "1"}})) << "get never adds";
}

TEST(sectionSet, assignsTheFirstOrAppends) {
    zini::section s = sectionOf("s", {{"a", "1"}});
    // Only the text is taken from the given value: its name "other" appears nowhere in the result,
    // for an assigned entry or an appended one.
    s.set("a", zini::value("other", "2"));
    s.set("b", zini::value("other", "3"));
    s.set("c", true);
    EXPECT_EQ(dump(s), (std::vector<valueDump>{{"a", "2"}, {"b", "3"}, {"c", "true"}}));
    s.set("b", s.get("a"));
    // The argument is an entry of the very section being appended to, so its text "2" has to reach
    // the new entry even though the list grows during the call.
    s.set("d", s["a"]);
    EXPECT_EQ(dump(s), (std::vector<valueDump>{{"a", "2"}, {"b", "2"}, {"c", "true"}, {"d", "2"}}));
}

TEST(sectionAdd, refusesAPresentName) {
    zini::section s("s");
    EXPECT_TRUE(s.add(zini::value("a", "1")));
    EXPECT_FALSE(s.add(zini::value("a", "2")));
    EXPECT_TRUE(s.add(zini::value("A", "3")));
    EXPECT_EQ(dump(s), (std::vector<valueDump>{{"a", "1"}, {"A", "3"}}));
}

// The same rename and remove rules hold for values in a section and sections in a document.
struct renameCase {
    const char *name;
    std::string oldName, newName;
    // What rename must return. It is false whenever nothing changes, which includes renaming an
    // entry to its own name.
    bool renamed;
    // The names in list order afterwards. A renamed entry keeps its place: b renamed to d gives a,
    // d, c.
    std::vector<std::string> namesAfter;
};

const renameCase renameCases[] = {
    {"to a free name", "b", "d", true, {"a", "d", "c"}},
    {"to itself", "a", "a", false, {"a", "b", "c"}},
    {"to a present name", "a", "c", false, {"a", "b", "c"}},
    {"to a name with a blank", "a", "x y", false, {"a", "b", "c"}},
    {"to a name starting with a digit", "a", "1x", false, {"a", "b", "c"}},
    {"to an empty name", "a", "", false, {"a", "b", "c"}},
    {"from an absent name", "z", "d", false, {"a", "b", "c"}},
    {"only the case differs", "a", "A", true, {"A", "b", "c"}},
};

// Takes a section or a document, since both iterate over entries that have getName. Order and
// duplicates are kept.
template <typename Container> std::vector<std::string> namesOf(const Container &container) {
    std::vector<std::string> names;
    for (const auto &entry : container) {
        names.push_back(entry.getName());
    }
    return names;
}

TEST(rename, valuesAndSectionsFollowOneRule) {
    for (const renameCase &row : renameCases) {
        SCOPED_TRACE(row.name);
        // Both containers are built anew for each row, because a successful rename would change
        // the starting names a, b, c for the next one.
        zini::section s = sectionOf("s", {{"a", "1"}, {"b", "2"}, {"c", "3"}});
        EXPECT_EQ(s.rename(row.oldName, row.newName), row.renamed);
        EXPECT_EQ(namesOf(s), row.namesAfter);

        zini::iniFile document;
        document["a"]["k"] = "1";
        document["b"]["k"] = "2";
        document["c"]["k"] = "3";
        EXPECT_EQ(document.rename(row.oldName, row.newName), row.renamed);
        EXPECT_EQ(namesOf(document), row.namesAfter);
    }
}

// Each entry has a text of its own, so a removal that shifted the names but not the texts, or the
// other way round, would show up in the dump.
TEST(remove, keepsTheOthersWithTheirOwnTexts) {
    const struct {
        const char *name;
        std::string removed;
        bool found;
        std::vector<valueDump> after;
    } rows[] = {
        {"first", "a", true, {{"b", "2"}, {"c", "3"}}},
        {"middle", "b", true, {{"a", "1"}, {"c", "3"}}},
        {"last", "c", true, {{"a", "1"}, {"b", "2"}}},
        {"absent", "d", false, {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        zini::section s = sectionOf("s", {{"a", "1"}, {"b", "2"}, {"c", "3"}});
        EXPECT_EQ(s.remove(row.removed), row.found);
        EXPECT_EQ(dump(s), row.after);

        zini::iniFile document;
        for (const auto &[name, text] :
             std::vector<valueDump>{{"a", "1"}, {"b", "2"}, {"c", "3"}}) {
            document[name]["k"] = text;
        }
        EXPECT_EQ(document.remove(row.removed), row.found);
        documentDump expected;
        // Turns the table of values into one of sections: the pair "b", "2" becomes a section b
        // holding k=2, so one table serves both containers.
        for (const auto &[name, text] : row.after) {
            expected.push_back({name, {{"k", text}}});
        }
        EXPECT_EQ(dump(document), expected);
    }
}

TEST(documentLookup, firstMatchAndAppendRules) {
    zini::iniFile document;
    // Unlike indexing, exists does not append; otherwise the dump below would still pass but this
    // first answer would be true.
    EXPECT_FALSE(document.exists("main"));
    document["main"]["language"] = "en";
    document["main"]["size"] = 3;
    EXPECT_TRUE(document.exists("main"));
    EXPECT_EQ(dump(document), (documentDump{{"main", {{"language", "en"}, {"size", "3"}}}}));

    // An invalid name never matches and appends one more "section" every time.
    document["my section"]["k"] = "1";
    document["my section"]["k"] = "2";
    EXPECT_EQ(namesOf(document), (std::vector<std::string>{"main", "section", "section"}));
    EXPECT_EQ(document.get("section").get("k").toString(), "1") << "first match";
    // The new section has no values, so assigning it empties the first "section" while the name
    // stays. Index 0 is "main", so the two sections with the same name are at 1 and 2.
    document.set("section", zini::section("x", zini::section("s")));
    EXPECT_EQ(dump(document)[1], (zinitest::sectionDump{"section", {}}));
    EXPECT_EQ(dump(document)[2], (zinitest::sectionDump{"section", {{"k", "2"}}}));
    // Removes the emptied one, the first match, and the section holding k=2 moves up from index 2
    // to 1.
    EXPECT_TRUE(document.remove("section"));
    EXPECT_EQ(dump(document)[1], (zinitest::sectionDump{"section", {{"k", "2"}}}));

    const auto error = testsupport::thrown<zini::unknownName>([&] { document.get("history"); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->name, "history");
}

TEST(documentSet, assignsValuesOrAppendsACopyUnderTheGivenName) {
    zini::iniFile document;
    document["main"]["old"] = "1";
    const zini::section replacement = sectionOf("other", {{"new", "2"}});
    document.set("main", replacement);
    document.set("history", replacement);
    EXPECT_EQ(dump(document),
              (documentDump{{"main", {{"new", "2"}}}, {"history", {{"new", "2"}}}}));
    // The source is a section of the same document that is being extended; its values must arrive
    // whole in the appended copy.
    document.set("copy", document["main"]);
    EXPECT_EQ(dump(document).back(), (zinitest::sectionDump{"copy", {{"new", "2"}}}));
}

TEST(iteration, visitsInOrderAndAllowsChanges) {
    zini::iniFile document;
    // The names are out of alphabetical order on purpose: the dump must follow the order of
    // insertion, b before a and y before x.
    document["b"]["z"] = 1;
    document["a"]["y"] = 2;
    document["a"]["x"] = 3;
    for (zini::section &s : document) {
        for (zini::value &v : s) {
            // Adding a number calculates with the stored text, so "1" becomes "11"; appending the
            // digits would give "110".
            v += 10;
        }
    }
    EXPECT_EQ(dump(document),
              (documentDump{{"b", {{"z", "11"}}}, {"a", {{"y", "12"}, {"x", "13"}}}}));
    // Clearing a section removes its values but leaves the section in the document, while clearing
    // the document removes the sections too.
    document["a"].clear();
    EXPECT_EQ(dump(document), (documentDump{{"b", {{"z", "11"}}}, {"a", {}}}));
    document.clear();
    EXPECT_TRUE(dump(document).empty());
}

// Large lists answer lookups through an index; it must give the first match in list order
// whatever changed the list, a name changed through a reference included.
TEST(largeLists, lookupsFindTheFirstMatchAfterEveryChange) {
    zini::section s("history");
    for (int i = 0; i < 40; ++i) {
        // Each number equals the entry's original position, so the value found tells which entry a
        // lookup reached.
        s["k" + std::to_string(i)] = i;
    }
    EXPECT_EQ(s.get("k39").toInt(), 39);
    EXPECT_FALSE(s.add(zini::value("k7", "again"))); // the first occurrence wins
    EXPECT_EQ(s.get("k7").toInt(), 7);

    s.begin()->setName("k30"); // renamed behind the section's back: now two k30, k0 gone
    EXPECT_FALSE(s.exists("k0"));
    // The entry that was k0 now comes first under the name k30, so the lookup must give its 0 and
    // not the 30 further down.
    EXPECT_EQ(s.get("k30").toInt(), 0);
    // Takes away the renamed first entry, after which the original k30 with 30 is the first match.
    EXPECT_TRUE(s.remove("k30"));
    EXPECT_EQ(s.get("k30").toInt(), 30);
    EXPECT_EQ(&s["k1"], &*s.begin()); // positions moved up after the removal
    // The old name must stop matching and the new one must lead to the same entry, which still
    // holds 2.
    EXPECT_TRUE(s.rename("k2", "first"));
    EXPECT_FALSE(s.exists("k2"));
    EXPECT_EQ(s.get("first").toInt(), 2);

    zini::section copy("copy");
    // Lookups in the copy must reach its own entries: a change made through the copy may not
    // appear in the source.
    copy = s;
    copy["k3"] = "changed";
    EXPECT_EQ(s.get("k3").toInt(), 3);
    EXPECT_EQ(copy.get("k3").toString(), "changed");

    // Sections of a document may share a name: after removing the first, the next one counts.
    zini::iniFile document;
    for (int i = 0; i < 30; ++i) {
        document["s" + std::to_string(i)]["i"] = i;
    }
    // The same case one level up: s0 becomes a second s5 ahead of the original, so the lookups
    // give 0 before the removal and 5 after it.
    document.begin()->setName("s5");
    EXPECT_EQ(document.get("s5").get("i").toInt(), 0);
    EXPECT_TRUE(document.remove("s5"));
    EXPECT_EQ(document.get("s5").get("i").toInt(), 5);
    EXPECT_FALSE(document.exists("s0"));
}

} // namespace
