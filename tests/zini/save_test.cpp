// Saving replaces the file atomically: the previous file stays exactly as it was whenever
// the new one cannot be created or completely written, and no temporary file is left.

#include "tests/zini/zinisupport.h"

#include "zini/inifile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zinitest::readFile;
using zinitest::writeFile;

const std::string previousContent = "[main]\nlanguage=nl\n\n";

class atomicSave : public ::testing::Test {
protected:
    zinitest::temporaryDirectory directory;
    const std::string fileName = directory.file("settings.ini");

    void SetUp() override { writeFile(fileName, previousContent); }

    // Saves and expects a fileError with the given code.
    void expectSaveFails(const zini::iniFile &document, const std::string &target, int code) {
        const auto error = testsupport::thrown<zini::fileError>([&] { document.save(target); });
        ASSERT_TRUE(error) << "no exception";
        EXPECT_EQ(error->code, code);
        EXPECT_EQ(error->fileName, target);
    }
};

zini::iniFile bigDocument(int sections, int bytesPerSection) {
    zini::iniFile document;
    for (int i = 0; i < sections; ++i) {
        document["s" + std::to_string(i)]["k"] = std::string(bytesPerSection, 'x');
    }
    return document;
}

TEST_F(atomicSave, replacesThePreviousFileAndLeavesNoTemporary) {
    zini::iniFile document;
    document["a"]["k"] = "v";
    document.save(fileName);
    EXPECT_EQ(readFile(fileName), "[a]\nk=v\n\n");
    EXPECT_EQ(directory.entries(), std::vector<std::string>{"settings.ini"});

    // A file under the name an earlier version used for its temporary file does not stop a
    // save: it is not the save's own, so it is neither written nor removed.
    writeFile(fileName + ".tmp", "stale");
    zini::iniFile().save(fileName);
    EXPECT_EQ(readFile(fileName), "");
    EXPECT_EQ(readFile(fileName + ".tmp"), "stale");
    EXPECT_EQ(directory.entries(), (std::vector<std::string>{"settings.ini", "settings.ini.tmp"}));
}

TEST_F(atomicSave, keepsThePermissionsOfTheReplacedFile) {
    ASSERT_EQ(::chmod(fileName.c_str(), 0640), 0);
    bigDocument(1, 10).save(fileName);
    struct stat status;
    ASSERT_EQ(::stat(fileName.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(atomicSave, fileThatCannotBeCreatedIsCodeTwo) {
    const struct {
        const char *name;
        std::string target;
    } rows[] = {
        {"directory does not exist", directory.file("missing/settings.ini")},
        {"target is a directory", directory.file("folder")},
    };
    std::filesystem::create_directory(directory.file("folder"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        expectSaveFails(bigDocument(2, 10), row.target, 2);
    }
    EXPECT_TRUE(std::filesystem::is_directory(directory.file("folder")));
    EXPECT_TRUE(std::filesystem::is_empty(directory.file("folder")));
    EXPECT_EQ(readFile(fileName), previousContent);
    EXPECT_EQ(directory.entries(), (std::vector<std::string>{"folder", "settings.ini"}));
}

TEST_F(atomicSave, readOnlyDirectoryIsCodeTwoAndKeepsThePreviousFile) {
    namespace fs = std::filesystem;
    fs::permissions(directory.path, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string probe = directory.file("probe");
    if (FILE *created = std::fopen(probe.c_str(), "w")) {
        std::fclose(created);
        std::remove(probe.c_str());
        GTEST_SKIP() << "this process writes into directories without write permission "
                        "(running as root), so a read-only directory cannot make creation fail";
    }
    expectSaveFails(bigDocument(2, 10), fileName, 2);
    fs::permissions(directory.path, fs::perms::owner_all);
    EXPECT_EQ(readFile(fileName), previousContent);
    EXPECT_EQ(directory.entries(), std::vector<std::string>{"settings.ini"});
}

// Saving through a symbolic link replaces the file it points to and keeps the link.
TEST_F(atomicSave, symbolicLinkStaysAndItsFileIsReplaced) {
    namespace fs = std::filesystem;
    const std::string link = directory.file("link.ini");
    fs::create_symlink("settings.ini", link);
    bigDocument(1, 3).save(link);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(readFile(fileName), "[s0]\nk=xxx\n\n");
    EXPECT_EQ(directory.entries(), (std::vector<std::string>{"link.ini", "settings.ini"}));
}

// A file the user may not write is refused with code 2 and kept, not replaced by the rename
// of the new file. (As root the permission does not bind; the fault tests run it as another
// user.)
TEST_F(atomicSave, fileThatMayNotBeWrittenIsCodeTwoAndKept) {
    ASSERT_EQ(::chmod(fileName.c_str(), 0444), 0);
    if (FILE *writable = std::fopen(fileName.c_str(), "r+")) {
        std::fclose(writable);
        GTEST_SKIP() << "this process writes into read-only files (running as root)";
    }
    expectSaveFails(bigDocument(2, 10), fileName, 2);
    EXPECT_EQ(readFile(fileName), previousContent);
    EXPECT_EQ(directory.entries(), std::vector<std::string>{"settings.ini"});
}

// Any write failure, in the last section too, is code 0 and the previous file is kept.
// A file size limit makes writes fail for every user, root included.
TEST_F(atomicSave, writeFailureIsCodeZeroAndKeepsThePreviousFile) {
    const struct {
        const char *name;
        int sections;
        int bytesPerSection;
    } rows[] = {
        {"limit reached before the last section", 4, 1000},
        {"limit reached in the last and only section", 1, 4000},
        {"limit reached in the last of several sections", 3, 1000},
    };
    rlimit original;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = original;
    limited.rlim_cur = 2500;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        expectSaveFails(bigDocument(row.sections, row.bytesPerSection), fileName, 0);
        EXPECT_EQ(readFile(fileName), previousContent);
        EXPECT_EQ(directory.entries(), std::vector<std::string>{"settings.ini"});
    }
    bigDocument(2, 1000).save(fileName); // below the limit the same save succeeds
    EXPECT_EQ(readFile(fileName).size(), 2u * (5 + 1003 + 1));
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);
}

} // namespace
