/*
 * Checks that the calculator's variables and user-defined functions survive being turned into a
 * byte file and back. The tables are static, so tests fill them through static calls and build an
 * engine mainly as the handle that capture and apply take. Capture gives a map of entries, keyed
 * by a kind letter and the name; writing turns them into bytes, reading gives the entries back and
 * applying puts them into the tables. Later tests leave the format for the file system: refused
 * file types, failed writes, permissions and symbolic links.
 */
#include "tests/engine/enginesupport.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using calc::calculator;
using calc::stateFile;

namespace {

// A fresh temporary directory per test, removed afterwards.
class stateFileTest : public engineTest {
protected:
    void SetUp() override {
        engineTest::SetUp();
        // mkdtemp replaces the six X characters in place, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/tarnivox-engine-XXXXXX";
        // When this fails, the test body is skipped but TearDown still runs; directory is then
        // empty and the rm command removes nothing.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory = pattern;
    }
    void TearDown() override {
        // The single quotes keep the path one shell word. The removal is recursive because tests
        // leave files, links, FIFOs and subdirectories behind.
        std::system(("rm -rf '" + directory + "'").c_str());
        engineTest::TearDown();
    }

    std::string path(const std::string &name) const { return directory + "/" + name; }

    // Contents travel as std::string because state files hold zero bytes, which would end a C
    // string early.
    static void writeBytes(const std::string &file, const std::string &bytes) {
        testsupport::writeFile(file, bytes);
    }
    static std::string readBytes(const std::string &file) { return testsupport::readFile(file); }

