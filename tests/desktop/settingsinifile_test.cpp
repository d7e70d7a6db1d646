// The distribution's defaults against the user's settings file, on real files in a temporary
// folder: which defaults files are trusted, what they may supply, and the time a save takes
// with many of them.

#include "desktop/settingsinifile.h"

#include "zini/section.h"
#include "zini/value.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class tst_SettingsIniFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsTrustedOnlyAsSuch_data();
    void defaultsTrustedOnlyAsSuch();
    void defaultsGiveNoHistory();
    void saveWithManyDefaultsIsQuick();
    void storedHeightIsBounded_data();
    void storedHeightIsBounded();
    void backupNeverThroughALinkNorWider_data();
    void backupNeverThroughALinkNorWider();
    void rowsAndHistoryAreTheStartsWhenReadLater_data();
    void rowsAndHistoryAreTheStartsWhenReadLater();

private:
    QString pathOf(const QString &name) const { return folder->filePath(name); }
    void writeFile(const QString &name, const QByteArray &content) {
        QVERIFY(QDir().mkpath(QFileInfo(pathOf(name)).absolutePath()));
        QFile file(pathOf(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }
    QByteArray readFile(const QString &name) const {
        QFile file(pathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> folder;
};

void tst_SettingsIniFile::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    QCOMPARE(::chmod(QFile::encodeName(folder->path()).constData(), 0755), 0);
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(pathOf("system")));
}

void tst_SettingsIniFile::cleanup() {
    qunsetenv("XDG_CONFIG_DIRS");
    folder.reset();
}

void tst_SettingsIniFile::defaultsTrustedOnlyAsSuch_data() {
    QTest::addColumn<QString>("setUp"); // what is done to the defaults file before the start
    QTest::addColumn<bool>("trusted");
    QTest::newRow("owned by root, writable by root only") << "" << true;
    QTest::newRow("owned by another user") << "chown file" << false;
    QTest::newRow("writable by its group") << "chmod file 664" << false;
    QTest::newRow("writable by anyone") << "chmod file 666" << false;
    QTest::newRow("in a folder anyone may write to") << "chmod folder 777" << false;
    QTest::newRow("in a folder of another user") << "chown folder" << false;
}

// A defaults file that another user owns or may write to, directly or through its folder,
// supplies nothing: the user's start is as without it.
void tst_SettingsIniFile::defaultsTrustedOnlyAsSuch() {
    QFETCH(QString, setUp);
    QFETCH(bool, trusted);
    writeFile("system/tarnivox/settings.ini", "[calculator]\noutputType=hex\n");
    const QByteArray file = QFile::encodeName(pathOf("system/tarnivox/settings.ini"));
    const QByteArray folderName = QFile::encodeName(pathOf("system/tarnivox"));
    QCOMPARE(::chmod(file.constData(), 0644), 0);
    if (setUp == "chown file" || setUp == "chown folder") {
        const QByteArray &what = setUp == "chown file" ? file : folderName;
        if (::chown(what.constData(), 65534, 65534) != 0) {
            QSKIP("cannot give a file to user 65534 here (needs root)");
        }
    } else if (setUp.startsWith("chmod")) {
        const QStringList words = setUp.split(' ');
        const QByteArray &what = words.at(1) == "file" ? file : folderName;
        QCOMPARE(::chmod(what.constData(), mode_t(words.at(2).toUInt(nullptr, 8))), 0);
    }
    QCOMPARE(settingsIniFile::distributionDefaultFiles().size(), trusted ? 1 : 0);
    settingsIniFile settings(pathOf("user/settings.ini"));
    settings.load();
    QCOMPARE(settings.outputTypeIs(outputHexadecimal), trusted);
}

// A defaults file's [history] never reaches the history: Up shows the user's own entries only,
// and a save keeps them whole.
void tst_SettingsIniFile::defaultsGiveNoHistory() {
    writeFile("system/tarnivox/settings.ini",
              "[calculator]\nangleType=deg\n[history]\nhistory_size=3\nhistory0=planted0\n"
              "history1=planted1\nhistory2=planted2\n");
    writeFile("user/settings.ini", "[history]\nhistory_size=1\nhistory0=mine\n");
    settingsIniFile settings(pathOf("user/settings.ini"));
    settings.load();
    QCOMPARE(settings.storedAngleType(), angleDegrees);
    QStringList names;
    for (const zini::value &value : settings.history()) {
        names << QString::fromStdString(value.getName() + "=" + value.toString());
    }
    QCOMPARE(names, (QStringList{"history_size=1", "history0=mine"}));
    QVERIFY(settings.save());
    QVERIFY(!readFile("user/settings.ini").contains("planted"));
    QVERIFY(readFile("user/settings.ini").contains("history0=mine"));
}

// Saving with 20,000 keys of defaults, each still holding its default (and so left out), takes
// time linear in the keys: well under a second where it took about 20 s.
void tst_SettingsIniFile::saveWithManyDefaultsIsQuick() {
    QByteArray defaults = "[extra]\n";
    for (int i = 0; i < 20000; ++i) {
        defaults += "key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    }
    writeFile("system/tarnivox/settings.ini", defaults);
    settingsIniFile settings(pathOf("user/settings.ini"));
    settings.load();
    settings.setAngleType(angleDegrees);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(settings.save());
    const qint64 took = clock.elapsed();
    QVERIFY2(took < 3000, qPrintable(QString("%1 ms").arg(took)));
    QVERIFY(!readFile("user/settings.ini").contains("key1"));
    QVERIFY(readFile("user/settings.ini").contains("angleType=deg"));
}

void tst_SettingsIniFile::storedHeightIsBounded_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("height");
    QTest::newRow("an ordinary height") << QByteArray("300") << 300;
    QTest::newRow("taller than any screen") << QByteArray("2147483647") << 16384;
    QTest::newRow("negative") << QByteArray("-5") << 0;
    QTest::newRow("no number") << QByteArray("tall") << 0;
}

// A stored results height is taken as no more than a screen holds.
void tst_SettingsIniFile::storedHeightIsBounded() {
    QFETCH(QByteArray, stored);
    QFETCH(int, height);
    writeFile("user/settings.ini", "[window]\nresultsHeight=" + stored + "\n");
    settingsIniFile settings(pathOf("user/settings.ini"));
    settings.load();
    QCOMPARE(settings.resultsHeight(), height);
}

void tst_SettingsIniFile::backupNeverThroughALinkNorWider_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("plantedLink");
    QTest::newRow("a private file") << 0600 << false;
    QTest::newRow("a file readable by all") << 0644 << false;
    QTest::newRow("a link planted at the copy's name") << 0600 << true;
}

