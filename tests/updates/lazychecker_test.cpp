// The window's update checker: where it finds its module, the checks it runs through the real
// module against a loopback server, and the failure it reports when the module cannot be
// loaded.
#include "tests/support/versionserver.h"
#include "updates/lazychecker.h"
#include "updates/serveraddress.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const version running(2, 1, 1, 4);

// Only the file name is taken from the build's module path, so that layouts and copies in
// temporary folders bear the name the lookup searches for.
QString moduleName() {
    return QFileInfo(QStringLiteral(TARNIVOX_UPDATE_MODULE)).fileName();
}

} // namespace

class lazyCheckerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void moduleFileOfALayout_data();
    void moduleFileOfALayout();
    void checksThroughTheModule_data();
    void checksThroughTheModule();
    void unloadableModuleFailsEachCheck_data();
    void unloadableModuleFailsEachCheck();
    void moduleWithinOthersReachIsNeverLoaded_data();
    void moduleWithinOthersReachIsNeverLoaded();
    void plantedInstalledModuleIsPassedOver();

private:
    // Shared by all tests, and its list of requests keeps growing, so a test that counts requests
    // must clear the list first.
    versionServer server;
};

// A failed check here makes Qt Test skip the test functions, so none of them runs without the
// server that takes the checkers' requests.
void lazyCheckerTest::initTestCase() {
    QVERIFY(server.isListening());
    server.installAsProxy();
}

void lazyCheckerTest::cleanup() {
    // The module path is static and outlives any one checker. This runs after every data row,
    // failed ones too, so a path into a deleted temporary folder does not reach the next row.
    updates::lazyUpdateChecker::setModuleFile(QString());
}

void lazyCheckerTest::moduleFileOfALayout_data() {
    QTest::addColumn<QStringList>("modules"); // module files made below the temporary folder
    QTest::addColumn<QString>("expected");
    const QString installed =
        QStringLiteral("usr/bin/" TARNIVOX_UPDATE_MODULE_DIR_FROM_PROGRAM "/") + moduleName();
    const QString beside = QStringLiteral("usr/bin/") + moduleName();
    QTest::newRow("installed tree") << QStringList{installed} << installed;
    QTest::newRow("run folder") << QStringList{beside} << beside;
    QTest::newRow("both: the installed one") << QStringList{beside, installed} << installed;
    // With no module anywhere the lookup still gives a path, the one beside the program. Loading
    // from it then fails at check time.
    QTest::newRow("neither: beside the program") << QStringList{} << beside;
}

void lazyCheckerTest::moduleFileOfALayout() {
    QFETCH(QStringList, modules);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Made up front because the row without modules never enters the loop below, yet still needs a
    // program folder.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    for (const QString &module : modules) {
        const QString path = QDir::cleanPath(root.filePath(module));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        // Opening for writing creates an empty file, which is enough here: the lookup must choose
        // by layout, not by whether the file is a loadable library.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(updates::lazyUpdateChecker::moduleFileFor(root.filePath(QStringLiteral("usr/bin"))),
             QDir::cleanPath(root.filePath(expected)));
}

void lazyCheckerTest::checksThroughTheModule_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // Each row sets just one of the two value columns. The null one names the signal that must
    // stay silent.
    QTest::addColumn<QVariant>("answered"); // updatesChecked's value, or null
    QTest::addColumn<QVariant>("failed");   // errorOccurred's value, or null
    QTest::newRow("newer version") << 200 << QByteArray("2.1.1.5") << QVariant(true) << QVariant();
    QTest::newRow("same version") << 200 << QByteArray("2.1.1.4") << QVariant(false) << QVariant();
    // The error's flag tells the two failures apart: true for the 404, false for a 200 whose body
    // cannot be read as a version.
    QTest::newRow("HTTP error") << 404 << QByteArray("gone") << QVariant() << QVariant(true);
    QTest::newRow("not a version") << 200 << QByteArray("<html>") << QVariant() << QVariant(false);
}

