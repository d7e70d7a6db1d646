#include "service/changewatch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#include <sys/stat.h>

namespace {

// Long enough for a notice to come on a busy machine; a notice that must not come is waited
// for this long too.
const int noticeWait = 2000;
const int silenceWait = 300;

bool write(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// Replaces path as a save does: a new file renamed over it.
bool replace(const QString &path, const QByteArray &content) {
    return write(path + QStringLiteral(".new"), content) &&
           std::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                       QFile::encodeName(path).constData()) == 0;
}

} // namespace

using change = std::function<bool(const QString &folder)>;
Q_DECLARE_METATYPE(change)

// The watch of the state file and its folder: what it notices, and how a path whose file was
// replaced is watched again.
class tst_changeWatch : public QObject {
    Q_OBJECT

private slots:
    void notices_data();
    void notices();
    void replacedFileIsWatchedAgainByItsPath();
    void pathOfNothingIsNotWatched();
};

void tst_changeWatch::notices_data() {
    QTest::addColumn<bool>("watchFolder");
    QTest::addColumn<bool>("watchFile");
    QTest::addColumn<change>("made");
    QTest::addColumn<bool>("noticed");
    const auto file = [](const QString &folder) { return folder + QStringLiteral("/state"); };
    QTest::newRow("folder: a file made") << true << false << change([](const QString &folder) {
        return write(folder + QStringLiteral("/other"), "1");
    }) << true;
    QTest::newRow("folder: a file removed")
        << true << false
        << change([file](const QString &folder) { return QFile::remove(file(folder)); }) << true;
    QTest::newRow("folder: a file renamed over")
        << true << false
        << change([file](const QString &folder) { return replace(file(folder), "2"); }) << true;
    QTest::newRow("file: written in place")
        << false << true
        << change([file](const QString &folder) { return write(file(folder), "edited"); }) << true;
    QTest::newRow("file: its mode changed") << false << true << change([file](const QString &f) {
        return ::chmod(QFile::encodeName(file(f)).constData(), 0600) == 0;
    }) << true;
    QTest::newRow("file: replaced by rename")
        << false << true
        << change([file](const QString &folder) { return replace(file(folder), "2"); }) << true;
    QTest::newRow("file: another file written beside it")
        << false << true << change([](const QString &folder) {
               return write(folder + QStringLiteral("/other"), "1");
           })
        << false;
    QTest::newRow("folder: a file in it written in place")
        << true << false
        << change([file](const QString &folder) { return write(file(folder), "edited"); }) << false;
}

void tst_changeWatch::notices() {
    QFETCH(bool, watchFolder);
    QFETCH(bool, watchFile);
    QFETCH(change, made);
    QFETCH(bool, noticed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("state"));
    QVERIFY(write(file, "1"));
    changeWatch watch;
    if (watchFolder) {
        watch.watch(folder.path(), true);
    }
    if (watchFile) {
        watch.watch(file, false);
    }
    QSignalSpy changed(&watch, &changeWatch::changed);
    QVERIFY(made(folder.path()));
    if (noticed) {
        QVERIFY(changed.wait(noticeWait));
    } else {
        QVERIFY(!changed.wait(silenceWait));
    }
}

// A save by rename leaves the path naming a new file: the watch of the old one ends, and the
// path watched again follows the new file's own changes.
void tst_changeWatch::replacedFileIsWatchedAgainByItsPath() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("state"));
    QVERIFY(write(file, "1"));
    changeWatch watch;
    watch.watch(file, false);
    QVERIFY(watch.watches(file));
    QSignalSpy changed(&watch, &changeWatch::changed);
    QVERIFY(replace(file, "2"));
    QVERIFY(changed.wait(noticeWait));
    QTRY_VERIFY_WITH_TIMEOUT(!watch.watches(file), noticeWait);

    watch.watch(file, false);
    QVERIFY(watch.watches(file));
    changed.clear();
    QVERIFY(write(file, "3"));
    QVERIFY(changed.wait(noticeWait));
    QVERIFY(watch.watches(file));
}

void tst_changeWatch::pathOfNothingIsNotWatched() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing"));
    changeWatch watch;
    watch.watch(missing, true);
    watch.watch(missing, false);
    QVERIFY(!watch.watches(missing));
    // A file is no folder.
    const QString file = folder.filePath(QStringLiteral("state"));
    QVERIFY(write(file, "1"));
    watch.watch(file, true);
    QVERIFY(!watch.watches(file));
}

QTEST_GUILESS_MAIN(tst_changeWatch)
#include "changewatch_test.moc"
