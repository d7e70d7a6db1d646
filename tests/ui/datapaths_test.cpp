// Where the window program looks for its catalogues and manual, on real folder layouts in a
// temporary directory.
#include "ui/datapaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each data row describes a folder tree, which the test builds under a fresh temporary root before
// asking dataDirectoryFor about a program folder inside it. The rows expect share/tarnivox beside
// the program's folder when that is a directory, and otherwise the program's folder itself.
class tst_DataPaths : public QObject {
    Q_OBJECT

private slots:
    void dataFolderOfALayout_data();
    void dataFolderOfALayout();
};

void tst_DataPaths::dataFolderOfALayout_data() {
    QTest::addColumn<QStringList>("folders"); // made below the temporary directory
    QTest::addColumn<QString>("file");        // made as a plain file, when not empty
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("expected");

    QTest::newRow("installed under a prefix")
        << QStringList{"usr/bin", "usr/share/tarnivox/help"} << ""
        << "usr/bin"
        << "usr/share/tarnivox";
    QTest::newRow("staged prefix with blanks")
        << QStringList{"stage dir/opt/t v/bin", "stage dir/opt/t v/share/tarnivox"} << ""
        << "stage dir/opt/t v/bin"
        << "stage dir/opt/t v/share/tarnivox";
    // The trailing slash must not count as a further level: the parent of p/bin/ is still p, which
    // gives p/share/tarnivox.
    QTest::newRow("program folder given with a trailing slash")
        << QStringList{"p/bin", "p/share/tarnivox"} << ""
        << "p/bin/"
        << "p/share/tarnivox";
    QTest::newRow("build run folder") << QStringList{"build/run/help"} << ""
                                      << "build/run"
                                      << "build/run";
    QTest::newRow("share without tarnivox") << QStringList{"p/bin", "p/share/other"} << ""
                                            << "p/bin"
                                            << "p/bin";
    // A plain file of the right name must not be taken for the data folder. The row lists p/share
    // because opening a file for writing creates no missing folders.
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
    for (const QString &folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));
    if (!file.isEmpty()) {
        QFile plain(root.filePath(file));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }

    // The paths are compared as text, so an answer reaching the right folder through ".." would
    // fail.
    QCOMPARE(dataDirectoryFor(root.path() + "/" + programDir), root.path() + "/" + expected);
}

QTEST_GUILESS_MAIN(tst_DataPaths)
#include "datapaths_test.moc"