void lazyCheckerTest::checksThroughTheModule() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QVariant, answered);
    QFETCH(QVariant, failed);
    updates::lazyUpdateChecker::setModuleFile(QStringLiteral(TARNIVOX_UPDATE_MODULE));
    server.answer(status, body);
    server.requests.clear();

    updates::lazyUpdateChecker checker(running);
    QCOMPARE(checker.getDownloadUrl(), updates::downloadPageUrl());
    // The spies are connected before the lambda below, and direct connections run in that order,
    // so a signal is already counted when the lambda runs.
    QSignalSpy answers(&checker, &updates::lazyUpdateChecker::updatesChecked);
    QSignalSpy failures(&checker, &updates::lazyUpdateChecker::errorOccurred);
    // While the answer is delivered, the check still runs: a new one is refused.
    bool runningWhileDelivered = false;
    const auto delivered = [&] {
        // Assigned anew at each delivery. It turns false if the checker already reports itself
        // idle, or if it accepts a new check from inside the slot.
        runningWhileDelivered = checker.isChecking() && !checker.checkForUpdates();
    };
    connect(&checker, &updates::lazyUpdateChecker::updatesChecked, this, delivered);
    connect(&checker, &updates::lazyUpdateChecker::errorOccurred, this, delivered);

    // The second round shows that a checker can be used again once its first check has ended.
    for (int check = 1; check <= 2; ++check) {
        QVERIFY(checker.checkForUpdates());
        QVERIFY(checker.isChecking());
        QVERIFY(!checker.checkForUpdates());
        // The sum ends the wait on either signal, so an unexpected one fails at the counts below
        // instead of running into the timeout.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size() + failures.size(), check, 10000);
        QVERIFY(!checker.isChecking());
        QVERIFY(runningWhileDelivered);
        // Refused calls must send nothing: by the end of round two, six calls were made, four of
        // them refused, and the server has seen two requests.
        QCOMPARE(server.requests.size(), check);
        QVERIFY(server.requests.last().endsWith("/check_version.php?id=1&check_version=1"));
    }
    // Lets the event loop run a little longer, so that a surplus late signal would show in the
    // counts.
    QTest::qWait(50);
    QCOMPARE(answers.size(), answered.isNull() ? 0 : 2);
    QCOMPARE(failures.size(), failed.isNull() ? 0 : 2);
    // Picks the spy of the expected signal. For the 404 row answered is null, so failures is read
    // and both of its entries must hold true.
    const QSignalSpy &spy = answered.isNull() ? failures : answers;
    const bool value = (answered.isNull() ? failed : answered).toBool();
    QCOMPARE(spy.at(0).at(0).toBool(), value);
    QCOMPARE(spy.at(1).at(0).toBool(), value);
}

void lazyCheckerTest::unloadableModuleFailsEachCheck_data() {
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::newRow("no module file") << QByteArray();
    QTest::newRow("not a library") << QByteArray("#!/bin/sh\nexit 0\n");
}

void lazyCheckerTest::unloadableModuleFailsEachCheck() {
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(moduleName());
    // A null content leaves the path without a file. The inner scope closes the file, so its bytes
    // are on disk before the module is loaded.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    updates::lazyUpdateChecker::setModuleFile(path);
    server.requests.clear();

    updates::lazyUpdateChecker checker(running);
    QSignalSpy answers(&checker, &updates::lazyUpdateChecker::updatesChecked);
    QSignalSpy failures(&checker, &updates::lazyUpdateChecker::errorOccurred);
    for (int check = 1; check <= 2; ++check) {
        // The failure comes from the event loop, as a check's answer would.
        QVERIFY(checker.checkForUpdates());
        QVERIFY(checker.isChecking());
        QVERIFY(!checker.checkForUpdates());
        // Still the old count right after the call: a failure emitted from within checkForUpdates
        // would already have raised it.
        QCOMPARE(failures.size(), check - 1);
        QTRY_COMPARE(failures.size(), check);
        QCOMPARE(failures.last().at(0).toBool(), false);
        QVERIFY(!checker.isChecking());
    }
    QCOMPARE(answers.size(), 0);
    QVERIFY(server.requests.isEmpty());
}

