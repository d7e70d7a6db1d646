// Replacing, reading and locking real files in a fresh temporary folder.

#include "base/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives each test a new, empty folder of its own, so that listing() can state exactly what an
// operation left behind, stray temporary and lock files included.
class files : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in place, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/tarnivox-base-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    // Tests leave folders, FIFOs and links here, so the whole tree goes; rm removes a link itself
    // and not what it points to.
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    std::string path(const std::string &name) const { return folder + "/" + name; }

    static void write(const std::string &file, const std::string &bytes) {
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before the caller goes on.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::string &file) {
        // A file that cannot be opened reads as an empty string, so comparing with a text that is
        // not empty also proves that the file is there.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static unsigned mode(const std::string &file) {
        struct stat status {};
        EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
        // Keeps the permission, set-id and sticky bits and drops the file type, so the result
        // compares directly with values such as 0640.
        return status.st_mode & 07777;
    }
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        if (DIR *d = ::opendir(folder.c_str())) {
            while (const dirent *entry = ::readdir(d)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") {
                    names.push_back(name);
                }
            }
            ::closedir(d);
        }
        // readdir promises no order; sorting means that the expected lists in the tests must be
        // written in byte order.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder;
};

using names = std::vector<std::string>;

TEST_F(files, replaceKeepsTheModeOfTheFileAndGivesANewOneTheUmasks) {
    const struct {
        const char *name;
        int previousMode; // -1: no previous file
        mode_t umask;
        // The bits of a previous file win over the umask: 0640 stays 0640 under 077, which would
        // have cut the group bit. A new file gets 0666 less the umask: 0644 under 022 and 0600
        // under 077.
        unsigned expected;
    } rows[] = {
        {"private file stays private", 0600, 022, 0600},
        {"group-readable file stays so", 0640, 077, 0640},
        {"new file under umask 022", -1, 022, 0644},
        {"new file under umask 077", -1, 077, 0600},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // All rows use this one name, so what the row before left is removed first; otherwise the
        // rows for a new file would find an old one.
        const std::string file = path("calcsettings");
        ::unlink(file.c_str());
        if (row.previousMode >= 0) {
            write(file, "old");
            // The mode a stream creates a file with depends on the umask of the test run, so the
            // wanted bits are set explicitly.
            ASSERT_EQ(::chmod(file.c_str(), mode_t(row.previousMode)), 0);
        }
        // The umask belongs to the whole process, so it is changed only around the call under test
        // and put back before the checks.
        const mode_t saved = ::umask(row.umask);
        const base::replaceResult result = base::replaceFile(file, "new");
        ::umask(saved);
        EXPECT_EQ(result, base::replaceResult::replaced);
        EXPECT_EQ(read(file), "new");
        EXPECT_EQ(mode(file), row.expected);
        // The one name left shows that no temporary file outlives the replacement.
        EXPECT_EQ(listing(), names{"calcsettings"});
    }
}

// Anyone who may write to the folder could plant a link under a predictable temporary name;
// the save must neither write through it nor fail because of it.
TEST_F(files, plantedLinksAtTemporaryNamesAreNeverWrittenThrough) {
    const std::string file = path("settings.ini");
    const std::string victim = path("victim");
    write(file, "old");
    write(victim, "precious");
    ASSERT_EQ(::symlink(victim.c_str(), (file + ".tmp").c_str()), 0);
    ASSERT_EQ(::symlink(victim.c_str(), (file + ".tmp-000000000000").c_str()), 0);
    // Each of the repeated saves has to succeed while the links are in place, and the last one
    // leaves "new19".
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(base::replaceFile(file, "new" + std::to_string(i)),
                  base::replaceResult::replaced);
    }
    EXPECT_EQ(read(file), "new19");
    EXPECT_EQ(read(victim), "precious");
    // The same four names as before the saves: the planted links were not removed, and no
    // temporary file was left.
    EXPECT_EQ(listing(), (names{"settings.ini", "settings.ini.tmp", "settings.ini.tmp-000000000000",
                                "victim"}));
}

