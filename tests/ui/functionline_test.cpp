// Functions defined in one line of the real window, offscreen, typed with real keys: the line
// shows the definition, the history keeps it, "ans" stays, the function calculates and is
// saved over ARG0, ARG1, ... at close; a call leaves no argument variable behind; a definition
// that cannot be made says why and selects what it points at.
#include "tests/support/enginetables.h"
#include "tests/support/qtsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::readFile;
using testsupport::writeFile;

const QByteArray noAutoCheck = "[main]\nautoCheckForUpdates=false\n\n";

} // namespace

class tst_FunctionLine : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void definedInOneLine();
    void definitionErrors_data();
    void definitionErrors();

private:
    void start() { windowFixture::start(QStringLiteral(TARNIVOX_RUN_DIR)); }
    // Empties the line, types text key by key and presses Return.
    void enter(const QString &text);

    QPushButton *errorLine() const { return child<QPushButton>("errorMessage"); }
};

void tst_FunctionLine::init() {
    enterTemporaryFolder();
    // The engine's tables outlive each case's window.
    testsupport::clearEngineTables();
    // A portable start: both files in the start folder.
    writeFile(directory->filePath("settings.ini"), noAutoCheck);
    start();
}

void tst_FunctionLine::cleanup() {
    leaveTemporaryFolder();
}

void tst_FunctionLine::enter(const QString &text) {
    QTest::keyClick(input(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input(), Qt::Key_Backspace);
    QTest::keyClicks(input(), text);
    QTest::keyClick(input(), Qt::Key_Return);
}

void tst_FunctionLine::definedInOneLine() {
    enter("2+3");
    QCOMPARE(input()->text(), QString("5"));
    enter("area(w, h) = w*h");
    QCOMPARE(input()->text(), QString("area(w, h) = w*h"));
    QCOMPARE(errorLine()->text(), QString());
    enter("ans");
    QCOMPARE(input()->text(), QString("5"));
    enter("area(3, 4)");
    QCOMPARE(input()->text(), QString("12"));
    // The call left no argument variable behind.
    enter("ARG0");
    QCOMPARE(errorLine()->text(), QString("Unknown variable: ARG0"));

    // The definition is in the history, between the calculations.
    QStringList recalled;
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(input(), Qt::Key_Up);
        recalled << input()->text();
    }
    QVERIFY2(recalled.contains("area(w, h) = w*h"), qPrintable(recalled.join(" | ")));
    QVERIFY(recalled.indexOf("area(w, h) = w*h") > recalled.indexOf("area(3, 4)"));

    // Saved at close with the argument names of the state file, and known after a restart.
    restart();
    const QByteArray stored = readFile(directory->filePath("calcsettings"));
    QVERIFY(stored.contains(QByteArray("farea\0ARG0*ARG1\0", 16)));
    QVERIFY(!stored.contains("vARG0"));
    enter("area(2, 2.5)");
    QCOMPARE(input()->text(), QString("5"));

    // A definition replaces the function of that name.
    enter("area(w, h) = w*h/2");
    enter("area(3, 4)");
    QCOMPARE(input()->text(), QString("6"));
}

void tst_FunctionLine::definitionErrors_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("selected");
    QTest::newRow("parameter given twice") << "f(x, y, x) = x*y"
                                           << "The parameter x is given twice, at position 9"
                                           << "x";
    QTest::newRow("parameter that is no name")
        << "f(1) = 2"
        << "A parameter must be a name, not '1', at position 3"
        << "1";
    QTest::newRow("parameter named ARG and digits")
        << "f(ARG0) = ARG0*2"
        << "The name ARG0 is kept for the arguments of a call (ARG followed by digits), at "
           "position 3"
        << "ARG0";
    QTest::newRow("empty body") << "f(x) ="
                                << "The function f has no body after '='"
                                << "";
    QTest::newRow("body not well formed")
        << "f(x) = x +"
        << "The body of the function f is not well formed: Unexpected token: '+', at position 10"
        << "+";
}

void tst_FunctionLine::definitionErrors() {
    QFETCH(QString, line);
    QFETCH(QString, sentence);
    QFETCH(QString, selected);
    enter(line);
    QCOMPARE(errorLine()->text(), sentence);
    QCOMPARE(input()->text(), line);
    QCOMPARE(input()->selectedText(), selected);
    // Nothing was defined.
    enter("f(1)");
    QCOMPARE(errorLine()->text(), QString("Unknown function: f"));
}

QTEST_MAIN(tst_FunctionLine)
#include "functionline_test.moc"
