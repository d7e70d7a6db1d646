// The live result, offscreen, driven by real key events: while the line holds an expression
// that Return would calculate, the muted line beneath it shows the answer and the input line's
// accessible description carries it; asking changes nothing, an error keeps its place first,
// and the switch in the Settings menu is kept in settings.ini.
#include "tests/support/enginetables.h"
#include "tests/support/qtsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::readFile;
using testsupport::writeFile;

const QByteArray noAutoCheck = "[main]\nautoCheckForUpdates=false\n\n";

// A state file with the function twice(x) = 2x, as the program writes it.
const QByteArray twiceFunction("\x01"
                               "ftwice\0ARG0*2\0",
                               15);

} // namespace

class tst_LiveResult : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsWhatReturnWould_data();
    void showsWhatReturnWould();
    void askingChangesNothing();
    void freshResultAndErrorShowNothing();
    void followsTheOutputType();
    void switchIsKeptInSettings();

private:
    void start() { windowFixture::start(QStringLiteral(TARNIVOX_RUN_DIR)); }
    // Empties the line and types text into it, key by key.
    void type(const QString &text);
    // The live result as shown: empty when the label is hidden or the error line covers it.
    QString shown() const;

    QLabel *label() const { return child<QLabel>("liveResult"); }
    QPushButton *errorLine() const { return child<QPushButton>("errorMessage"); }
    QString settingsPath() const { return directory->filePath("settings.ini"); }
};

void tst_LiveResult::init() {
    enterTemporaryFolder();
    // The engine's tables outlive each case's window.
    testsupport::clearEngineTables();
    // A portable start: both files in the start folder.
    writeFile(settingsPath(), noAutoCheck);
    writeFile(directory->filePath("calcsettings"), twiceFunction);
    start();
}

void tst_LiveResult::cleanup() {
    leaveTemporaryFolder();
}

void tst_LiveResult::type(const QString &text) {
    QTest::keyClick(input(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input(), Qt::Key_Backspace);
    QTest::keyClicks(input(), text);
}

QString tst_LiveResult::shown() const {
    if (!label()->isVisible() || !errorLine()->text().isEmpty()) {
        return QString();
    }
    return label()->text();
}

void tst_LiveResult::showsWhatReturnWould_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("live"); // empty: nothing shown
    QTest::newRow("plain sum") << "1+2*3"
                               << "7";
    QTest::newRow("assignment") << "x=5*2"
                                << "x = 10";
    QTest::newRow("own function") << "twice(21)"
                                  << "42";
    QTest::newRow("rand") << "rand()+1"
                          << "";
    QTest::newRow("incomplete") << "(1+2"
                                << "";
    QTest::newRow("trailing operator") << "2*"
                                       << "";
    QTest::newRow("unknown name") << "nothing+1"
                                  << "";
    QTest::newRow("blanks") << "   "
                            << "";
}

void tst_LiveResult::showsWhatReturnWould() {
    QFETCH(QString, typed);
    QFETCH(QString, live);
    type(typed);
    QCOMPARE(shown(), live);
    QCOMPARE(input()->accessibleDescription(), live);
    // No error appears while typing.
    QCOMPARE(errorLine()->text(), QString());
    if (!live.isEmpty()) {
        // Return gives what was shown (an assignment gives its value).
        QTest::keyClick(input(), Qt::Key_Return);
        QCOMPARE(input()->text(), live.section(" = ", -1));
    }
}

// Typing an assignment and a call, key by key, assigns nothing, leaves no argument variable,
// changes no "ans" and adds no history entry or result row.
void tst_LiveResult::askingChangesNothing() {
    type("ans");
    const QString answerBefore = shown();
    type("y=7");
    QCOMPARE(shown(), QString("y = 7"));
    type("twice(4)");
    QCOMPARE(shown(), QString("8"));
    for (const char *name : {"y", "ARG0"}) {
        type(QString::fromLatin1(name));
        QCOMPARE(shown(), QString());
    }
    type("ans");
    QCOMPARE(shown(), answerBefore);
    QVERIFY(!action("actionPrevious_calculation")->isEnabled());
    QVERIFY(!action("actionCopy_result")->isEnabled());

    // Return calculates once: the assignment happens then, and only then.
    type("y=7");
    QTest::keyClick(input(), Qt::Key_Return);
    type("y+ans");
    QCOMPARE(shown(), QString("14"));
}

// A fresh result shows nothing beneath it; an error sentence has the place first, and the live
// result comes back once it has gone.
void tst_LiveResult::freshResultAndErrorShowNothing() {
    type("2+3");
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QString("5"));
    QCOMPARE(shown(), QString());
    QCOMPARE(input()->accessibleDescription(), QString());

    type("1/0");
    QTest::keyClick(input(), Qt::Key_Return);
    QVERIFY(!errorLine()->text().isEmpty());
    QTest::keyClick(input(), Qt::Key_End);
    QTest::keyClick(input(), Qt::Key_Backspace);
    QTest::keyClick(input(), Qt::Key_2);
    QCOMPARE(input()->text(), QString("1/2"));
    QCOMPARE(shown(), QString());
    QCOMPARE(input()->accessibleDescription(), errorLine()->text());

    // A click closes the sentence: the live result and its description follow.
    QTest::mouseClick(errorLine(), Qt::LeftButton);
    QTRY_COMPARE(errorLine()->text(), QString());
    QCOMPARE(shown(), QString("0.5"));
    QTRY_COMPARE(input()->accessibleDescription(), QString("0.5"));
}

// The output type, angle unit and grouping in force apply, and a change of them shows at once.
void tst_LiveResult::followsTheOutputType() {
    type("255");
    QCOMPARE(shown(), QString("255"));
    action("actionHexadecimal")->trigger();
    QCOMPARE(shown(), QString("0xff"));
    action("action_Auto_detect")->trigger();
    type("asin(1)");
    QCOMPARE(shown(), QString("1.5707963267949"));
    action("action_Degrees")->trigger();
    QCOMPARE(shown(), QString("90"));
    type("1234567");
    action("actionGroup_digits")->trigger();
    QCOMPARE(shown(), QString("1") + QChar(0x2009) + "234" + QChar(0x2009) + "567");
}

void tst_LiveResult::switchIsKeptInSettings() {
    QAction *entry = action("actionLive_result");
    QVERIFY(entry->isChecked());
    type("1+1");
    QCOMPARE(shown(), QString("2"));
    entry->trigger();
    QVERIFY(!entry->isChecked());
    QCOMPARE(shown(), QString());
    type("3+3");
    QCOMPARE(shown(), QString());

    restart();
    QVERIFY(readFile(settingsPath()).contains("liveResult=false"));
    QVERIFY(!action("actionLive_result")->isChecked());
    type("3+3");
    QCOMPARE(shown(), QString());
    action("actionLive_result")->trigger();
    QCOMPARE(shown(), QString("6"));
    restart();
    QVERIFY(action("actionLive_result")->isChecked());
}

QTEST_MAIN(tst_LiveResult)
#include "liveresult_test.moc"
