// The sharing of the state file with other programs: the delayed save, loads and saves that
// fail without losing anything, the lock, and another program's save taken in. Driven through
// the calculator service's own sharing, and once over a plain table without a calculator.

#include "service/qtcalc.h"
#include "service/statesharing.h"
#include "tests/support/qtsupport.h"
#include "tests/support/servicefixture.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// Bytes of a literal that may hold zero bytes.
template <std::size_t size> QByteArray bytes(const char (&text)[size]) {
    return QByteArray(text, int(size - 1));
}

QByteArray native(const QString &path) {
    return QFile::encodeName(path);
}

// A shared state that is a plain table, as a program without a calculator would share.
class tableState : public sharedState {
public:
    std::map<std::string, std::string> table;
    std::vector<std::string> adopted;

    std::map<std::string, std::string> entries() const override { return table; }
    void apply(const calc::stateRecords &records, calc::preparedTables *) override {
        for (std::size_t index = 0; index < records.size(); ++index) {
            table[std::string(records.key(index))] = std::string(records.value(index));
        }
    }
    void adopt(const std::string &key, const std::string *value) override {
        adopted.push_back(key);
        if (value != nullptr) {
            table[key] = *value;
        } else {
            table.erase(key);
        }
    }
};

} // namespace

class tst_stateSharing : public QObject, private testsupport::serviceFixture {
    Q_OBJECT

private slots:
    void init() { startService(); }
    void cleanup() { stopService(); }

    void autoSave_data();
    void autoSave();
    void saveFailure();
    void givenStateFileInNewFolder();
    void backupOfUnloadableFile_data();
    void backupOfUnloadableFile();
    void noBackupNoReplace();
    void failedBackupKeepsTheOlderCopy();
    void fifoIsNeitherWaitedOnNorReplaced();
    void heldStateLockMakesOthersWait();
    void folderNameOutsideAscii();
    void takesInAnotherProgramsSave_data();
    void takesInAnotherProgramsSave();
    void busyLockIsRetriedFromTheEventLoop();
    void sharesAPlainTable();
    void takesInOverAnotherSpelling();
    void laterChangeWins_data();
    void laterChangeWins();
    void damagedWhileRunningIsKeptAside();
    void consoleSaveAfterADamagedLoadIsMerged();
    void backupIsNoWiderThanItsOriginal_data();
    void backupIsNoWiderThanItsOriginal();
    void linksOfAnotherUserAreRefused_data();
    void linksOfAnotherUserAreRefused();
    void watchesAFolderMadeLater();
    void overlongFunctionIsLeftOut_data();
    void overlongFunctionIsLeftOut();
    void unsavedStateReachesTheNextStart_data();
    void unsavedStateReachesTheNextStart();
    void errorsAreSaidWithTheLockFree_data();
    void errorsAreSaidWithTheLockFree();
    void changeAfterLoadingNoFileSurvivesAFileMadeLater();
    void readAheadServesTheFileAsItIsAtTheLoad_data();
    void readAheadServesTheFileAsItIsAtTheLoad();

private:
    stateSharing &sharing() { return service->sharing(); }
};

void tst_stateSharing::autoSave_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("two changes, one save 1 s after the first")
        << QStringList{"x=1", "var y"} << true;
    QTest::newRow("deleting an unknown name still counts") << QStringList{"delete nothing"} << true;
    QTest::newRow("a failed calculation is no change") << QStringList{"1/0"} << false;
}

// Changes are made 0.3 s apart: "var NAME" sets a variable, "delete NAME" deletes one, anything
// else is calculated. A killed window loses at most the last second.
void tst_stateSharing::autoSave() {
    QFETCH(QStringList, changes);
    QFETCH(bool, saved);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < changes.size(); ++i) {
        if (i > 0) {
            QTest::qWait(300);
        }
        const QString &change = changes.at(i);
        if (change.startsWith("var ")) {
            service->setVar(change.mid(4), 7);
        } else if (change.startsWith("delete ")) {
            service->deleteVar(change.mid(7));
        } else {
            evaluate(change);
        }
    }
    QTest::qWait(int(850 - clock.elapsed()));
    QVERIFY(!QFile::exists("calcsettings"));
    if (!saved) {
        QTest::qWait(1000);
        QVERIFY(!QFile::exists("calcsettings"));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("calcsettings"), 1000);
    QVERIFY(clock.elapsed() < 1600);
    if (changes.size() > 1) {
        QVERIFY(readFile("calcsettings")
                    .contains(bytes("vy\0"
                                    "7\0")));
    }
    // Changes within the second do not start a second save.
    QVERIFY(QFile::remove("calcsettings"));
    QTest::qWait(int(2000 - clock.elapsed()));
    QVERIFY(!QFile::exists("calcsettings"));
}