TEST_F(files, onlyRegularFilesAreReplaced) {
    // Nothing reads from this FIFO, so an ordinary blocking open for writing would hang the test
    // instead of being refused.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("fifo", path("link-to-fifo").c_str()), 0);
    ASSERT_EQ(::mkdir(path("folder").c_str(), 0700), 0);
    const struct {
        const char *name;
        std::string target;
    } rows[] = {
        {"FIFO", path("fifo")},
        {"link to a FIFO", path("link-to-fifo")},
        {"folder", path("folder")},
        {"file in a missing folder", path("missing/file")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(base::replaceFile(row.target, "data"), base::replaceResult::refused);
    }
    // lstat looks at the names themselves, which shows that the FIFO was not swapped for a regular
    // file, nor the link for what it points to.
    struct stat status {};
    ASSERT_EQ(::lstat(path("fifo").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ASSERT_EQ(::lstat(path("link-to-fifo").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    // The missing folder is not in the list: a refused replacement does not make it.
    EXPECT_EQ(listing(), (names{"fifo", "folder", "link-to-fifo"}));
}

// A chain of relative links is followed to its end and stays; a dangling link gets its file.
TEST_F(files, replaceThroughLinksKeepsThem) {
    ASSERT_EQ(::mkdir(path("real").c_str(), 0700), 0);
    write(path("real/state"), "old");
    ASSERT_EQ(::symlink("real/state", path("first").c_str()), 0);
    ASSERT_EQ(::symlink("first", path("second").c_str()), 0);
    ASSERT_EQ(::symlink("real/new", path("dangling").c_str()), 0);

    // Each relative target counts from the folder of its link: second leads to first, and first to
    // real/state.
    EXPECT_EQ(base::linkTarget(path("second")), path("real/state"));
    EXPECT_EQ(base::replaceFile(path("second"), "via links"), base::replaceResult::replaced);
    EXPECT_EQ(read(path("real/state")), "via links");
    EXPECT_EQ(base::replaceFile(path("dangling"), "created"), base::replaceResult::replaced);
    EXPECT_EQ(read(path("real/new")), "created");
    for (const char *link : {"first", "second", "dangling"}) {
        // A replacement renamed over the link instead of its target would show up here as a
        // regular file.
        struct stat status {};
        ASSERT_EQ(::lstat(path(link).c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode)) << link;
    }
    // Only the top folder is listed, so real/new does not appear, but a temporary file made beside
    // the links would.
    EXPECT_EQ(listing(), (names{"dangling", "first", "real", "second"}));
}

TEST_F(files, readTakesRegularFilesOnlyAndNeverWaits) {
    write(path("file"), std::string("a\0b\n", 4));
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("fifo", path("link-to-fifo").c_str()), 0);
    ASSERT_EQ(::symlink("file", path("link-to-file").c_str()), 0);
    const struct {
        const char *name;
        std::string file;
        base::readResult result;
        std::string content;
    } rows[] = {
        {"regular file", path("file"), base::readResult::read, std::string("a\0b\n", 4)},
        {"link to a regular file", path("link-to-file"), base::readResult::read,
         std::string("a\0b\n", 4)},
        {"FIFO without a writer", path("fifo"), base::readResult::cannotOpen, ""},
        {"link to a FIFO", path("link-to-fifo"), base::readResult::cannotOpen, ""},
        {"folder", folder, base::readResult::cannotOpen, ""},
        {"missing file", path("missing"), base::readResult::cannotOpen, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The old text must be gone even after a failed read: the rows that cannot be opened
        // expect an empty string.
        std::string content = "stale";
        EXPECT_EQ(base::readFile(row.file, content), row.result);
        EXPECT_EQ(content, row.content);
        // isRegularFile has to agree with readFile on every row, so it too looks through links.
        EXPECT_EQ(base::isRegularFile(row.file), row.result == base::readResult::read);
    }
}

// Runs body in a child process that holds the lock of file; returns its id once it holds it.
pid_t lockInChild(const std::string &file, const std::string &log, bool endlessly) {
    // The child sends one byte through this pipe once it holds the lock, so the caller never races
    // it for the lock.
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        base::fileLock lock;
        // The child leaves through _exit on each path, so neither the destructor of the lock nor
        // the exit handlers of the test program run in it; its lock ends with the process.
        if (!lock.acquire(file)) {
            ::_exit(3);
        }
        // Both processes append to one log and close it at once, so the order of the lines is the
        // order of events.
        std::ofstream(log, std::ios::app) << "child holds\n";
        (void)!::write(ready[1], "x", 1);
        // Such a child never releases the lock or returns; the caller has to end it with a signal.
        if (endlessly) {
            while (true) {
                ::pause();
            }
        }
        ::usleep(300 * 1000); // a process that takes its time must still be waited for
        std::ofstream(log, std::ios::app) << "child done\n";
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte;
    // Waits for the byte. When the child exits without the lock, the read meets the end of the
    // pipe and gives 0, so the caller gets -1; that works only because the parent closed its own
    // writing end first.
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return started ? child : -1;
}

TEST_F(files, lockMakesAnotherProcessWaitItsTurn) {
    const std::string file = path("calcsettings");
    const std::string log = path("log");
    const pid_t child = lockInChild(file, log, false);
    ASSERT_GT(child, 0);
    base::fileLock lock;
    // The child already holds the lock, so this call has to wait until the child is over.
    ASSERT_TRUE(lock.acquire(file));
    std::ofstream(log, std::ios::app) << "parent holds\n";
    EXPECT_EQ(lock.lockedPath(), file);
    lock.release();
    EXPECT_FALSE(lock.held());
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // "child done" is written before the child exits, so a parent that got the lock too early
    // would put its line between the other two.
    EXPECT_EQ(read(log), "child holds\nchild done\nparent holds\n");
    // The lock file lives only while a lock is held.
    EXPECT_EQ(listing(), (names{"log"}));
}

// A second lock of a file this process holds already, under any spelling of its path or
// through a link, answers false at once instead of waiting for the process itself.
TEST_F(files, secondLockInTheSameProcessDoesNotWaitForItself) {
    // The file is never created, so the link dangles: a lock needs only the path, and the link
    // must still lead to the same lock.
    const std::string file = path("calcsettings");
    ASSERT_EQ(::symlink("calcsettings", path("link").c_str()), 0);
    base::fileLock first;
    ASSERT_TRUE(first.acquire(file));
    for (const std::string &spelling : {file, folder + "/./calcsettings", path("link")}) {
        SCOPED_TRACE(spelling);
        // Destroyed at the end of each round; a failed second lock must not take the first one's
        // lock away with it, which the check after the loop confirms.
        base::fileLock second;
        EXPECT_FALSE(second.acquire(spelling));
        EXPECT_FALSE(second.held());
    }
    EXPECT_TRUE(first.held());
    first.release();
    // Once the first lock is released, even the link spelling works, so the refusals above came
    // from the held lock and not from the path.
    base::fileLock again;
    EXPECT_TRUE(again.acquire(path("link")));
}

TEST_F(files, lockOfAKilledProcessDoesNotBlock) {
    const std::string file = path("calcsettings");
    const pid_t child = lockInChild(file, path("log"), true);
    ASSERT_GT(child, 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL left the child no chance to release or tidy up, and waitpid has made sure that it is
    // gone, so whatever it left on disk must not count as a held lock.
    base::fileLock lock;
    EXPECT_TRUE(lock.acquire(file));
}

TEST_F(files, lockRefusesAPlantedLinkAndLeavesItsTarget) {
    const std::string file = path("calcsettings");
    write(path("victim"), "precious");
    // The lock file of a path is that path with ".lock" added, so this link sits exactly where
    // acquire would create it.
    ASSERT_EQ(::symlink("victim", (file + ".lock").c_str()), 0);
    base::fileLock lock;
    EXPECT_FALSE(lock.acquire(file));
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(read(path("victim")), "precious");
}

// Links as another user (65534) or anyone could plant them: which ones are followed.
TEST_F(files, safeToFollowRefusesLinksOthersCouldHaveChosen) {
    // mkdtemp makes the folder 0700; user 65534 needs to pass through it to plant a link in
    // shared.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    for (const char *name : {"own", "shared", "open"}) {
        ASSERT_EQ(::mkdir(path(name).c_str(), 0755), 0);
    }
    // The umask cuts the mode given to mkdir, so the wide bits are set afterwards. The sticky bit
    // is what separates shared from open: in shared, other users cannot remove or rename an entry
    // they do not own.
    ASSERT_EQ(::chmod(path("shared").c_str(), 01777), 0);
    ASSERT_EQ(::chmod(path("open").c_str(), 0777), 0);
    write(path("own/file"), "x");
    // Switching users needs privileges, so this fails in an ordinary run, and only the checks that
    // need the other user's link are then skipped.
    const bool otherUser = std::system(("cd '" + folder +
                                        "' && setpriv --reuid=65534 --regid=65534 "
                                        "--clear-groups ln -s ../own/file shared/theirs")
                                           .c_str()) == 0;
    ASSERT_EQ(::symlink("../own/file", path("shared/mine").c_str()), 0);
    ASSERT_EQ(::symlink("../own/file", path("open/mine").c_str()), 0);
    ASSERT_EQ(::symlink("file", path("own/link").c_str()), 0);
    // The first link lies in an own folder and would pass alone; it is the second step, open/mine,
    // that makes the chain refused.
    ASSERT_EQ(::symlink("../open/mine", path("own/chain").c_str()), 0);
    struct linkCase {
        const char *name;
        const char *file;
        bool safe;
    };
    const linkCase cases[] = {
        {"a regular file", "own/file", true},
        {"a missing file", "own/none", true},
        {"own link in an own folder", "own/link", true},
        {"own link in a sticky shared folder", "shared/mine", true},
        {"a link in a folder anyone may change", "open/mine", false},
        {"a chain through such a link", "own/chain", false},
    };
    for (const linkCase &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(base::safeToFollow(path(row.file)), row.safe);
    }
    // The rows above need no second user, so they have already been checked when the test is
    // skipped here.
    if (!otherUser) {
        GTEST_SKIP() << "cannot run commands as user 65534 here";
    }
    EXPECT_FALSE(base::safeToFollow(path("shared/theirs")));
    base::fileLock lock;
    EXPECT_FALSE(lock.acquire(path("shared/theirs")));
    EXPECT_EQ(names(listing()), (names{"open", "own", "shared"}));
    // A refused lock must not leave a lock file beside the target of the link either.
    EXPECT_FALSE(std::ifstream(path("own/file.lock")).good());
}

// A copy is written as a new file with the bits it is given, never through a link, and a
// failed copy keeps the older one.
TEST_F(files, writeCopyNeverFollowsLinksNorWidens) {
    write(path("victim"), "precious");
    ASSERT_EQ(::symlink("victim", path("planted.bak").c_str()), 0);
    EXPECT_EQ(base::writeCopy(path("planted.bak"), "attack", 0600), base::replaceResult::refused);
    EXPECT_EQ(read(path("victim")), "precious");

    // With the umask cleared, the modes seen below are the ones writeCopy set itself, not ones
    // that the umask happened to narrow.
    const mode_t savedMask = ::umask(0);
    struct modeCase {
        const char *name;
        unsigned mode;
    };
    const modeCase modes[] = {{"private", 0600}, {"group", 0640}, {"all", 0644}};
    for (const modeCase &row : modes) {
        SCOPED_TRACE(row.name);
        // The mode is passed as st_mode holds it, with the regular file type included; only the
        // permission bits may reach the copy. The rounds share one file, so its mode must follow
        // the argument (0600, then 0640, then 0644) and not the older copy, unlike with
        // replaceFile.
        EXPECT_EQ(base::writeCopy(path("copy"), row.name, 0100000 | row.mode),
                  base::replaceResult::replaced);
        EXPECT_EQ(read(path("copy")), row.name);
        EXPECT_EQ(mode(path("copy")), row.mode);
    }
    ::umask(savedMask);
    ASSERT_EQ(::mkdir(path("folder.bak").c_str(), 0700), 0);
    EXPECT_EQ(base::writeCopy(path("folder.bak"), "x", 0600), base::replaceResult::refused);
    // Both refused names are still there, and no partly written copy was left beside them.
    EXPECT_EQ(names(listing()), (names{"copy", "folder.bak", "planted.bak", "victim"}));
}

} // namespace