void lazyCheckerTest::moduleWithinOthersReachIsNeverLoaded_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("otherOwner"); // the file belongs to the unprivileged user
    QTest::addColumn<bool>("loaded");
    QTest::newRow("the user's own folder and file") << 0755 << 0644 << false << true;
    QTest::newRow("a folder anyone can write") << 0777 << 0644 << false << false;
    QTest::newRow("a folder the group can write") << 0775 << 0644 << false << false;
    // The sticky bit makes the difference from 0777: in such a folder others can add files but
    // cannot rename or delete the user's module, so it may be loaded.
    QTest::newRow("a sticky folder anyone can write") << 01777 << 0644 << false << true;
    QTest::newRow("a file anyone can write") << 0755 << 0666 << false << false;
    QTest::newRow("another user's file") << 0755 << 0644 << true << false;
}

// A module is loaded only when it and every folder above it are beyond other users' reach;
// otherwise the check fails as without a module, and the module's code never runs.
void lazyCheckerTest::moduleWithinOthersReachIsNeverLoaded() {
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, loaded);
    // Giving a file to another user takes privileges that an ordinary account lacks.
    if (otherOwner && ::geteuid() != 0) {
        QSKIP("another user's file needs root to make: not root");
    }
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // A folder of its own takes the loosened mode, while the temporary folder above it keeps its
    // private one.
    const QString folder = root.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString module = folder + QLatin1Char('/') + moduleName();
    QVERIFY(QFile::copy(QStringLiteral(TARNIVOX_PLANTED_MODULE), module));
    // Set explicitly after the copy, because a copy takes over its source's permissions and mkdir
    // is subject to the umask. chmod is not.
    QCOMPARE(::chmod(QFile::encodeName(module).constData(), mode_t(fileMode)), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
    if (otherOwner) {
        QCOMPARE(::chown(QFile::encodeName(module).constData(), 65534, 65534), 0);
    }
    const QString marker = root.filePath(QStringLiteral("marker"));
    // Must be set before the check starts, since the planted module is loaded during it and its
    // running is judged by whether this file exists.
    qputenv("TARNIVOX_PLANTED_MARKER", QFile::encodeName(marker));
    updates::lazyUpdateChecker::setModuleFile(module);

    updates::lazyUpdateChecker checker(running);
    QSignalSpy failures(&checker, &updates::lazyUpdateChecker::errorOccurred);
    QVERIFY(checker.checkForUpdates());
    QTRY_COMPARE(failures.size(), 1);
    // Expected in every row, even where the planted module is loaded, so the failure alone proves
    // nothing. The marker is what separates the rows.
    QCOMPARE(failures.last().at(0).toBool(), false);
    QCOMPARE(QFile::exists(marker), loaded);
    qunsetenv("TARNIVOX_PLANTED_MARKER");
}

// A program copied where others can write finds no module of theirs in the library folder
// beside it: the one beside the program is taken instead.
void lazyCheckerTest::plantedInstalledModuleIsPassedOver() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(QStringLiteral("usr/bin"));
    QVERIFY(QDir().mkpath(program));
    const QString installed = QDir::cleanPath(
        program + QStringLiteral("/" TARNIVOX_UPDATE_MODULE_DIR_FROM_PROGRAM "/") + moduleName());
    QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
    QVERIFY(QFile::copy(QStringLiteral(TARNIVOX_PLANTED_MODULE), installed));
    const QString beside = program + QLatin1Char('/') + moduleName();
    QVERIFY(QFile::copy(QStringLiteral(TARNIVOX_UPDATE_MODULE), beside));
    // Settles first that the installed module wins while its folder is private, so the changed
    // answer below can only come from the chmod.
    QCOMPARE(updates::lazyUpdateChecker::moduleFileFor(program), installed);
    // Only the folder's mode changes, without the sticky bit. The module file itself stays as it
    // was.
    QCOMPARE(::chmod(QFile::encodeName(QFileInfo(installed).path()).constData(), 0777), 0);
    QCOMPARE(updates::lazyUpdateChecker::moduleFileFor(program), beside);
}

// Provides an application object without a display. The tests need its event loop, since checks
// report through it.
QTEST_GUILESS_MAIN(lazyCheckerTest)
#include "lazychecker_test.moc"