void tst_stateSharing::saveFailure() {
    QVERIFY(QDir().mkdir("calcsettings"));
    QSignalSpy errors(&sharing(), &stateSharing::error);
    service->setVar("x", 1);
    sharing().save();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QString("An unexpected error occurred while trying to save the settings!"));
    // The timer keeps running after a failed save and tries again.
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 6000);
}

// The window tells the service where its state file lives: an installed program's data folder,
// which the first save makes, and nothing in the current folder.
void tst_stateSharing::givenStateFileInNewFolder() {
    const QString file = directory->filePath("data/tarnivox/calcsettings");
    sharing().setStateFile(file);
    QCOMPARE(sharing().stateFile(), file);
    sharing().load(); // missing: silent, nothing made
    QVERIFY(!QFileInfo::exists(directory->filePath("data")));

    // A folder named by the user is never made: the save fails with a sentence naming it.
    QSignalSpy errors(&sharing(), &stateSharing::error);
    service->setVar("x", 7);
    QVERIFY(!sharing().saveTo(native(file)));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QString("The folder %1 does not exist; the variables and functions were not saved.")
                 .arg(directory->filePath("data/tarnivox")));
    QVERIFY(!QFileInfo::exists(directory->filePath("data")));

    // The window's own data folder is made by its first save.
    sharing().setMakeFolders(true);
    sharing().save();
    QCOMPARE(errors.count(), 1);
    QVERIFY(readFile(file).contains(bytes("vx\0"
                                          "7\0")));
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"data"});

    recreateService();
    sharing().setStateFile(file);
    sharing().load();
    QCOMPARE(evaluate("x*6"), QString("42"));
}

void tst_stateSharing::backupOfUnloadableFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("backedUp");
    QTest::newRow("corrupted file") << bytes("\x01vx\0"
                                             "5\0vy\0")
                                    << true;
    QTest::newRow("unknown version") << bytes("\x07"
                                              "future\0")
                                     << true;
    QTest::newRow("a value that is no number") << bytes("\x01vx\0"
                                                        "hello\0")
                                               << true;
    QTest::newRow("cut inside the last record") << bytes("\x01vx\0"
                                                         "5\0vzz\0"
                                                         "98765")
                                                << true;
    QTest::newRow("file that loads") << bytes("\x01vx\0"
                                              "5\0")
                                     << false;
    QTest::newRow("no file") << QByteArray() << false;
}

void tst_stateSharing::backupOfUnloadableFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, backedUp);
    if (!content.isEmpty()) {
        writeFile("calcsettings", content);
    }
    // An older copy is replaced by the file that failed now.
    writeFile("calcsettings.bak", "old");
    sharing().load();
    service->setVar("z", 9);
    QSignalSpy errors(&sharing(), &stateSharing::error);
    sharing().save();
    QCOMPARE(errors.count(), 0);
    QCOMPARE(readFile("calcsettings.bak"), backedUp ? content : QByteArray("old"));

    // Copied once: the next save leaves the copy alone.
    writeFile("calcsettings.bak", "kept");
    sharing().save();
    QCOMPARE(readFile("calcsettings.bak"), QByteArray("kept"));

    // The new file loads.
    recreateService();
    sharing().load();
    QCOMPARE(evaluate("z"), QString("9"));
}

// When the unloadable file cannot be copied aside, it is not replaced either.
void tst_stateSharing::noBackupNoReplace() {
    const QByteArray corrupted = bytes("\x01vx\0");
    writeFile("calcsettings", corrupted);
    QVERIFY(QDir().mkpath("calcsettings.bak/occupied"));
    sharing().load();
    service->setVar("z", 9);
    QSignalSpy errors(&sharing(), &stateSharing::error);
    sharing().save();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QString("An unexpected error occurred while trying to save the settings!"));
    QCOMPARE(readFile("calcsettings"), corrupted);

    // Once the way is free, the next save copies the file and replaces it.
    QVERIFY(QDir("calcsettings.bak").removeRecursively());
    sharing().save();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(readFile("calcsettings.bak"), corrupted);
    QVERIFY(readFile("calcsettings")
                .contains(bytes("vz\0"
                                "9\0")));
}

// The copy of an unloadable file replaces an older copy only once it is complete: a copy that
// fails halfway (here a file size limit) keeps the older copy and the unloadable file.
void tst_stateSharing::failedBackupKeepsTheOlderCopy() {
    const QByteArray unloadable = QByteArray("\x07") + QByteArray(100000, 'u');
    writeFile("calcsettings", unloadable);
    writeFile("calcsettings.bak", "older copy");
    sharing().load();
    service->setVar("z", 9);
    QSignalSpy errors(&sharing(), &stateSharing::error);

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    sharing().save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(errors.count(), 1);
    QCOMPARE(readFile("calcsettings.bak"), QByteArray("older copy"));
    QCOMPARE(readFile("calcsettings"), unloadable);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"calcsettings", "calcsettings.bak"}));

    // Without the limit the copy is made and the file replaced.
    sharing().save();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(readFile("calcsettings.bak"), unloadable);
    QVERIFY(readFile("calcsettings")
                .contains(bytes("vz\0"
                                "9\0")));
}

