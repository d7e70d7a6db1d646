// Where the window program looks for its catalogues and manual, and where it keeps the user's
// files, on real folder layouts in a temporary directory.
#include "desktop/datapaths.h"
#include "desktop/filelocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Builds small folder trees in a temporary directory, asks dataDirectoryFor or
// fileLocations::forStartFolder about them, and compares the answers with the expected paths.
// Three tests take their rows from a _data slot of the same name; the fourth has its cases inline.
// HOME and the XDG variables belong to the whole process, so what one test leaves in them is there
// for the next, and a test that checks exact user paths has to set or unset them before it calls
// forStartFolder.
class tst_DataPaths : public QObject {
    Q_OBJECT

private slots:
    // QtTest finds a test's rows by name: the slot with the _data suffix runs before its test and
    // is not a test itself, so the two must be renamed together.
    void dataFolderOfALayout_data();
    void dataFolderOfALayout();
    void userFilesOfAStartFolder_data();
    void userFilesOfAStartFolder();
    void portableOnlyWithOwnFilesInAClosedFolder_data();
    void portableOnlyWithOwnFilesInAClosedFolder();
    void relativeXdgFoldersAndAMissingHomeAreNotUsed();
};

void tst_DataPaths::dataFolderOfALayout_data() {
    QTest::addColumn<QStringList>("folders"); // made below the temporary directory
    QTest::addColumn<QString>("file");        // made as a plain file, when not empty
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("expected");

    // The answer is the share/tarnivox folder next to the program folder: usr/bin leads to
    // usr/share/tarnivox, not to the help folder inside it.
    QTest::newRow("installed under a prefix")
        << QStringList{"usr/bin", "usr/share/tarnivox/help"} << ""
        << "usr/bin"
        << "usr/share/tarnivox";
    QTest::newRow("staged prefix with blanks")
        << QStringList{"stage dir/opt/t v/bin", "stage dir/opt/t v/share/tarnivox"} << ""
        << "stage dir/opt/t v/bin"
        << "stage dir/opt/t v/share/tarnivox";
    QTest::newRow("program folder given with a trailing slash")
        << QStringList{"p/bin", "p/share/tarnivox"} << ""
        << "p/bin/"
        << "p/share/tarnivox";
    // There is no build/share here, so the program folder itself is the answer.
    QTest::newRow("build run folder") << QStringList{"build/run/help"} << ""
                                      << "build/run"
                                      << "build/run";
    QTest::newRow("share without tarnivox") << QStringList{"p/bin", "p/share/other"} << ""
                                            << "p/bin"
                                            << "p/bin";
    // p/share has to be listed because opening a file for writing makes no folders. The name
    // p/share/tarnivox then exists but is no folder, so the answer falls back to p/bin.
    QTest::newRow("share/tarnivox is a file")
        << QStringList{"p/bin", "p/share"} << "p/share/tarnivox"
        << "p/bin"
        << "p/bin";
}

void tst_DataPaths::dataFolderOfALayout() {
    QFETCH(QStringList, folders);
    QFETCH(QString, file);
    QFETCH(QString, programDir);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &folder : folders) {
        QVERIFY(QDir(root.path()).mkpath(folder));
    }
    if (!file.isEmpty()) {
        // Opening for writing is enough to make the empty file, and the destructor closes it at
        // the end of the block.
        QFile plain(root.filePath(file));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }

    // The paths are compared as text, so an answer that kept a doubled slash or a ".." would fail
    // even if it named the right folder.
    QCOMPARE(dataDirectoryFor(root.path() + "/" + programDir), root.path() + "/" + expected);
}

void tst_DataPaths::userFilesOfAStartFolder_data() {
    QTest::addColumn<QString>("present"); // made in the start folder, when not empty
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<bool>("xdgSet"); // XDG_CONFIG_HOME and XDG_DATA_HOME, or HOME alone
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("state");
    QTest::newRow("empty folder, XDG folders set")
        << "" << false << true << "xdg config/tarnivox/settings.ini"
        << "xdg data/tarnivox/calcsettings";
    QTest::newRow("empty folder, home only")
        << "" << false << false << "home/.config/tarnivox/settings.ini"
        << "home/.local/share/tarnivox/calcsettings";
    QTest::newRow("settings.ini in the folder")
        << "settings.ini" << false << true << "start/settings.ini"
        << "start/calcsettings";
    // Either file alone moves both into the start folder: only calcsettings exists, yet
    // settings.ini is expected beside it.
    QTest::newRow("calcsettings in the folder")
        << "calcsettings" << false << false << "start/settings.ini"
        << "start/calcsettings";
    // Only the name counts here, as a folder called settings.ini has the same effect as a file.
    QTest::newRow("a folder called settings.ini")
        << "settings.ini" << true << true << "start/settings.ini"
        << "start/calcsettings";
    QTest::newRow("another file only")
        << "settings.ini.bak" << false << true << "xdg config/tarnivox/settings.ini"
        << "xdg data/tarnivox/calcsettings";
}