    // Has no slash at its end; path() puts one in.
    std::string directory;
};

using entryMap = std::map<std::string, std::string>;

TEST_F(stateFileTest, writesTheByteFormat) {
    define("twice", "ARG0*2");
    calculator::setVariable("x", 2.5);
    calculator::setVariable("pi", 3.14159265358979);
    // A function implemented in C++ stands in the table to show that capture leaves it out: the
    // expected entries have no fnative key.
    calculator::setFunction("native",
                            new calc::cppMathFunction([](calc::real v) { return v; }, true));
    calculator engine;
    const stateFile buffer(engine);
    // The map is ordered by key bytes, so functions (f) come before variables (v), and vpi before
    // vx. The file below follows the same order.
    EXPECT_EQ(buffer.entries,
              (entryMap{{"ftwice", "ARG0*2"}, {"vpi", "3.14159265358979"}, {"vx", "2.5"}}));

    buffer.writeFile(path("calcsettings"));
    // The layout is a version byte of 1, then for each entry its key, a zero byte, its value and a
    // zero byte. The zeros are added as single characters because one inside a literal would cut
    // the text short when it is converted to std::string.
    const std::string expected = std::string("\x01", 1) + "ftwice" + '\0' + "ARG0*2" + '\0' +
                                 "vpi" + '\0' + "3.14159265358979" + '\0' + "vx" + '\0' + "2.5" +
                                 '\0';
    EXPECT_EQ(readBytes(path("calcsettings")), expected);
    // The new contents must not be left under the temporary name once the save has succeeded.
    EXPECT_FALSE(::access(path("calcsettings.tmp").c_str(), F_OK) == 0);
}

TEST_F(stateFileTest, emptyEngineWritesOneByte) {
    calculator engine;
    stateFile(engine).writeFile(path("empty"));
    EXPECT_EQ(readBytes(path("empty")), std::string("\x01", 1));
    stateFile back;
    // An entry from before the read shows that readFile replaces what the buffer holds instead of
    // adding to it.
    back.entries["vstale"] = "1";
    back.readFile(path("empty"));
    EXPECT_TRUE(back.entries.empty());
}

TEST_F(stateFileTest, roundTripRestoresTheEngine) {
    // Two parameters and a plain sum make the restored function easy to check by calling it:
    // f(1,2) is 3.
    define("f", "ARG0+ARG1");
    calculator::setVariable("big", 1e300);
    calculator::setVariable("third", 1.0 / 3);
    calculator::setVariable("up", std::numeric_limits<calc::real>::infinity());
    calculator::setVariable("down", -std::numeric_limits<calc::real>::infinity());
    calculator::setVariable("nan", std::nan(""));
    calculator::setVariable("minusnan", -std::numeric_limits<calc::real>::quiet_NaN());
    // values that 15 digits do not hold: each comes back as exactly the same double
    const calc::real exact[] = {9007199254740994.0,
                                3.141592653589793,
                                2.718281828459045,
                                1.618033988749895,
                                0.1 + 0.2,
                                std::numeric_limits<calc::real>::max(),
                                std::numeric_limits<calc::real>::denorm_min(),
                                -0.0};
    // The names exact0 to exact7 tie each value to its index, so the loop after loading can look
    // it up again.
    for (std::size_t i = 0; i < std::size(exact); ++i) {
        calculator::setVariable("exact" + std::to_string(i), exact[i]);
    }
    calculator engine;
    const stateFile saved(engine);
    saved.writeFile(path("calcsettings"));

    // The tables are static and outlive the save. Without emptying them, the checks below would
    // find the values set above even if loading did nothing.
    clearTables();
    stateFile loaded;
    loaded.readFile(path("calcsettings"));
    // This compares texts, so the NaN entries can match too; as numbers they would differ even
    // from themselves.
    EXPECT_EQ(loaded.entries, saved.entries);
    EXPECT_TRUE(loaded.applyTo(engine));

    EXPECT_EQ(engine.calculate("f(1,2)"), 3);
    const auto &variables = calculator::getVariables();
    EXPECT_EQ(variables.at("big"), 1e300);
    EXPECT_EQ(variables.at("third"), 1.0 / 3);
    // The double nearest to 1/3, times 3, rounds to exactly 1. A value cut to 0.333333333333333
    // would give 0.999999999999999, so lost digits would show here.
    EXPECT_EQ(calculator().calculate("third*3"), 1);
    for (std::size_t i = 0; i < std::size(exact); ++i) {
        const calc::real back = variables.at("exact" + std::to_string(i));
        EXPECT_EQ(back, exact[i]) << i;
        // The comparison above takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(back), std::signbit(exact[i])) << i;
    }
    // A NaN is unequal to everything, so it can only be tested by its sign bit and with isnan.
    EXPECT_TRUE(std::signbit(variables.at("minusnan")));
    EXPECT_EQ(variables.at("up"), std::numeric_limits<calc::real>::infinity());
    EXPECT_EQ(variables.at("down"), -std::numeric_limits<calc::real>::infinity());
    EXPECT_TRUE(std::isnan(variables.at("nan")));
    // The cast gives null for a missing function as well as for one of another class, and the
    // assertion then stops the test before f is used.
    auto *f = dynamic_cast<calc::userDefinedMathFunction *>(calculator::getFunction("f"));
    ASSERT_NE(f, nullptr);
    // The owned flag tells the tables to delete the object. A function made by loading has no
    // other holder, so without the flag it would never be freed.
    EXPECT_TRUE(f->owned);
}

// The reader throws on an invalid name, so a single one written out would make the file fail to
// load. The tables themselves accept such names, even an empty one; the naming rule is applied
// when the state is captured.
TEST_F(stateFileTest, captureSkipsNamesTheReaderWouldRefuse) {
    calculator::setVariable("ok_1", 1);
    calculator::setVariable("-x", 2);
    calculator::setVariable("", 3);
    calculator::setVariable("1st", 4);
    define("bad name", "1");
    define("g", "2");
    calculator engine;
    stateFile buffer(engine);
    EXPECT_EQ(buffer.entries, (entryMap{{"fg", "2"}, {"vok_1", "1"}}));
    buffer.writeFile(path("calcsettings"));
    stateFile back;
    // Reading the file back proves that capture and reader agree on which names are valid.
    EXPECT_NO_THROW(back.readFile(path("calcsettings")));
    EXPECT_EQ(back.entries, buffer.entries);
}

// Looks up single keys directly in the tables and expects the same answer as a full capture, both
// for the keys it makes and for those it leaves out.
TEST_F(stateFileTest, entryOfGivesWhatCaptureMakes) {
    calculator::setVariable("ok_1", 1);
    calculator::setVariable("third", 1.0 / 3);
    calculator::setVariable("-x", 2);
    calculator::setVariable("1st", 4);
    define("bad name", "1");
    define("g", "ARG0*2");
    calculator::setFunction("builtin",
                            new calc::cppMathFunction([](calc::real x) { return x; }, true));
    calculator engine;
    const stateFile buffer(engine);
    // Every key capture makes, and keys of names it leaves out or that do not exist.
    const char *const keys[] = {"vok_1",     "vthird",   "fg",   "v-x",   "v1st",
                                "fbad name", "fbuiltin", "vg",   "fok_1", "vabsent",
                                "v",         "",         "xok_1"};
    // The kind letter picks the table: g is only a function and ok_1 only a variable, so vg and
    // fok_1 are not found. The last three keys have an empty name, no kind letter at all and an
    // unknown kind.
    for (const char *key : keys) {
        SCOPED_TRACE(key);
        // A marker that shows whether the output was touched: when entryOf returns false it must
        // leave the caller's string as it was.
        std::string value = "unchanged";
        const auto captured = buffer.entries.find(key);
        EXPECT_EQ(stateFile::entryOf(key, value), captured != buffer.entries.end());
        EXPECT_EQ(value, captured != buffer.entries.end() ? captured->second : "unchanged");
    }
}

// The bytes a save writes straight from the tables are those of capture's entries, and read
// back in place they give the same records: a key found, one absent, and the built-in constants
// a load adds that the file lacks.
TEST_F(stateFileTest, contentOfAndRecordsMatchTheEntries) {
    calculator::setVariable("ok_1", 1);
    calculator::setVariable("third", 1.0 / 3);
    calculator::setVariable("minusNan", -std::numeric_limits<double>::quiet_NaN());
    calculator::setVariable("big", std::numeric_limits<double>::infinity());
    calculator::setVariable("-x", 2);
    define("bad name", "1");
    define("g", "ARG0*2");
    // In byte order fZ comes before fg. Both ways of making the bytes must agree on this, since
    // the contents are compared whole.
    define("Z", "1");
    calculator::setFunction("builtin",
                            new calc::cppMathFunction([](calc::real x) { return x; }, true));
    calculator engine;
    const stateFile buffer(engine);
    const std::string content = stateFile::contentOf(engine);
    EXPECT_EQ(content, buffer.content());

    calc::stateRecords records;
    records.take(content, "written");
    EXPECT_EQ(records.entries(), buffer.entries);
    EXPECT_EQ(records.value(records.find("vthird")), buffer.entries.at("vthird"));
    // A key that is not there gives the position one past the last record, so callers compare with
    // size() before asking for a value.
    EXPECT_EQ(records.find("vabsent"), records.size());
    // One missing variable, one that is present with another value, and one missing function. In
    // byte order fa belongs between fZ and fg, ahead of records that are looked up again
    // afterwards.
    records.addMissing({{"vabsent", "5"}, {"vok_1", "9"}, {"fa", "ARG0"}});
    entryMap expected = buffer.entries;
    // emplace leaves an existing key alone, the same rule that addMissing has to follow.
    expected.emplace("vabsent", "5");
    expected.emplace("fa", "ARG0");
    EXPECT_EQ(records.entries(), expected);
    EXPECT_EQ(records.value(records.find("vabsent")), "5");
    // The record already held keeps its value 1; the 9 offered for the same key is dropped.
    EXPECT_EQ(records.value(records.find("vok_1")), "1");
}

// A capture taken for later gives the tables as they were when it was taken, by the same rules.
TEST_F(stateFileTest, captureLaterIsTheTablesWhenTaken) {
    calculator::setVariable("x", 1.0 / 3);
    calculator::setVariable("-x", 2);
    define("g", "ARG0*2");
    calculator engine;
    // Taken at the same moment as the delayed capture, this is what later() has to give back.
    const stateFile now(engine);
    const auto later = stateFile::captureLater(engine);
    // The changes after the capture are of each sort: a value overwritten, a variable added, a
    // function deleted and a function added. None of them may show when later() finally runs.
    calculator::setVariable("x", 2);
    calculator::setVariable("y", 3);
    calculator::deleteFunction("g");
    define("h", "1");
    EXPECT_EQ(later(), now.entries);
    // Only x and g count; -x is left out because its name is invalid. This also makes sure that
    // the two captures are not equal merely by being empty.
    EXPECT_EQ(now.entries.size(), std::size_t(2));
}

// An unknown kind makes applyTo return false, but the other entries still go in.
TEST_F(stateFileTest, applyToReportsUnknownKinds) {
    stateFile buffer;
    // Filled by hand because the reader would refuse the q key and both number texts before
    // applyTo saw them.
    buffer.entries = {{"fdbl", "ARG0*2"}, {"qodd", "1"}, {"vx", "0x10"}, {"vy", "1:30"}};
    calculator engine;
    calculator::setVariable("keep", 1);
    EXPECT_FALSE(buffer.applyTo(engine));
    // The text 0x10 is taken as hexadecimal, so x is 16 and dbl(x) is 16*2 = 32.
    EXPECT_EQ(engine.calculate("dbl(x)"), 32);
    EXPECT_EQ(calculator::getVariables().at("y"), 130); // parseNumber skips the colon
    // Applying adds to the tables and does not empty them first, so a variable the entries do not
    // name stays.
    EXPECT_TRUE(calculator::variableExists("keep"));
    EXPECT_FALSE(calculator::variableExists("odd"));
}

struct readCase {
    const char *name;
    // A std::string and not a C string, because the contents hold zero bytes.
    std::string bytes;
    const char *failure; // parseError message, or null when the read succeeds
    entryMap entries;    // what the buffer holds afterwards
};

// Builds file contents: the version byte, then each part followed by a zero byte. For example
// {"vx", "1"} gives six bytes: 01, v, x, 00, 1, 00. Parts alternate between key and value, so an
// odd number of them makes a key without a value, and text appended to the result makes a record
// without its final zero byte.
std::string bytes(std::initializer_list<const char *> parts) {
    std::string all("\x01", 1);
    for (const char *part : parts) {
        all += part;
        all += '\0';
    }
    return all;
}

// Tables prepared from a file's records and handed over leave the engine as putting the records
// in one by one does: what the file lacks stays, what it holds wins, each replaced function of
// the engine's own is deleted once; tables never handed over free their functions.
TEST_F(stateFileTest, preparedTablesPutInWhatTheRecordsDo) {
    // g and x are already in the engine and get replaced; new, keep and number are added.
    const std::string content =
        bytes({"fg", "ARG0*3", "fnew", "ARG0+1", "vkeep", "5", "vnumber", "1.5", "vx", "7"});
    calc::stateRecords records;
    records.take(content, "prepared");
    // Sets up the same tables for either way of loading and returns one text, the state contents
    // followed by the names listed as changed, so that two runs can be compared as strings.
    const auto engineAfter = [&records](bool prepared) {
        calculator::setVariable("x", 1);
        calculator::setVariable("only_here", 2);
        calculator::setFunction("g", new calc::userDefinedMathFunction("ARG0*2", true));
        calculator::setFunction("h", new calc::userDefinedMathFunction("ARG0-1", true));
        calculator engine;
        // Setting up has listed names as well. Taking them here leaves only the changes that
        // loading makes.
        calculator::takeChangedNames();
        if (prepared) {
            calc::preparedTables tables(records);
            records.applyTo(engine, true, &tables);
        } else {
            records.applyTo(engine, true);
        }
        // Taken straight after loading, so the list cannot pick up anything from the steps that
        // follow.
        const calc::changedNames changed = calculator::takeChangedNames();
        std::string seen = stateFile::contentOf(engine);
        for (const std::string &name : changed.functions) {
            seen += " f" + name;
        }
        for (const std::string &name : changed.variables) {
            seen += " v" + name;
        }
        // With x = 7, keep = 5 and number = 1.5 this is 7*3 + (5-1) + (1.5+1) = 27.5. The function
        // h comes from the engine and the rest from the records, so the sum fails if either side
        // is lost.
        EXPECT_EQ(engine.calculate("g(x)+h(keep)+new(number)"), 21 + 4 + 2.5) << prepared;
        calculator::takeChangedNames();
        // The second run has to start from empty tables, or it would find what the first one
        // loaded.
        clearTables();
        return seen;
    };
    const std::string oneByOne = engineAfter(false);
    EXPECT_EQ(engineAfter(true), oneByOne);
    // h and only_here are among the contents but not in the list after them, because loading did
    // not touch them.
    EXPECT_EQ(oneByOne, bytes({"fg", "ARG0*3", "fh", "ARG0-1", "fnew", "ARG0+1", "vkeep", "5",
                               "vnumber", "1.5", "vonly_here", "2", "vx", "7"}) +
                            " fg fnew vkeep vnumber vx");

    // Made and dropped: its functions are freed (the sanitizer build finds a leak otherwise).
    const calc::preparedTables unused(records);
}

// Files written with 15 significant digits (and exponents of three digits) still load.
TEST_F(stateFileTest, fifteenDigitFilesStillLoad) {
    const std::string file = path("calcsettings");
    // The value of vy has an exponent padded to three digits, which must still read as 1e20.
    writeBytes(file, bytes({"ve", "2.718281828459", "vpi", "3.14159265358979", "vx",
                            "0.333333333333333", "vy", "1e+020", "vz", "1.5e-5"}));
    stateFile buffer;
    buffer.readFile(file);
    calculator engine;
    EXPECT_TRUE(buffer.applyTo(engine));
    const auto &variables = calculator::getVariables();
    // The expected numbers are the shortened texts themselves and not the full constants: digits
    // dropped when the file was written cannot come back.
    EXPECT_EQ(variables.at("e"), 2.718281828459);
    EXPECT_EQ(variables.at("pi"), 3.14159265358979);
    EXPECT_EQ(variables.at("x"), 0.333333333333333);
    EXPECT_EQ(variables.at("y"), 1e20);
    EXPECT_EQ(variables.at("z"), 1.5e-5);
}

TEST_F(stateFileTest, readerAcceptsAndRejects) {
    // A file whose first byte is missing or is not 1 fails as an unknown version; damage after
    // that byte is a corrupted file. Functions and variables differ in one point: an empty body is
    // accepted, an empty number is not. The entries column is checked for failing rows too, since
    // records read before the damage stay in the buffer.
    const readCase rows[] = {
        {"zero bytes", "", "Unknown version", {}},
        {"version 2", std::string("\x02", 1) + "vx" + '\0' + "1" + '\0', "Unknown version", {}},
        {"key without value", bytes({"vx"}), "Corrupted file", {}},
        {"key without terminator", std::string("\x01", 1) + "vx", "Corrupted file", {}},
        // A record is complete only with the zero byte after its value: a file cut inside
        // its last record is damaged.
        {"last value without terminator", bytes({"vx"}) + "5", "Corrupted file", {}},
        {"cut inside the last value",
         bytes({"vy", "2", "vzz"}) + "98765",
         "Corrupted file",
         {{"vy", "2"}}},
        {"cut inside the last function body", bytes({"ff"}) + "ARG0*", "Corrupted file", {}},
        {"cut inside the last name", bytes({"vy", "2"}) + "vz", "Corrupted file", {{"vy", "2"}}},
        {"empty function body", bytes({"ff", ""}), nullptr, {{"ff", ""}}},
        // A variable's value must be a number as the program writes numbers; anything else
        // would load as another number and be lost at the next save.
        {"empty value", bytes({"vx", ""}), "Corrupted file", {}},
        {"word as value", bytes({"vy", "2", "vx", "hello"}), "Corrupted file", {{"vy", "2"}}},
        {"digits then letters", bytes({"vx", "12abc"}), "Corrupted file", {}},
        {"binary bytes as value", bytes({"vx", "\x9a\x01\xff"}), "Corrupted file", {}},
        {"hexadecimal value", bytes({"vx", "0x10"}), "Corrupted file", {}},
        {"time value", bytes({"vx", "1:30"}), "Corrupted file", {}},
        {"octal-looking value", bytes({"vx", "017"}), "Corrupted file", {}},
        {"zero with an exponent", bytes({"vx", "0e5"}), "Corrupted file", {}},
        {"point without digits after it", bytes({"vx", "5."}), "Corrupted file", {}},
        {"point without digits before it", bytes({"vx", ".5"}), "Corrupted file", {}},
        {"plus sign", bytes({"vx", "+5"}), "Corrupted file", {}},
        {"leading blank", bytes({"vx", " 5"}), "Corrupted file", {}},
        {"exponent without digits", bytes({"vx", "1e"}), "Corrupted file", {}},
        {"capital exponent letter", bytes({"vx", "1E5"}), "Corrupted file", {}},
        {"infinity spelt out", bytes({"vx", "infinity"}), "Corrupted file", {}},
        // every text the program writes, now and in 15-digit files
        {"numbers as the program writes them",
         bytes({"va", "0",
                "vb", "-0",
                "vc", "-2.5",
                "vd", "0.333333333333333",
                "ve", "1e+020",
                "vf", "1e-005",
                "vg", "1.5e20",
                "vh", "9.007199254740994e+15",
                "vi", "5e-324",
                "vj", "inf",
                "vk", "-inf",
                "vl", "nan",
                "vm", "-nan",
                "vn", "0.30000000000000004",
                "vo", "123456789012345680"}),
         nullptr,
         {{"va", "0"},
          {"vb", "-0"},
          {"vc", "-2.5"},
          {"vd", "0.333333333333333"},
          {"ve", "1e+020"},
          {"vf", "1e-005"},
          {"vg", "1.5e20"},
          {"vh", "9.007199254740994e+15"},
          {"vi", "5e-324"},
          {"vj", "inf"},
          {"vk", "-inf"},
          {"vl", "nan"},
          {"vm", "-nan"},
          {"vn", "0.30000000000000004"},
          {"vo", "123456789012345680"}}},
        {"key of one byte", bytes({"v", "1"}), "Corrupted file", {}},
        {"unknown kind byte", bytes({"q1", "1"}), "Corrupted file", {}},
        {"name starting with a digit", bytes({"v1x", "1"}), "Corrupted file", {}},
        {"empty key", bytes({"", "1"}), "Corrupted file", {}},
        {"entries before the failure stay",
         bytes({"vx", "1", "v-", "2"}),
         "Corrupted file",
         {{"vx", "1"}}},
        {"first of two equal keys wins", bytes({"vx", "1", "vx", "2"}), nullptr, {{"vx", "1"}}},
        {"functions and variables",
         bytes({"vb", "2", "fa", "ARG0", "v_Z9", "3"}),
         nullptr,
         {{"fa", "ARG0"}, {"vb", "2"}, {"v_Z9", "3"}}},
    };
    for (const readCase &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = path("input");
        writeBytes(file, row.bytes);
        // A new buffer for each row, so entries kept from a failed read cannot reach the next one.
        stateFile buffer;
        try {
            buffer.readFile(file);
            EXPECT_EQ(row.failure, nullptr) << "read succeeded";
        } catch (const calc::parseError &failure) {
            // The assertion ends the test here because the next check compares the message with
            // this text and cannot do so with a null pointer.
            ASSERT_NE(row.failure, nullptr) << failure.message;
            EXPECT_EQ(failure.message, row.failure);
            EXPECT_EQ(failure.fileName, file);
        }
        // Stands after the try block so that it covers successful and failed reads alike.
        EXPECT_EQ(buffer.entries, row.entries);
    }
}

// Something that is not a regular file is turned away before anything is read: an endless
// source must not fill the memory, and a FIFO without a writer must not block the reader.
TEST_F(stateFileTest, endlessInputWithoutTheVersionByteIsRefusedAtOnce) {
    // Nothing opens the FIFO for writing, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    // A relative link target is resolved from the directory of the link, so this reaches the FIFO
    // beside it.
    ASSERT_EQ(::symlink("fifo", path("link").c_str()), 0);
    const struct {
        const char *name;
        std::string file;
    } rows[] = {
        {"/dev/zero", "/dev/zero"},
        {"FIFO without a writer", path("fifo")},
        {"link to a FIFO", path("link")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        stateFile buffer;
        buffer.entries["vx"] = "1";
        const auto failure =
            testsupport::thrown<calc::fileError>([&] { buffer.readFile(row.file); });
        ASSERT_TRUE(failure) << "read as a state file";
        EXPECT_EQ(failure->code, calc::fileError::cannotOpen);
        // The error carries the path the caller gave; for the link that is the link and not the
        // FIFO behind it.
        EXPECT_EQ(failure->fileName, row.file);
        // The old entry is gone although nothing was read: a refused file leaves an empty buffer,
        // not the previous state.
        EXPECT_TRUE(buffer.entries.empty());
    }
}

TEST_F(stateFileTest, fileErrorsCarryPathAndCode) {
    stateFile buffer;
    buffer.entries["vx"] = "1";

    // The subdirectory is never created, so the file can neither be opened for reading nor made
    // for writing.
    const std::string missing = path("missing/calcsettings");
    const auto unread = testsupport::thrown<calc::fileError>([&] { buffer.readFile(missing); });
    ASSERT_TRUE(unread) << "read a missing file";
    EXPECT_EQ(unread->code, 1);
    EXPECT_EQ(unread->fileName, missing);
    const auto unwritten = testsupport::thrown<calc::fileError>([&] { buffer.writeFile(missing); });
    ASSERT_TRUE(unwritten) << "wrote into a missing directory";
    EXPECT_EQ(unwritten->code, 1);
    EXPECT_EQ(unwritten->fileName, missing);
    // A directory is no regular file: it is not opened at all.
    const auto unreadable =
        testsupport::thrown<calc::fileError>([&] { buffer.readFile(directory); });
    ASSERT_TRUE(unreadable) << "read a directory";
    EXPECT_EQ(unreadable->code, 1);
}

// A write that fails after the file was opened is code 3, and the previous file survives.
TEST_F(stateFileTest, failedWriteKeepsThePreviousFile) {
    const std::string file = path("calcsettings");
    const std::string previous = bytes({"vx", "1"});
    writeBytes(file, previous);

    stateFile buffer;
    // The contents come to 100008 bytes: 1 for the version, 6 for the key with its zero and 100001
    // for the value with its zero. That is far above the limit of 1000 set below.
    buffer.entries["vlong"] = std::string(100000, '7');

    // Limit the size of files this process may write, so the write itself fails.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. An unprivileged process could not raise the hard limit again
    // afterwards.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Stays 0 if nothing is thrown, so the check for 3 below also catches a write that succeeds.
    int code = 0;
    try {
        buffer.writeFile(file);
    } catch (const calc::fileError &failure) {
        // Only noted here and checked later, because the limit is still in force and has to be
        // lifted whatever happened.
        code = failure.code;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Put back after the limit, so no write can meet the default action while the limit is still
    // low.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(code, 3);
    EXPECT_EQ(readBytes(file), previous);
    // The partly written temporary file must be gone as well.
    EXPECT_FALSE(::access(path("calcsettings.tmp").c_str(), F_OK) == 0);
}

// Only a regular file is ever replaced: a directory, a FIFO or a link to one is refused before
// anything is written (code 1), stays what it was, and no temporary file is left.
TEST_F(stateFileTest, saveRefusesWhatIsNotARegularFile) {
    ASSERT_EQ(::mkdir(path("taken").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("fifo", path("link").c_str()), 0);
    stateFile buffer;
    buffer.entries["vy"] = "2";
    for (const char *name : {"taken", "fifo", "link"}) {
        SCOPED_TRACE(name);
        const auto failure =
            testsupport::thrown<calc::fileError>([&] { buffer.writeFile(path(name)); });
        ASSERT_TRUE(failure) << "replaced it";
        EXPECT_EQ(failure->code, calc::fileError::cannotOpen);
    }
    struct stat status {};
    // lstat looks at the name itself and does not follow links, so a replacement by another kind
    // of file would show.
    ASSERT_EQ(::lstat(path("fifo").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ASSERT_EQ(::lstat(path("taken").c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The directory holds taken, fifo and link. A leftover temporary file would make the count 4,
    // and -A counts names that start with a dot too.
    EXPECT_EQ(std::system(("test $(ls -A '" + directory + "' | wc -l) -eq 3").c_str()), 0);
}

// The state file keeps the permission bits of the file it replaces; a new one gets the
// umask's.
TEST_F(stateFileTest, saveKeepsThePermissionsOfTheReplacedFile) {
    const std::string file = path("calcsettings");
    writeBytes(file, bytes({"vx", "1"}));
    // Leaves group and others without access, which a usual umask would not do, so a save that
    // ignored the old bits would show.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    stateFile buffer;
    buffer.entries["vy"] = "2";
    buffer.writeFile(file);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    // The umask belongs to the whole process, so it is put back right after the write. A new file
    // gets 0666 without the bits of 027, which is 0640.
    const mode_t saved = ::umask(027);
    buffer.writeFile(path("fresh"));
    ::umask(saved);
    ASSERT_EQ(::stat(path("fresh").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// Saving through a symbolic link replaces the file it points to and keeps the link.
TEST_F(stateFileTest, symbolicLinkStaysAndItsFileIsReplaced) {
    const std::string file = path("calcsettings");
    const std::string previous = bytes({"vx", "1"});
    writeBytes(file, previous);
    ASSERT_EQ(::symlink("calcsettings", path("link").c_str()), 0);

    stateFile buffer;
    buffer.entries["vy"] = "2";
    buffer.writeFile(path("link"));
    struct stat status {};
    // stat would follow the link and report the regular file even if the link had been replaced;
    // lstat tells the two apart.
    ASSERT_EQ(::lstat(path("link").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(readBytes(file), bytes({"vy", "2"}));
    EXPECT_NE(::access(path("calcsettings.tmp").c_str(), F_OK), 0);
    // The temporary file could be named after the link or after its target, so neither name may
    // remain.
    EXPECT_NE(::access(path("link.tmp").c_str(), F_OK), 0);
}

// A file the user may not write is refused (code 1), not replaced by renaming. (As root the
// permission does not bind; the fault tests run it as another user.)
TEST_F(stateFileTest, readOnlyFileIsRefusedAndKept) {
    const std::string file = path("calcsettings");
    const std::string previous = bytes({"vx", "1"});
    writeBytes(file, previous);
    stateFile buffer;
    buffer.entries["vy"] = "2";
    // Comes after the file has been written, since the test itself could not fill a read-only
    // file.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    if (::access(file.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this process writes into read-only files (running as root)";
    }
    // Renaming over a file needs write permission on its directory only, so the file's own mode of
    // 0444 would not stop a replacement. The refusal has to come from a check made by writeFile.
    const auto failure = testsupport::thrown<calc::fileError>([&] { buffer.writeFile(file); });
    ASSERT_TRUE(failure) << "replaced a read-only file";
    EXPECT_EQ(failure->code, 1);
    EXPECT_EQ(readBytes(file), previous);
}

// Needs neither tables nor a directory, so it runs without the fixture.
TEST(stateFileNames, isValidName) {
    // A name starts with a letter or an underscore, and digits may follow. The last row is a
    // single byte outside ASCII, which does not count as a letter.
    const struct {
        const char *name;
        bool valid;
    } rows[] = {
        {"x", true},   {"_", true},    {"Abc_9", true}, {"", false},
        {"9a", false}, {"a-b", false}, {"a b", false},  {"\xe9", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(stateFile::isValidName(row.name), row.valid);
    }
}

} // namespace