// The copy of a settings file that could not be read gets no wider permissions than the file,
// and is never written through a link: such a link stops the save instead.
void tst_SettingsIniFile::backupNeverThroughALinkNorWider() {
    QFETCH(int, mode);
    QFETCH(bool, plantedLink);
    const QByteArray damaged("[main\nlanguage=nl\n");
    writeFile("user/settings.ini", damaged);
    const QByteArray file = QFile::encodeName(pathOf("user/settings.ini"));
    QCOMPARE(::chmod(file.constData(), mode_t(mode)), 0);
    writeFile("victim", "precious");
    if (plantedLink) {
        QCOMPARE(::symlink("../victim", (file + ".bak").constData()), 0);
    }
    settingsIniFile settings(pathOf("user/settings.ini"));
    bool threw = false;
    try {
        settings.load();
    } catch (...) {
        threw = true;
    }
    QVERIFY(threw);
    const mode_t savedMask = ::umask(0);
    const bool saved = settings.save();
    ::umask(savedMask);
    QCOMPARE(readFile("victim"), QByteArray("precious"));
    if (plantedLink) {
        QVERIFY(!saved);
        QCOMPARE(readFile("user/settings.ini"), damaged);
        return;
    }
    QVERIFY(saved);
    QCOMPARE(readFile("user/settings.ini.bak"), damaged);
    struct stat status {};
    QCOMPARE(::stat((file + ".bak").constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), mode);
}

// The results list's rows and the history are made from the bytes read at start-up, however
// late they are first asked for: another program's later save of the file is not mixed in, a
// Latin-1 file still reads as Latin-1, and a save writes them back as read, in UTF-8.
void tst_SettingsIniFile::rowsAndHistoryAreTheStartsWhenReadLater_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("entry");
    QTest::newRow("UTF-8") << QByteArray("[history]\nhistory_size=1\nhistory0=\xe2\x88\x9a"
                                         "4\n[results]\nresults_size=1\nexpression0=\xc3\xa9"
                                         "+1\nresult0=2\n")
                           << QStringLiteral("\u00e9+1") << QStringLiteral("\u221a4");
    QTest::newRow("Latin-1 in the rows")
        << QByteArray("[history]\nhistory_size=1\nhistory0=a\n[results]\nresults_size=1\n"
                      "expression0=\xe9+1\nresult0=2\n")
        << QStringLiteral("\u00e9+1") << QStringLiteral("a");
    QTest::newRow("Latin-1 in another section makes every text Latin-1")
        << QByteArray("[main]\nnote=\xe9\n[history]\nhistory_size=1\nhistory0=\xc3\xa9\n"
                      "[results]\nresults_size=1\nexpression0=\xc3\xa9+1\nresult0=2\n")
        << QStringLiteral("\u00c3\u00a9+1") << QStringLiteral("\u00c3\u00a9");
    QTest::newRow("escapes and a comment")
        << QByteArray("[history]\nhistory_size=1\nhistory0=a\\=1 ; note\n[results]\n"
                      "results_size=1\nexpression0=x\\;y\nresult0=2\n")
        << QStringLiteral("x;y") << QStringLiteral("a=1 ");
}

void tst_SettingsIniFile::rowsAndHistoryAreTheStartsWhenReadLater() {
    QFETCH(QByteArray, file);
    QFETCH(QString, expression);
    QFETCH(QString, entry);
    writeFile("user/settings.ini", file);
    settingsIniFile settings(pathOf("user/settings.ini"));
    settings.load();
    QCOMPARE(settings.storedAngleType(), angleRadians);
    // Another program saves other rows and another history meanwhile.
    writeFile("user/settings.ini", "[history]\nhistory_size=1\nhistory0=theirs\n[results]\n"
                                   "results_size=1\nexpression0=theirs\nresult0=0\n");
    const QList<QPair<QString, QString>> rows = settings.results();
    QCOMPARE(rows, (QList<QPair<QString, QString>>{{expression, QStringLiteral("2")}}));
    QCOMPARE(QString::fromStdString(settings.history().get("history0").toString()), entry);
    QVERIFY(settings.save());
    const QByteArray written = readFile("user/settings.ini");
    QVERIFY2(!written.contains("theirs"), written);
    QVERIFY2(written.contains(
                 "\nexpression0=" +
                 expression.toUtf8().replace('\\', "\\\\").replace(';', "\\;").replace('=', "\\=") +
                 "\nresult0=2\n"),
             written);
    QVERIFY2(written.contains("\nhistory0=" + entry.toUtf8().replace('=', "\\=") + "\n"), written);
}

QTEST_GUILESS_MAIN(tst_SettingsIniFile)
#include "settingsinifile_test.moc"