// A FIFO given as the state file is refused at once, when loading and when saving, and stays
// a FIFO: nothing blocks on it and nothing is renamed over it.
void tst_stateSharing::fifoIsNeitherWaitedOnNorReplaced() {
    QCOMPARE(::mkfifo("fifo", 0600), 0);
    QSignalSpy errors(&sharing(), &stateSharing::error);
    QVERIFY(!sharing().loadFrom(native("fifo")));
    QVERIFY(!sharing().saveTo(native("fifo")));
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.at(0).at(0).toString(),
             QString("An unexpected error occurred while trying to load the settings!"));
    QCOMPARE(errors.at(1).at(0).toString(),
             QString("An unexpected error occurred while trying to save the settings!"));
    struct stat status {};
    QCOMPARE(::lstat("fifo", &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QVERIFY(!QFile::exists("fifo.bak"));
}

// Whether another process could take the lock of the state file (by default "calcsettings")
// right now.
static bool othersMayLock(const char *lockFile = "calcsettings.lock") {
    const pid_t child = ::fork();
    if (child == 0) {
        const int descriptor = ::open(lockFile, O_RDWR | O_CREAT, 0666);
        ::_exit(descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The lock held from a load to a save keeps other programs out in between; the service's own
// loads and saves of that file go on meanwhile.
void tst_stateSharing::heldStateLockMakesOthersWait() {
    QVERIFY(othersMayLock());
    QCOMPARE(sharing().holdLock("calcsettings", -1), base::lockResult::locked);
    QVERIFY(!othersMayLock());
    service->setVar("kept", 4);
    QVERIFY(sharing().saveTo(native("calcsettings")));
    QVERIFY(sharing().loadFrom(native("calcsettings")));
    QVERIFY(!othersMayLock());
    sharing().releaseLock();
    QVERIFY(othersMayLock());

    // Without a held lock, each load and save takes it for its own duration only.
    QVERIFY(sharing().saveTo(native("calcsettings")));
    QVERIFY(othersMayLock());
}

// The state file's path reaches the file system in its own encoding, so a folder name with
// letters outside ASCII (and outside Latin-1) works for saving and loading.
void tst_stateSharing::folderNameOutsideAscii() {
    const QString folder = QString::fromUtf8("d\u00e9j\u00e0 \u20ac");
    QVERIFY(QDir().mkdir(folder));
    const QString file = QDir(folder).absoluteFilePath("calcsettings");
    QSignalSpy errors(&sharing(), &stateSharing::error);
    service->setVar("kept", 12.5);
    QVERIFY(sharing().saveTo(native(file)));
    QVERIFY(QFile::exists(file));
    recreateService();
    QSignalSpy errorsAfter(&sharing(), &stateSharing::error);
    QVERIFY(sharing().loadFrom(native(file)));
    QCOMPARE(evaluate("kept"), QString("12.5"));
    QCOMPARE(errors.count() + errorsAfter.count(), 0);
}

// Runs the real console program on the state file in the current folder.
static QByteArray runCli(const QStringList &arguments) {
    QProcess cli;
    cli.start(QStringLiteral(TARNIVOX_CLI), QStringList{"--state", "calcsettings"} + arguments);
    if (!cli.waitForFinished(30000)) {
        cli.kill();
        cli.waitForFinished();
    }
    return cli.readAllStandardOutput() + cli.readAllStandardError();
}

void tst_stateSharing::takesInAnotherProgramsSave_data() {
    QTest::addColumn<bool>("watched");
    QTest::addColumn<bool>("throughALink"); // the service's file is a link in another folder
    QTest::newRow("noticed by the watcher") << true << false;
    QTest::newRow("noticed before the next save") << false << false;
    QTest::newRow("a link, noticed by the watcher") << true << true;
    QTest::newRow("a link, noticed before the next save") << false << true;
}

// Another program saves the state file while the service has it: what only the other program
// changed is taken in, a name both changed gets the other program's later value, and the next
// save keeps all of it.
void tst_stateSharing::takesInAnotherProgramsSave() {
    QFETCH(bool, watched);
    QFETCH(bool, throughALink);
    if (throughALink) {
        QVERIFY(QDir().mkdir("other"));
        QCOMPARE(::symlink("../calcsettings", "other/calcsettings"), 0);
        sharing().setStateFile(directory->filePath("other/calcsettings"));
    } else {
        sharing().setStateFile(directory->filePath("calcsettings"));
    }
    service->setVar("mine", 1);
    service->setVar("both", 2);
    service->setVar("theirs", 3);
    service->setFunc("twice", "ARG0*2");
    QVERIFY(sharing().saveTo(native(sharing().stateFile())));
    if (watched) {
        sharing().watch();
    }
    QSignalSpy takenIn(&sharing(), &stateSharing::takenIn);
    service->setVar("mine", 10);
    service->setVar("both", 20);

    QCOMPARE(runCli({"both=200", "theirs=300", "z=99", "x=twice(z)"}),
             QByteArray("200\n300\n99\n198\n"));
    if (watched) {
        QVERIFY(takenIn.wait(5000));
        const auto vars = service->getVars();
        QCOMPARE(vars.at("mine"), 10.0);
        QCOMPARE(vars.at("both"), 200.0);
        QCOMPARE(vars.at("theirs"), 300.0);
        QCOMPARE(vars.at("z"), 99.0);
        QCOMPARE(vars.at("x"), 198.0);
    }
    QVERIFY(sharing().saveTo(native(sharing().stateFile())));
    QCOMPARE(takenIn.count(), 1);
    QCOMPARE(runCli({"mine", "both", "theirs", "z", "x", "twice(4)"}),
             QByteArray("10\n200\n300\n99\n198\n8\n"));
}

// While another process holds the state file's lock, a save with no lock wait returns at
// once without a word and is done by the event loop as soon as the lock is free.
void tst_stateSharing::busyLockIsRetriedFromTheEventLoop() {
    sharing().setStateFile(directory->filePath("calcsettings"));
    sharing().setLockWait(0);
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int descriptor = ::open("calcsettings.lock", O_RDWR | O_CREAT, 0666);
        ::flock(descriptor, LOCK_EX);
        (void)!::write(ready[1], "x", 1);
        while (true) {
            ::pause();
        }
    }
    char byte;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    ::close(ready[0]);
    ::close(ready[1]);

    QSignalSpy errors(&sharing(), &stateSharing::error);
    service->setVar("z", 5);
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(!sharing().saveTo(native(sharing().stateFile())));
    QVERIFY2(elapsed.elapsed() < 2000, "the save waited for the lock");
    QVERIFY(!QFile::exists("calcsettings"));
    QTest::qWait(600); // retried meanwhile, still locked
    QVERIFY(!QFile::exists("calcsettings"));

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("calcsettings"), 5000);
    QVERIFY(readFile("calcsettings")
                .contains(bytes("vz\0"
                                "5\0")));
    QCOMPARE(errors.count(), 0);
}

// A state file another program wrote in its own order and spelling (keys out of order, a key
// twice of which the first counts, "1.50" for 1.5) loads as it reads. What the console changes
// in it afterwards is taken in although this program spells the loaded value otherwise, and
// what only this program changed stays.
void tst_stateSharing::takesInOverAnotherSpelling() {
    sharing().setStateFile(directory->filePath("calcsettings"));
    writeFile("calcsettings", bytes("\x01vz\0"
                                    "1.50\0"
                                    "vb\0"
                                    "2.0e0\0"
                                    "vz\0"
                                    "9\0"
                                    "fdbl\0"
                                    "ARG0*2\0"
                                    "va\0"
                                    "0.333333333333333\0"));
    QVERIFY(sharing().loadFrom(native(sharing().stateFile())));
    auto vars = service->getVars();
    QCOMPARE(vars.at("z"), 1.5);
    QCOMPARE(vars.at("b"), 2.0);
    QCOMPARE(vars.at("a"), 0.333333333333333);

    service->setVar("b", 5);
    QCOMPARE(runCli({"z=7", "a"}), QByteArray("7\n0.333333333333333\n"));
    QVERIFY(sharing().saveTo(native(sharing().stateFile())));
    vars = service->getVars();
    QCOMPARE(vars.at("z"), 7.0);
    QCOMPARE(vars.at("b"), 5.0);
    QCOMPARE(runCli({"z", "b", "a", "dbl(4)"}), QByteArray("7\n5\n0.333333333333333\n8\n"));
}

// Two sharers of one file over plain tables: a load fills the table, and a name that only the
// other changed is handed over through adopt() before the save, which keeps both changes.
void tst_stateSharing::sharesAPlainTable() {
    tableState mine, theirs;
    stateSharing mySharing(mine), theirSharing(theirs);
    const QByteArray file = native(directory->filePath("shared"));
    mine.table = {{"va", "1"}, {"vb", "2"}};
    QVERIFY(mySharing.saveTo(file));
    QVERIFY(theirSharing.loadFrom(file));
    QCOMPARE(theirs.table, mine.table);

    theirs.table["va"] = "10";
    theirs.table.erase("vb");
    QVERIFY(theirSharing.saveTo(file));
    mine.table["vc"] = "3";
    QVERIFY(mySharing.saveTo(file));
    QCOMPARE(mine.adopted, (std::vector<std::string>{"va", "vb"}));
    QCOMPARE(mine.table, (std::map<std::string, std::string>{{"va", "10"}, {"vc", "3"}}));

    tableState reader;
    stateSharing readerSharing(reader);
    QVERIFY(readerSharing.loadFrom(file));
    QCOMPARE(reader.table, mine.table);
}

void tst_stateSharing::laterChangeWins_data() {
    QTest::addColumn<bool>("consoleLater");
    QTest::newRow("the console changes after the window") << true;
    QTest::newRow("the window changes after the console") << false;
}

// The window and the console change the same variable (and so ans): whichever change was made
// later in time is kept, in the window and in the file, whatever saves last.
void tst_stateSharing::laterChangeWins() {
    QFETCH(bool, consoleLater);
    sharing().setStateFile(directory->filePath("calcsettings"));
    QCOMPARE(evaluate("keep=1"), QString("1"));
    QVERIFY(sharing().save());
    if (consoleLater) {
        QCOMPARE(evaluate("keep=100"), QString("100"));
        QTest::qWait(20);
        QCOMPARE(runCli({"keep=200"}), QByteArray("200\n"));
    } else {
        QCOMPARE(runCli({"keep=200"}), QByteArray("200\n"));
        QTest::qWait(20);
        QCOMPARE(evaluate("keep=100"), QString("100"));
    }
    QVERIFY(sharing().save());
    const QString kept = consoleLater ? "200" : "100";
    QCOMPARE(evaluate("keep"), kept);
    QCOMPARE(runCli({"keep", "ans"}), (kept + "\n" + kept + "\n").toUtf8());
}

// A state file that another program left damaged while the window runs is said once, naming
// it, and copied aside before the next save replaces it; a later console run on a damaged file
// leaves both the file and that copy as they are.
void tst_stateSharing::damagedWhileRunningIsKeptAside() {
    sharing().setStateFile(directory->filePath("calcsettings"));
    service->setVar("x", 5);
    QVERIFY(sharing().save());
    sharing().watch();
    QSignalSpy errors(&sharing(), &stateSharing::error);
    const QByteArray damaged = bytes("\x01vx\0"
                                     "5\0vy\0");
    writeFile("calcsettings", damaged);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
    const QString path = directory->filePath("calcsettings");
    QCOMPARE(errors.at(0).at(0).toString(),
             QString("The file %1 is not a state file that can be loaded. It is copied to %1.bak "
                     "before anything is saved in its place.")
                 .arg(path));
    // The same damaged file is not reported again, before or at the save.
    QTest::qWait(300);
    service->setVar("z", 9);
    QVERIFY(sharing().save());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(readFile("calcsettings.bak"), damaged);
    QCOMPARE(runCli({"x", "z"}), QByteArray("5\n9\n"));

    // Damaged again: the console leaves the file and the earlier copy alone.
    const QByteArray again = bytes("\x09"
                                   "other program\0");
    writeFile("calcsettings", again);
    QProcess cli;
    cli.start(QStringLiteral(TARNIVOX_CLI), {"--state", "calcsettings", "w=1"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(cli.readAllStandardError(),
             QByteArray("error: The file calcsettings is not a state file that can be loaded; it "
                        "was left as it is and nothing was saved in it.\n"));
    QCOMPARE(readFile("calcsettings"), again);
    QCOMPARE(readFile("calcsettings.bak"), damaged);
}

// The window found its file damaged; the file is then replaced by a console run: what the
// console saved is merged into the window's next save, not lost, and nothing good is copied
// aside.
void tst_stateSharing::consoleSaveAfterADamagedLoadIsMerged() {
    sharing().setStateFile(directory->filePath("calcsettings"));
    writeFile("calcsettings", bytes("\x01vx\0"));
    QSignalSpy errors(&sharing(), &stateSharing::error);
    QVERIFY(!sharing().load());
    QCOMPARE(errors.count(), 1);
    QVERIFY(QFile::remove("calcsettings"));
    QCOMPARE(runCli({"c=7"}), QByteArray("7\n"));
    service->setVar("w", 1);
    QVERIFY(sharing().save());
    QCOMPARE(errors.count(), 1);
    QVERIFY(!QFile::exists("calcsettings.bak"));
    QCOMPARE(runCli({"c", "w"}), QByteArray("7\n1\n"));
}

void tst_stateSharing::backupIsNoWiderThanItsOriginal_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("private") << 0600;
    QTest::newRow("readable by the group") << 0640;
    QTest::newRow("readable by all") << 0644;
}

// The copy of an unloadable file is readable by nobody the file itself was hidden from.
void tst_stateSharing::backupIsNoWiderThanItsOriginal() {
    QFETCH(int, mode);
    const mode_t savedMask = ::umask(0);
    writeFile("calcsettings", bytes("\x07"
                                    "future\0"));
    QCOMPARE(::chmod("calcsettings", mode_t(mode)), 0);
    sharing().load();
    service->setVar("z", 9);
    const bool saved = sharing().save();
    ::umask(savedMask);
    QVERIFY(saved);
    struct stat status {};
    QCOMPARE(::lstat("calcsettings.bak", &status), 0);
    QCOMPARE(int(status.st_mode & 0777), mode);
}

namespace {

// Runs command as the unprivileged user 65534; false when this process cannot switch users.
bool asOtherUser(const QString &command) {
    QProcess process;
    process.start("setpriv",
                  {"--reuid=65534", "--regid=65534", "--clear-groups", "sh", "-c", command});
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

void tst_stateSharing::linksOfAnotherUserAreRefused_data() {
    QTest::addColumn<QString>("planting");
    QTest::addColumn<QString>("errorPattern");
    QTest::newRow("the backup a link to a private file")
        << "printf 'their text' >shared/calc && ln -s ../private/secret shared/calc.bak"
        << "An unexpected error occurred while trying to save the settings!";
    QTest::newRow("the state file a link to a private file")
        << "ln -s ../private/secret shared/calc"
        << "The file %1 is a link that another user owns or could have made; it was neither "
           "read nor written.";
}

// In a folder every user may write to, another user plants links: nothing is read through
// them into a copy others may read, and nothing is written through them.
void tst_stateSharing::linksOfAnotherUserAreRefused() {
    QFETCH(QString, planting);
    QFETCH(QString, errorPattern);
    QCOMPARE(::chmod(".", 0755), 0);
    QVERIFY(QDir().mkdir("shared"));
    QCOMPARE(::chmod("shared", 01777), 0);
    QVERIFY(QDir().mkdir("private"));
    QCOMPARE(::chmod("private", 0700), 0);
    const QByteArray secret("ssh-ed25519 the user's own key\n");
    writeFile("private/secret", secret);
    QCOMPARE(::chmod("private/secret", 0600), 0);
    if (!asOtherUser(planting)) {
        QSKIP("cannot run commands as user 65534 here (setpriv needs root)");
    }
    const QString path = directory->filePath("shared/calc");
    sharing().setStateFile(path);
    QSignalSpy errors(&sharing(), &stateSharing::error);
    QVERIFY(!sharing().load());
    service->setVar("z", 9);
    QVERIFY(!sharing().save());
    QVERIFY(errors.count() >= 1);
    QCOMPARE(errors.last().at(0).toString(), errorPattern.arg(path));
    QCOMPARE(readFile("private/secret"), secret);
    struct stat status {};
    QCOMPARE(::stat("private/secret", &status), 0);
    QCOMPARE(int(status.st_mode & 0777), 0600);
    QCOMPARE(::lstat("shared/calc.bak", &status) == 0 && S_ISREG(status.st_mode), false);
    QCOMPARE(::lstat("shared/calc", &status), 0);
    QCOMPARE(int(status.st_uid), 65534);
}

// The window's data folder does not exist yet when it starts watching: what the console saves
// there later is still taken in.
void tst_stateSharing::watchesAFolderMadeLater() {
    const QString path = directory->filePath("data/tarnivox/calcsettings");
    sharing().setStateFile(path);
    QVERIFY(sharing().load());
    sharing().watch();
    QSignalSpy takenIn(&sharing(), &stateSharing::takenIn);
    QTest::qWait(200);
    QVERIFY(QDir().mkpath("data/tarnivox"));
    QTest::qWait(300);
    QProcess cli;
    cli.start(QStringLiteral(TARNIVOX_CLI), {"--state", path, "late=42"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.readAllStandardOutput(), QByteArray("42\n"));
    QVERIFY(takenIn.wait(5000));
    QCOMPARE(evaluate("late"), QString("42"));
}

void tst_stateSharing::overlongFunctionIsLeftOut_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("as long as the input line holds") << QString(32767, '1') << true;
    QTest::newRow("one character more") << QString(32768, '1') << false;
    QTest::newRow("two-byte characters, as many as it holds")
        << QString(32767, QChar(0xe9)) << true;
    QTest::newRow("ten million characters") << QString(10 * 1000 * 1000, '1') << false;
}

// A function body longer than the input line holds is left out when loading, with a sentence
// naming it and the file; the rest loads, and the file is copied aside before it is replaced.
void tst_stateSharing::overlongFunctionIsLeftOut() {
    QFETCH(QString, body);
    QFETCH(bool, loaded);
    const QByteArray content = bytes("\x01vx\0"
                                     "3\0flong\0") +
                               body.toUtf8() + QByteArray(1, '\0');
    writeFile("calcsettings", content);
    QSignalSpy errors(&sharing(), &stateSharing::error);
    QCOMPARE(sharing().load(), loaded);
    QCOMPARE(evaluate("x"), QString("3"));
    QCOMPARE(service->getFuncs().count("long"), std::size_t(loaded ? 1 : 0));
    if (loaded) {
        QCOMPARE(errors.count(), 0);
        return;
    }
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QString("The function long in %1 is longer than the 32,767 characters the input "
                     "line holds and was left out.")
                 .arg(directory->filePath("calcsettings")));
    QVERIFY(sharing().save());
    QCOMPARE(readFile("calcsettings.bak"), content);
}

void tst_stateSharing::unsavedStateReachesTheNextStart_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("beside"); // kept beside the state file, else in the temporary folder
    QTest::newRow("a folder in the state file's place") << "folder" << true;
    QTest::newRow("the lock held by another program") << "lock" << true;
    QTest::newRow("no room beside it either") << "folder and occupied" << false;
}

// A save that cannot write (as the window's last one at close) keeps what it could not save;
// the next start takes it in, says where from, and its first save writes it and removes it.
void tst_stateSharing::unsavedStateReachesTheNextStart() {
    QFETCH(QString, obstacle);
    QFETCH(bool, beside);
    const QString path = directory->filePath("calcsettings");
    writeFile("calcsettings", bytes("\x01vold\0"
                                    "1\0"));
    sharing().setStateFile(path);
    sharing().setKeepsUnsaved(true);
    sharing().setLockWait(300);
    QVERIFY(sharing().load());
    service->setVar("kept", 42);
    QProcess holder;
    if (obstacle == "lock") {
        holder.start("flock", {"-o", "calcsettings.lock", "sleep", "30"});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY(!othersMayLock());
    } else {
        QVERIFY(QFile::remove("calcsettings"));
        QVERIFY(QDir().mkdir("calcsettings"));
        if (obstacle.endsWith("occupied")) {
            QVERIFY(QDir().mkpath("calcsettings.unsaved/occupied"));
        }
    }
    QVERIFY(!sharing().save());
    recreateService();
    if (obstacle == "lock") {
        holder.kill();
        holder.waitForFinished();
    } else {
        QVERIFY(QDir("calcsettings").removeRecursively());
    }

    sharing().setStateFile(path);
    sharing().setKeepsUnsaved(true);
    QSignalSpy errors(&sharing(), &stateSharing::error);
    sharing().load();
    QCOMPARE(evaluate("kept"), QString("42"));
    QCOMPARE(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    const QString keptIn =
        beside ? path + ".unsaved" : message.section(" were taken from ", 1).section(";", 0, 0);
    QCOMPARE(message, QString("Variables and functions that could not be saved last time were "
                              "taken from %1; they are saved with the next save.")
                          .arg(keptIn));
    QVERIFY(QFile::exists(keptIn));
    if (!beside) {
        QVERIFY(keptIn.startsWith(QDir::tempPath() + "/tarnivox-unsaved-"));
    }
    QVERIFY(sharing().save());
    QVERIFY(!QFile::exists(keptIn));
    QCOMPARE(runCli({"kept"}), QByteArray("42\n"));
}

void tst_stateSharing::errorsAreSaidWithTheLockFree_data() {
    QTest::addColumn<QString>("problem");
    QTest::newRow("a damaged file when loading") << "damaged";
    QTest::newRow("a FIFO when saving") << "fifo";
    QTest::newRow("no room for the copy of a damaged file") << "copy";
    QTest::newRow("damaged by another program, noticed when saving") << "merge";
}

// A slot of error() may show a box that stays open for long: by the time it runs, the lock the
// load or save took is free, so other programs on the file go on.
void tst_stateSharing::errorsAreSaidWithTheLockFree() {
    QFETCH(QString, problem);
    QList<bool> lockFree;
    connect(&sharing(), &stateSharing::error, this,
            [&lockFree] { lockFree.append(othersMayLock()); });
    if (problem == "damaged") {
        writeFile("calcsettings", bytes("\x01vx\0"));
        QVERIFY(!sharing().load());
    } else if (problem == "fifo") {
        QCOMPARE(::mkfifo("calcsettings", 0600), 0);
        sharing().load();
        QVERIFY(!sharing().save());
    } else if (problem == "copy") {
        writeFile("calcsettings", bytes("\x01vx\0"));
        QVERIFY(QDir().mkpath("calcsettings.bak/occupied"));
        sharing().load();
        QVERIFY(!sharing().save());
    } else {
        QVERIFY(sharing().save());
        writeFile("calcsettings", bytes("\x01vx\0"));
        QTest::qWait(20);
        service->setVar("z", 1);
        QVERIFY(QDir().mkpath("calcsettings.bak/occupied"));
        QVERIFY(!sharing().save());
    }
    QVERIFY(!lockFree.isEmpty());
    QCOMPARE(lockFree, QList<bool>(lockFree.size(), true));
}

QTEST_GUILESS_MAIN(tst_stateSharing)
// With no state file at the load, the state then is what a file that another program makes
// later is compared with: a constant changed here after the load stays as changed when the
// console then makes the file holding the constant as it was.
void tst_stateSharing::changeAfterLoadingNoFileSurvivesAFileMadeLater() {
    sharing().setStateFile(directory->filePath("calcsettings"));
    QVERIFY(sharing().load());
    QCOMPARE(evaluate("pi=3"), QString("3"));
    QTest::qWait(20);
    QCOMPARE(runCli({"z=1"}), QByteArray("1\n"));
    QVERIFY(sharing().save());
    QCOMPARE(evaluate("pi+z"), QString("4"));
    QCOMPARE(runCli({"pi", "z"}), QByteArray("3\n1\n"));
}

void tst_stateSharing::readAheadServesTheFileAsItIsAtTheLoad_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("x");
    QTest::newRow("nothing") << ""
                             << "1";
    QTest::newRow("another program saves") << "save"
                                           << "2";
    QTest::newRow("an editor writes in place") << "in place"
                                               << "3";
    QTest::newRow("the file is removed") << "remove"
                                         << "";
    QTest::newRow("another file was read ahead") << "other file"
                                                 << "1";
    QTest::newRow("a function too long") << "overlong"
                                         << "4";
}

// A state file read ahead (while the window builds itself) serves the first load only as the
// file still is then: a save, an edit in place or a removal after the read is what the load
// finds. The load and its baseline are those of a load without it, so the console's later
// change is taken in.
void tst_stateSharing::readAheadServesTheFileAsItIsAtTheLoad() {
    QFETCH(QString, meanwhile);
    QFETCH(QString, x);
    const QString path = directory->filePath("calcsettings");
    sharing().setStateFile(path);
    writeFile("calcsettings", bytes("\x01"
                                    "fdbl\0ARG0*2\0vx\0"
                                    "1\0"));
    writeFile("other", bytes("\x01vx\0"
                             "9\0"));
    stateSharing::readAhead ahead(
        native(directory->filePath(meanwhile == "other file" ? "other" : "calcsettings")));
    // The read is done by now on any machine; a slower one reads what the load would.
    QTest::qWait(200);
    if (meanwhile == "save") {
        writeFile("calcsettings.new", bytes("\x01"
                                            "fdbl\0ARG0*2\0vx\0"
                                            "2\0"));
        QCOMPARE(::rename(native(directory->filePath("calcsettings.new")).constData(),
                          native(path).constData()),
                 0);
    } else if (meanwhile == "in place") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(file.size() - 2));
        QCOMPARE(file.write("3"), qint64(1));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
    } else if (meanwhile == "remove") {
        QVERIFY(QFile::remove(path));
    } else if (meanwhile == "overlong") {
        writeFile("calcsettings", bytes("\x01"
                                        "flong\0") +
                                      QByteArray(40000, '1') +
                                      QByteArray("\0vx\0"
                                                 "4\0",
                                                 6));
    }
    sharing().setReadAhead(std::move(ahead));
    QSignalSpy errors(&sharing(), &stateSharing::error);
    QCOMPARE(sharing().load(), meanwhile != "overlong");
    QCOMPARE(errors.count(), meanwhile == "overlong" ? 1 : 0);
    if (x.isEmpty()) {
        QCOMPARE(service->getVars().count("x"), std::size_t(0));
        QCOMPARE(evaluate("pi > 3"), QString("1"));
        return;
    }
    QCOMPARE(evaluate("x"), x);
    QCOMPARE(service->getFuncs().count("long"), std::size_t(0));
    if (meanwhile == "overlong") {
        return;
    }
    QCOMPARE(evaluate("dbl(x)+pi-pi"), QString::number(2 * x.toInt()));
    // Changed by the console after the load, taken in by the next save here.
    QCOMPARE(runCli({"x=5"}), QByteArray("5\n"));
    service->setVar("y", 6);
    QVERIFY(sharing().save());
    QCOMPARE(evaluate("x+y"), QString("11"));
}

#include "statesharing_test.moc"