void tst_DataPaths::userFilesOfAStartFolder() {
    QFETCH(QString, present);
    QFETCH(bool, asFolder);
    QFETCH(bool, xdgSet);
    QFETCH(QString, settings);
    QFETCH(QString, state);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir start(root.filePath("start"));
    QVERIFY(start.mkpath("."));
    if (asFolder) {
        QVERIFY(start.mkdir(present));
    } else if (!present.isEmpty()) {
        QFile plain(start.filePath(present));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    // HOME is put back right after the one call that needs it, before the comparisons, because a
    // failing QCOMPARE returns from the function at once.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(root.filePath("home")));
    if (xdgSet) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("xdg config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("xdg data")));
    } else {
        // Unset explicitly, since an earlier row or the caller's environment may have set them and
        // they would then win over HOME.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    const fileLocations files = fileLocations::forStartFolder(start.path());
    qputenv("HOME", oldHome);
    QCOMPARE(files.settingsFile(), root.filePath(settings));
    QCOMPARE(files.stateFile(), root.filePath(state));
    // Portable is read off the expected path: "start/settings.ini" means true,
    // "home/.config/tarnivox/settings.ini" means false.
    QCOMPARE(files.portable(), settings.startsWith("start/"));
    QCOMPARE(files.settingsFolder(), QFileInfo(root.filePath(settings)).path());
    // Deciding makes nothing.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"start"});
}

void tst_DataPaths::portableOnlyWithOwnFilesInAClosedFolder_data() {
    // The modes are octal as for chmod; the leading 1 in 01777 is the sticky bit.
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("otherOwner"); // settings.ini belongs to the unprivileged user
    QTest::addColumn<bool>("portable");
    QTest::newRow("the user's folder and file") << 0755 << false << true;
    QTest::newRow("a folder the group can write") << 0775 << false << false;
    QTest::newRow("a shared folder anyone can write") << 0777 << false << false;
    // The sticky bit keeps others from replacing the user's file but not from adding files of
    // their own, such as a calcsettings, and the folder is expected to be refused.
    QTest::newRow("a sticky shared folder, the user's file") << 01777 << false << false;
    QTest::newRow("a sticky shared folder, another user's file") << 01777 << true << false;
    QTest::newRow("the user's folder, another user's file") << 0755 << true << false;
}

// A settings.ini that another user could have put or changed never makes the program portable:
// their settings are not read and the user's variables are not written beside them.
void tst_DataPaths::portableOnlyWithOwnFilesInAClosedFolder() {
    QFETCH(int, folderMode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, portable);
    // Only root may give a file away, so for other users the rows with another owner are skipped
    // while the rest still run.
    if (otherOwner && ::geteuid() != 0) {
        QSKIP("another user's file needs root to make: not root");
    }
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir start(root.filePath("start"));
    QVERIFY(start.mkpath("."));
    QFile planted(start.filePath("settings.ini"));
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.close();
    if (otherOwner) {
        QCOMPARE(::chown(QFile::encodeName(planted.fileName()).constData(), 65534, 65534), 0);
    }
    // The mode is set by chmod because the umask limits what mkpath gives: with 022 a new folder
    // would be 0755, and the 0775 and 0777 rows would test nothing new.
    QCOMPARE(::chmod(QFile::encodeName(start.path()).constData(), mode_t(folderMode)), 0);
    const fileLocations files = fileLocations::forStartFolder(start.path());
    QCOMPARE(files.portable(), portable);
    // Only the start folder prefix is checked, so it does not matter what HOME and the XDG
    // variables hold here. The added slash keeps a sibling such as "start2" from matching.
    QCOMPARE(files.settingsFile().startsWith(start.path() + "/"), portable);
    QCOMPARE(files.stateFile().startsWith(start.path() + "/"), portable);
}

// Relative XDG values are ignored; without HOME the home folder is the user database's.
void tst_DataPaths::relativeXdgFoldersAndAMissingHomeAreNotUsed() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(root.filePath("home")));
    qputenv("XDG_CONFIG_HOME", "cfgrel");
    qputenv("XDG_DATA_HOME", "datarel");
    // The temporary directory itself is the start folder, and it is empty, so the paths come from
    // the environment and not from a portable layout.
    fileLocations files = fileLocations::forStartFolder(root.path());
    QCOMPARE(files.settingsFile(), root.filePath("home/.config/tarnivox/settings.ini"));
    QCOMPARE(files.stateFile(), root.filePath("home/.local/share/tarnivox/calcsettings"));

    const QString databaseHome = QFile::decodeName(::getpwuid(::getuid())->pw_dir);
    // A null array stands for HOME unset, the other for HOME set to a relative path. The relative
    // XDG values stay set in both rounds, so neither source is usable and the user database has to
    // answer.
    for (const QByteArray &home : {QByteArray(), QByteArray("relative/home")}) {
        if (home.isNull()) {
            qunsetenv("HOME");
        } else {
            qputenv("HOME", home);
        }
        files = fileLocations::forStartFolder(root.path());
        // cleanPath matters when the database gives "/" as the home:
        // "//.config/tarnivox/settings.ini" becomes "/.config/tarnivox/settings.ini".
        QCOMPARE(files.settingsFile(),
                 QDir::cleanPath(databaseHome + "/.config/tarnivox/settings.ini"));
        QCOMPARE(files.stateFile(),
                 QDir::cleanPath(databaseHome + "/.local/share/tarnivox/calcsettings"));
    }
    qputenv("HOME", oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
}

// No window or display is needed, as only a QCoreApplication is made.
QTEST_GUILESS_MAIN(tst_DataPaths)
#include "datapaths_test.moc"
