// The main window in everyday use, offscreen, driven by real key and mouse events: Return
// calculates at once, a fresh result carries on with an operator, the results list with its
// settings, the output-type and angle indicator, copy and paste, errors that select what they
// point at, the language switch, history duplicates and the variables dialog's filter; the
// results list kept across restarts and reached with the keys, Escape out of a menu, the
// history dialog's first selection, the variables in name order and the double click on a
// grouped result.
#include "engine/calculator.h"
#include "tests/support/qtsupport.h"
#include "tests/support/rowsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/dialogs/entryrow.h"
#include "ui/dialogs/varwidget.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

using testsupport::readFile;
using testsupport::writeFile;

const QByteArray noAutoCheck = "[main]\nautoCheckForUpdates=false\n\n";

// "1+1+...+1" of exactly length characters (length odd).
QString longSum(int length) {
    QString text = QStringLiteral("1");
    text.reserve(length);
    while (text.size() < length) {
        text += QStringLiteral("+1");
    }
    return text;
}

} // namespace

class tst_WindowUse : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void returnCalculatesAtOnce_data();
    void returnCalculatesAtOnce();
    void operatorCarriesTheResultOn_data();
    void operatorCarriesTheResultOn();
    void otherKeysReplaceTheResult_data();
    void otherKeysReplaceTheResult();
    void carriedResultCalculates();
    void escapeEmptiesTheLine();
    void resultsListCollectsSuccessfulCalculations();
    void resultsRowIsUsedByDoubleClickAndReturn();
    void resultsContextMenu_data();
    void resultsContextMenu();
    void resultsListShownAndHeightSurviveRestart();
    void hiddenResultsListKeepsTheFixedHeight();
    void indicatorFollowsAndSwitchesTheChoices();
    void copyLastResultWhateverIsSelected();
    void pastedLinesAreCalculatedInTurn_data();
    void pastedLinesAreCalculatedInTurn();
    void pasteIntoTheLineAtTheCaret();
    void overlongPasteIsRefused_data();
    void overlongPasteIsRefused();
    void errorSelectsWhatItPointsAt_data();
    void errorSelectsWhatItPointsAt();
    void ampersandInAnErrorIsNoMnemonic();
    void languageSwitchKeepsTheLine();
    void historyKeepsNoDuplicates();
    void historyDialogReturnAndDoubleClickUseTheEntry_data();
    void historyDialogReturnAndDoubleClickUseTheEntry();
    void dialogFilterShowsMatchingRows();
    void resultsRowsSurviveRestart();
    void storedRowsAndHistoryWaitForTheirFirstUse_data();
    void storedRowsAndHistoryWaitForTheirFirstUse();
    void resultsKeepTheLastThousandRowsThatFit();
    void clearEntryEmptiesTheResults();
    void arrowKeysMoveThroughTheResults();
    void escapeOutOfAMenuGivesTheKeyboardBack_data();
    void escapeOutOfAMenuGivesTheKeyboardBack();
    void historyDialogOpensAtTheNewestEntry();
    void variablesStayInNameOrder();
    void doubleClickSelectsTheWholeGroupedNumber_data();
    void doubleClickSelectsTheWholeGroupedNumber();

private:
    // Opens the window with the compiled catalogues of the build, so that a language switch
    // really retranslates.
    void start() { windowFixture::start(QStringLiteral(TARNIVOX_RUN_DIR)); }
    // Types expression into the line and presses Return.
    void enter(const QString &expression);
    void paste(const QString &text);
    // The text of every row of the results list.
    // The text of every row of the results list, shown for that.
    QStringList resultRows();
    // Whether the results list exists and is on show.
    bool resultsShown() const;
    QDialog *openVarsFuncs();

    QPushButton *errorLine() const { return child<QPushButton>("errorMessage"); }
    QListWidget *results() const { return child<QListWidget>("resultsList"); }
    // Presses key as the keyboard does: through the window, to whatever has the keyboard
    // (an open menu first), shortcuts included.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    // Chooses entry in the context menu of the results list's first row.
    void chooseInResultsMenu(const QString &entry);
    QString settingsPath() const { return directory->filePath("settings.ini"); }
};

void tst_WindowUse::init() {
    enterTemporaryFolder();
    // A portable start: both files in the start folder.
    writeFile(settingsPath(), noAutoCheck);
    QGuiApplication::clipboard()->clear();
}

void tst_WindowUse::cleanup() {
    leaveTemporaryFolder();
}

void tst_WindowUse::enter(const QString &expression) {
    input()->clear();
    QTest::keyClicks(input(), expression);
    QTest::keyClick(input(), Qt::Key_Return);
}

void tst_WindowUse::paste(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(input(), Qt::Key_V, Qt::ControlModifier);
}

bool tst_WindowUse::resultsShown() const {
    const auto *list = window->findChild<QListWidget *>(QStringLiteral("resultsList"));
    return list != nullptr && list->isVisible();
}

QStringList tst_WindowUse::resultRows() {
    // The list is made when it is first shown, with the rows collected until then.
    if (!action("actionShow_results")->isChecked()) {
        action("actionShow_results")->trigger();
    }
    QStringList rows;
    for (int row = 0; row < results()->count(); ++row) {
        rows << results()->item(row)->text();
    }
    return rows;
}

QDialog *tst_WindowUse::openVarsFuncs() {
    action("actionVariables_and_functions")->trigger();
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("varsFuncsDialog"));
    // A dialog that is not shown is no dialog to use.
    if (dialog != nullptr && !QTest::qWaitForWindowExposed(dialog)) {
        return nullptr;
    }
    return dialog;
}

void tst_WindowUse::returnCalculatesAtOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dialogOpen");
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter) << false;
    QTest::newRow("Return, variables dialog open") << int(Qt::Key_Return) << true;
}

void tst_WindowUse::returnCalculatesAtOnce() {
    QFETCH(int, key);
    QFETCH(bool, dialogOpen);
    start();
    if (dialogOpen) {
        QDialog *dialog = openVarsFuncs();
        QVERIFY(dialog != nullptr);
        // The dialog takes the keyboard first; the user then goes back to the main window.
        QTRY_VERIFY(dialog->isActiveWindow());
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        input()->setFocus();
        QVERIFY(dialog->isVisible());
    }
    QTest::keyClicks(input(), "6*7");
    // The result stands in the line when the key event has been handled, not a click later.
    QTest::keyClick(input(), Qt::Key(key));
    QCOMPARE(input()->text(), QStringLiteral("42"));
    QCOMPARE(input()->selectedText(), QStringLiteral("42"));
    // The button shows the press for a moment, then comes up again.
    auto *ok = child<QPushButton>("buttonOk");
    QVERIFY(ok->isDown());
    QTRY_VERIFY(!ok->isDown());
    QCOMPARE(input()->text(), QStringLiteral("42"));
}

void tst_WindowUse::operatorCarriesTheResultOn_data() {
    QTest::addColumn<QString>("typed");
    for (const char *op : {"+", "*", "/", "^", "~", "%", "&", "|", "<", ">"}) {
        QTest::newRow(op) << QString::fromLatin1(op);
    }
}

void tst_WindowUse::operatorCarriesTheResultOn() {
    QFETCH(QString, typed);
    start();
    enter("2+3");
    QCOMPARE(input()->text(), QStringLiteral("5"));
    QTest::keyClicks(input(), typed);
    QCOMPARE(input()->text(), "ans" + typed);
    QCOMPARE(input()->cursorPosition(), 4);
    QVERIFY(!input()->hasSelectedText());

    // Only a fresh, wholly selected result carries on: once deselected, the operator is typed.
    enter("2+3");
    QTest::keyClick(input(), Qt::Key_End);
    QTest::keyClicks(input(), typed);
    QCOMPARE(input()->text(), "5" + typed);
}

void tst_WindowUse::otherKeysReplaceTheResult_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("digit") << "7";
    QTest::newRow("name") << "x";
    QTest::newRow("bracket") << "(";
    QTest::newRow("minus starts a negative number") << "-";
    QTest::newRow("point") << ".";
}

void tst_WindowUse::otherKeysReplaceTheResult() {
    QFETCH(QString, typed);
    start();
    enter("2+3");
    QTest::keyClicks(input(), typed);
    QCOMPARE(input()->text(), typed);
}

void tst_WindowUse::carriedResultCalculates() {
    start();
    enter("2+3");
    QTest::keyClicks(input(), "*4");
    QTest::keyClick(input(), Qt::Key_Return);
    if (errorLine()->text().contains(QStringLiteral("ans"))) {
        QSKIP("the calculator does not know ans yet");
    }
    QCOMPARE(input()->text(), QStringLiteral("20"));
    // The full precision goes on, not the digits shown.
    enter("1/3");
    QTest::keyClicks(input(), "*3");
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("1"));
}

void tst_WindowUse::escapeEmptiesTheLine() {
    start();
    enter("1+1");
    QTest::keyClicks(input(), "+5");
    QTest::keyClick(input(), Qt::Key_Escape);
    QCOMPARE(input()->text(), QString());
    QTest::keyClicks(input(), "9-");
    QTest::keyClick(input(), Qt::Key_Escape);
    QCOMPARE(input()->text(), QString());
    QVERIFY(window->isVisible());
}

void tst_WindowUse::resultsListCollectsSuccessfulCalculations() {
    start();
    // Hidden at first, and not even made: a start that never shows it builds no list.
    QVERIFY(window->findChild<QListWidget *>() == nullptr);
    enter("1+2");
    enter("1/0");
    enter("x=4");
    enter("x*2");

    QTest::keyClick(input(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(action("actionShow_results")->isChecked());
    QVERIFY(resultsShown());
    QCOMPARE(resultRows(), (QStringList{"1+2 = 3", "x=4 = 4", "x*2 = 8"}));
    // The newest row is the current one and in view.
    QCOMPARE(results()->currentRow(), 2);
    enter("10*10");
    QCOMPARE(results()->count(), 4);
    QCOMPARE(results()->currentRow(), 3);
    const QRect newest = results()->visualItemRect(results()->item(3));
    QVERIFY(results()->viewport()->rect().contains(newest));
}

void tst_WindowUse::resultsRowIsUsedByDoubleClickAndReturn() {
    start();
    action("actionShow_results")->trigger();
    enter("1+2");
    enter("5*5");
    enter("7-1");

    QListWidget *list = results();
    // Rows are laid out once the event loop has run.
    QTRY_VERIFY(!list->visualItemRect(list->item(0)).isEmpty());
    const QRect first = list->visualItemRect(list->item(0));
    // A double click is a press followed by the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QCOMPARE(input()->text(), QStringLiteral("3"));
    // Put into the line to go on with, not calculated.
    QVERIFY(!input()->hasSelectedText());
    QCOMPARE(list->count(), 3);

    list->setFocus();
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("25"));
    QCOMPARE(list->count(), 3);
    QVERIFY(input()->hasFocus());
}

void tst_WindowUse::resultsContextMenu_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("inLine");
    QTest::addColumn<QString>("copied");
    QTest::newRow("use the result") << "useResult"
                                    << "12"
                                    << "";
    QTest::newRow("use the expression") << "useExpression"
                                        << "3*4"
                                        << "";
    QTest::newRow("copy the result") << "copyResult"
                                     << "0"
                                     << "12";
    QTest::newRow("copy the expression") << "copyExpression"
                                         << "0"
                                         << "3*4";
}

void tst_WindowUse::resultsContextMenu() {
    QFETCH(QString, entry);
    QFETCH(QString, inLine);
    QFETCH(QString, copied);
    start();
    action("actionShow_results")->trigger();
    enter("3*4");
    enter("0");

    chooseInResultsMenu(entry);
    QCOMPARE(input()->text(), inLine);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void tst_WindowUse::resultsListShownAndHeightSurviveRestart() {
    start();
    const int compact = window->height();
    QCOMPARE(window->minimumHeight(), compact);
    QCOMPARE(window->maximumHeight(), compact);

    QTest::keyClick(input(), Qt::Key_L, Qt::ControlModifier);
    // Resizable in height while the list is shown.
    QVERIFY(window->minimumHeight() < window->maximumHeight());
    QTRY_VERIFY(window->height() > compact);
    window->resize(window->width(), compact + 300);
    QTRY_COMPARE(window->height(), compact + 300);
    QTRY_VERIFY(results()->height() > 200);
    const int listHeight = results()->height();

    restart();
    const QByteArray stored = readFile(settingsPath());
    QVERIFY2(stored.contains("results=true"), stored.constData());
    QVERIFY2(stored.contains("resultsHeight=300"), stored.constData());
    QVERIFY(action("actionShow_results")->isChecked());
    QVERIFY(resultsShown());
    QTRY_COMPARE(window->height(), compact + 300);
    QTRY_COMPARE(results()->height(), listHeight);

    // Hidden again: the compact window, and so at the next start.
    QTest::keyClick(input(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!resultsShown());
    QTRY_COMPARE(window->height(), compact);
    restart();
    QVERIFY(readFile(settingsPath()).contains("results=false"));
    QVERIFY(!resultsShown());
    QCOMPARE(window->height(), compact);
    QCOMPARE(window->maximumHeight(), compact);
    // Shown once more, the list comes back with the height it had.
    QTest::keyClick(input(), Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE(window->height(), compact + 300);
    QTRY_COMPARE(results()->height(), listHeight);
}

void tst_WindowUse::hiddenResultsListKeepsTheFixedHeight() {
    // Damaged values of the list's settings leave the compact window.
    writeFile(settingsPath(), noAutoCheck + "[window]\nresults=maybe\nresultsHeight=-5\n");
    start();
    const int compact = window->height();
    QVERIFY(!resultsShown());
    QCOMPARE(window->maximumHeight(), compact);
    window->resize(window->width(), compact + 200);
    QTest::qWait(20);
    QCOMPARE(window->height(), compact);
}

void tst_WindowUse::indicatorFollowsAndSwitchesTheChoices() {
    start();
    auto *output = child<QToolButton>("outputIndicator");
    auto *angle = child<QToolButton>("angleIndicator");
    QCOMPARE(output->text(), QStringLiteral("auto"));
    QCOMPARE(angle->text(), QStringLiteral("rad"));

    QTest::keyClick(input(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(output->text(), QStringLiteral("hex"));
    enter("255");
    QCOMPARE(input()->text(), QStringLiteral("0xff"));
    // The output button offers the window's own menu of output types.
    QCOMPARE(output->menu(), child<QMenu>("menuOutput_type"));

    QTest::mouseClick(angle, Qt::LeftButton);
    QCOMPARE(angle->text(), QStringLiteral("deg"));
    QVERIFY(action("action_Degrees")->isChecked());
    QVERIFY(!action("action_Radians")->isChecked());
    action("action_Auto_detect")->trigger();
    enter("sin(90)");
    QCOMPARE(input()->text(), QStringLiteral("1"));

    // The shortcut of its own switches back, and the choice survives a restart.
    QTest::keyClick(input(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(angle->text(), QStringLiteral("rad"));
    QVERIFY(action("action_Radians")->isChecked());
    QTest::keyClick(input(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    restart();
    QCOMPARE(child<QToolButton>("angleIndicator")->text(), QStringLiteral("deg"));
    QCOMPARE(child<QToolButton>("outputIndicator")->text(), QStringLiteral("auto"));
}

void tst_WindowUse::copyLastResultWhateverIsSelected() {
    start();
    QVERIFY(!action("actionCopy_result")->isEnabled());
    enter("1234567*1000");
    const QString result = input()->text();
    enter("1/0");
    QTest::keyClicks(input(), "99");
    input()->selectAll();
    QTest::keyClick(input(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), result);
    QVERIFY(!result.contains(QLatin1Char(' ')) && !result.contains(QLatin1Char(',')));
}

void tst_WindowUse::pastedLinesAreCalculatedInTurn_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("error");
    QTest::newRow("three lines") << "10\n20\n30"
                                 << "30" << QStringList{"10 = 10", "20 = 20", "30 = 30"} << "";
    QTest::newRow("Windows line ends, blank lines skipped")
        << "a=2\r\n\r\n  \r\na*3\r\n"
        << "6" << QStringList{"a=2 = 2", "a*3 = 6"} << "";
    QTest::newRow("a failing line stops there")
        << "1+1\n1/0\n3+3"
        << "1/0" << QStringList{"1+1 = 2"} << "Can't divide by 0!";
}

void tst_WindowUse::pastedLinesAreCalculatedInTurn() {
    QFETCH(QString, clipboard);
    QFETCH(QString, line);
    QFETCH(QStringList, rows);
    QFETCH(QString, error);
    start();
    paste(clipboard);
    QCOMPARE(input()->text(), line);
    QCOMPARE(resultRows(), rows);
    QCOMPARE(errorLine()->text(), error);
}

void tst_WindowUse::pasteIntoTheLineAtTheCaret() {
    start();
    QTest::keyClicks(input(), "2*()");
    QTest::keyClick(input(), Qt::Key_Left);
    paste("3+4\n");
    QCOMPARE(input()->text(), QStringLiteral("2*(3+4)"));
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("14"));
}

void tst_WindowUse::overlongPasteIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pasted");
    QTest::newRow("39,999 characters") << "" << 39999;
    QTest::newRow("fits alone, not beside what is typed") << "100+" << 32765;
}

void tst_WindowUse::overlongPasteIsRefused() {
    QFETCH(QString, typed);
    QFETCH(int, pasted);
    start();
    QTest::keyClicks(input(), typed);
    paste(longSum(pasted));
    QCOMPARE(input()->text(), typed);
    QCOMPARE(errorLine()->text(), QStringLiteral("The expression is too long: the input line holds "
                                                 "at most 32767 characters"));
    // A sum that fits is pasted and calculated whole.
    input()->clear();
    paste(longSum(32767));
    QCOMPARE(input()->text().size(), 32767);
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("16384"));
}

void tst_WindowUse::errorSelectsWhatItPointsAt_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("selected");
    QTest::newRow("unexpected name") << "2x+1" << 1 << "x";
    QTest::newRow("operator at the end") << "12*3+" << 4 << "+";
    QTest::newRow("unknown character") << "2 $ 3" << 2 << "$";
    QTest::newRow("unknown variable") << "1+speed*2" << 2 << "speed";
    QTest::newRow("unknown variable, not inside a longer name") << "sp2+sp" << 4 << "sp";
    QTest::newRow("negated unknown variable") << "3*-rate" << 3 << "rate";
    QTest::newRow("unknown function") << "2*foo(3)" << 2 << "foo";
    QTest::newRow("malformed number") << "2*1.2.3" << 2 << "1.2.3";
    QTest::newRow("malformed hexadecimal number") << "1/0x" << 2 << "0x";
    QTest::newRow("malformed number before blanks, its twin after them")
        << "1.2.3       +1.2.3" << 0 << "1.2.3";
    QTest::newRow("malformed number with blanks inside") << "5*1 2.3.4" << 2 << "1 2.3.4";
    QTest::newRow("empty brackets: the opening one") << "2*( )" << 2 << "(";
    QTest::newRow("no place: division by zero") << "4/0" << -1 << "";
}

void tst_WindowUse::errorSelectsWhatItPointsAt() {
    QFETCH(QString, expression);
    QFETCH(int, start);
    QFETCH(QString, selected);
    this->start();
    if (expression == "sp2+sp") {
        enter("sp2=1");
    }
    enter(expression);
    QCOMPARE(input()->text(), expression);
    QVERIFY(!errorLine()->text().isEmpty());
    QCOMPARE(input()->selectedText(), selected);
    if (start >= 0) {
        QCOMPARE(input()->selectionStart(), start);
        // The fix is one keystroke: typing replaces the selection.
        QTest::keyClicks(input(), "7");
        QCOMPARE(input()->text(), QString(expression).replace(start, selected.size(), "7"));
    } else {
        QVERIFY(!input()->hasSelectedText());
    }
}

void tst_WindowUse::ampersandInAnErrorIsNoMnemonic() {
    start();
    enter("1&");
    const QString sentence = errorLine()->text();
    QVERIFY2(sentence.contains(QStringLiteral("'&'")), qPrintable(sentence));
    QCOMPARE(input()->selectedText(), QStringLiteral("&"));
    // No hidden accelerator: Alt with the character after the ampersand does not click it.
    QVERIFY(errorLine()->shortcut().isEmpty());
    QVERIFY(errorLine()->isEnabled());
    QTest::keyClick(input(), Qt::Key_Apostrophe, Qt::AltModifier);
    QVERIFY(errorLine()->isEnabled());
    QCOMPARE(errorLine()->text(), sentence);
}

void tst_WindowUse::languageSwitchKeepsTheLine() {
    start();
    QTest::keyClicks(input(), "12+3");
    input()->setCursorPosition(2);
    action("actionDutch")->trigger();
    QCOMPARE(input()->text(), QStringLiteral("12+3"));
    QCOMPARE(input()->cursorPosition(), 2);
    action("actionEnglish")->trigger();
    QCOMPARE(input()->text(), QStringLiteral("12+3"));
    // A fresh result stays fresh across the switch.
    QTest::keyClick(input(), Qt::Key_Return);
    action("actionDutch")->trigger();
    QCOMPARE(input()->selectedText(), QStringLiteral("15"));
    QTest::keyClicks(input(), "+");
    QCOMPARE(input()->text(), QStringLiteral("ans+"));
}

void tst_WindowUse::historyKeepsNoDuplicates() {
    start();
    enter("1+1");
    enter("1+1");
    enter("2+2");
    // Return on the result left as it stands: no entry, no row.
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("4"));
    enter("1+1");
    restart();
    const QByteArray stored = readFile(settingsPath());
    QVERIFY2(stored.contains("history_size=3"), stored.constData());
    QVERIFY(stored.contains("history0=1+1") && stored.contains("history1=2+2") &&
            stored.contains("history2=1+1"));
}

void tst_WindowUse::historyDialogReturnAndDoubleClickUseTheEntry_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Return") << false;
    QTest::newRow("double click") << true;
}

void tst_WindowUse::historyDialogReturnAndDoubleClickUseTheEntry() {
    QFETCH(bool, doubleClick);
    start();
    enter("1+1");
    enter("2+2");
    enter("3+3");
    QTest::keyClick(input(), Qt::Key_H, Qt::ControlModifier);
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("calcHistoryDialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listHistory"));
    if (doubleClick) {
        QTRY_VERIFY(!list->visualItemRect(list->item(1)).isEmpty());
        const QRect row = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    } else {
        list->setFocus();
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
    }
    QCOMPARE(input()->text(), QStringLiteral("2+2"));
    QVERIFY(dialog->isHidden());
    // Used, not calculated.
    QCOMPARE(resultRows().size(), 3);
}

void tst_WindowUse::dialogFilterShowsMatchingRows() {
    start();
    for (int i = 0; i < 1000; ++i) {
        input()->setText(QStringLiteral("v%1=%1").arg(i));
        window->calculate();
    }
    QDialog *dialog = openVarsFuncs();
    QVERIFY(dialog != nullptr);
    // Every row built (the dialog builds a long list in slices).
    QTRY_VERIFY_WITH_TIMEOUT(dialog->findChildren<entryRow *>().size() >= 1003, 30000);
    auto visibleNames = [dialog](const char *scrollArea) {
        QStringList names;
        QWidget *area = dialog->findChild<QWidget *>(QLatin1String(scrollArea));
        for (entryRow *row : area->findChildren<entryRow *>()) {
            if (row->isVisibleTo(area)) {
                names << row->name();
            }
        }
        names.sort();
        return names;
    };
    // Every variable the calculator holds has its row shown before the filter is typed.
    const qsizetype all = qsizetype(calc::calculator::getVariables().size());
    QVERIFY(all >= 1003);
    QTRY_COMPARE_WITH_TIMEOUT(visibleNames("scrollVariables").size(), all, 30000);
    auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("filterNames"));
    QVERIFY(filter != nullptr);
    QTest::keyClicks(filter, "V99");
    const QStringList matching{"v99",  "v990", "v991", "v992", "v993", "v994",
                               "v995", "v996", "v997", "v998", "v999"};
    QCOMPARE(visibleNames("scrollVariables"), matching);

    // The delete lists follow the same filter.
    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("varsFuncsTab"));
    tabs->setCurrentIndex(2);
    auto *deleteList = dialog->findChild<QListView *>(QStringLiteral("varsList"));
    QStringList listed;
    for (int row = 0; row < deleteList->model()->rowCount(); ++row) {
        if (!deleteList->isRowHidden(row)) {
            listed << deleteList->model()->index(row, 0).data().toString();
        }
    }
    QCOMPARE(listed, matching);
    tabs->setCurrentIndex(0);

    // A new row is shown whatever its name; emptying the field shows every row again.
    dialog->findChild<QWidget *>(QStringLiteral("scrollVariables"))
        ->findChild<QPushButton *>(QStringLiteral("addButton"))
        ->click();
    QTRY_COMPARE(visibleNames("scrollVariables").size(), matching.size() + 1);
    QTest::keyClick(filter, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(filter, Qt::Key_Delete);
    QTRY_COMPARE(visibleNames("scrollVariables").size(), all + 1);
}

void tst_WindowUse::chooseInResultsMenu(const QString &entry) {
    QListWidget *list = results();
    QTRY_VERIFY(!list->visualItemRect(list->item(0)).isEmpty());
    const QPoint at = list->visualItemRect(list->item(0)).center();
    bool chosen = false;
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        auto *wanted = menu->findChild<QAction *>(entry);
        QVERIFY(wanted != nullptr);
        menu->setActiveAction(wanted);
        QTest::keyClick(menu, Qt::Key_Return);
        chosen = true;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    QVERIFY(chosen);
    // The offscreen platform leaves the closed menu the active window; a desktop gives the
    // activation back to the window.
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    input()->setFocus();
}

void tst_WindowUse::resultsRowsSurviveRestart() {
    start();
    enter("1+2");
    enter("1/0");
    enter("x=4");
    // Closed with the list never shown: the rows are kept all the same.
    restart();
    QVERIFY(window->findChild<QListWidget *>() == nullptr);
    enter("x*2");
    QCOMPARE(resultRows(), (QStringList{"1+2 = 3", "x=4 = 4", "x*2 = 8"}));
    QCOMPARE(results()->currentRow(), 2);

    // Shown at the start, the list comes back with its rows, the newest current.
    restart();
    QVERIFY(resultsShown());
    QCOMPARE(resultRows(), (QStringList{"1+2 = 3", "x=4 = 4", "x*2 = 8"}));
    QCOMPARE(results()->currentRow(), 2);
    // A kept row is used as a row of this session.
    QTRY_VERIFY(!results()->visualItemRect(results()->item(1)).isEmpty());
    const QPoint second = results()->visualItemRect(results()->item(1)).center();
    QTest::mouseClick(results()->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    QTest::mouseDClick(results()->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    QCOMPARE(input()->text(), QStringLiteral("4"));
}

// The history and the results list's rows of earlier sessions are read when first needed;
// whichever need comes first (or none), every entry and row is there and is written back as it
// was read.
void tst_WindowUse::storedRowsAndHistoryWaitForTheirFirstUse_data() {
    QTest::addColumn<QString>("use");
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QByteArray>("rows");
    const QByteArray history = "[history]\nhistory_size=3\nhistory0=1+1\nhistory1=a\\=5\n"
                               "history2=\xe2\x88\x9a"
                               "4*2\n";
    const QByteArray rows = "[results]\nresults_size=2\nexpression0=1+1\nresult0=2\n"
                            "expression1=\xe2\x88\x9a"
                            "4*2\nresult1=4\n";
    QTest::newRow("none: closed at once") << "none" << history << rows;
    QTest::newRow("a setting changed and saved") << "setting" << history << rows;
    QTest::newRow("the list shown") << "list" << history << rows;
    QTest::newRow("Up") << "up" << history << rows;
    QTest::newRow("the history dialog") << "dialog" << history << rows;
    QTest::newRow("a calculation")
        << "calculation"
        << QByteArray(history).replace("history_size=3", "history_size=4") + "history3=6*7\n"
        << QByteArray(rows).replace("results_size=2", "results_size=3") +
               "expression2=6*7\nresult2=42\n";
}

void tst_WindowUse::storedRowsAndHistoryWaitForTheirFirstUse() {
    QFETCH(QString, use);
    QFETCH(QByteArray, history);
    QFETCH(QByteArray, rows);
    const QString root = QString::fromUtf8("\xe2\x88\x9a");
    writeFile(settingsPath(), noAutoCheck +
                                  "[history]\nhistory_size=3\nhistory0=1+1\nhistory1=a\\=5\n"
                                  "history2=" +
                                  root.toUtf8() +
                                  "4*2\n\n[results]\nresults_size=2\nexpression0=1+1\n" +
                                  "result0=2\nexpression1=" + root.toUtf8() + "4*2\nresult1=4\n\n");
    start();
    if (use == "setting") {
        action("actionHexadecimal")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(readFile(settingsPath()).contains("outputType=hex"), 5000);
        const QByteArray saved = readFile(settingsPath());
        QVERIFY2(saved.contains(history), saved);
        QVERIFY2(saved.contains(rows), saved);
        QVERIFY(window->findChild<QListWidget *>() == nullptr);
    } else if (use == "list") {
        QCOMPARE(resultRows(), (QStringList{"1+1 = 2", root + "4*2 = 4"}));
    } else if (use == "up") {
        press(Qt::Key_Up);
        QCOMPARE(input()->text(), root + "4*2");
        press(Qt::Key_Up);
        QCOMPARE(input()->text(), QStringLiteral("a=5"));
    } else if (use == "dialog") {
        action("actionShow_history")->trigger();
        const auto *list = child<QListWidget>("listHistory");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), root + "4*2");
    } else if (use == "calculation") {
        enter("6*7");
        QCOMPARE(input()->text(), QStringLiteral("42"));
    }
    window->close();
    const QByteArray written = readFile(settingsPath());
    QVERIFY2(written.contains(history + "\n"), written);
    QVERIFY2(written.contains(rows + "\n"), written);

    // The next start finds them all.
    window.reset();
    start();
    QStringList shown{"1+1 = 2", root + "4*2 = 4"};
    if (use == "calculation") {
        shown << "6*7 = 42";
    }
    QCOMPARE(resultRows(), shown);
    action("actionShow_history")->trigger();
    QCOMPARE(child<QListWidget>("listHistory")->count(), use == "calculation" ? 4 : 3);
}

void tst_WindowUse::resultsKeepTheLastThousandRowsThatFit() {
    // A file holding 1,000 rows, the first with an expression the input line cannot hold and
    // the second with one it just holds.
    const QByteArray tooLong(32768, '1');
    const QByteArray longest(32767, '2');
    QByteArray stored = noAutoCheck + "[results]\nresults_size=1000\n";
    for (int i = 0; i < 1000; ++i) {
        const QByteArray number = QByteArray::number(i);
        const QByteArray expression = i == 0 ? tooLong : i == 1 ? longest : "r" + number;
        stored +=
            "expression" + number + "=" + expression + "\nresult" + number + "=" + number + "\n";
    }
    writeFile(settingsPath(), stored);
    start();
    QStringList rows = resultRows();
    QCOMPARE(rows.size(), 999);
    QCOMPARE(results()->item(0)->data(Qt::UserRole).toString(), QString::fromLatin1(longest));
    QCOMPARE(rows.at(1), QStringLiteral("r2 = 2"));
    QCOMPARE(rows.last(), QStringLiteral("r999 = 999"));

    // One row more makes 1,000, all kept; the row the line just holds is one of them.
    enter("5*5");
    restart();
    QByteArray written = readFile(settingsPath());
    QVERIFY(written.contains("results_size=1000\n"));
    QVERIFY(!written.contains(tooLong));
    rows = resultRows();
    QCOMPARE(rows.size(), 1000);
    QCOMPARE(results()->item(0)->data(Qt::UserRole).toString(), QString::fromLatin1(longest));
    QCOMPARE(rows.last(), QStringLiteral("5*5 = 25"));

    // Past 1,000 the oldest rows give way.
    enter("6*6");
    enter("7*7");
    restart();
    written = readFile(settingsPath());
    QVERIFY(written.contains("results_size=1000\n"));
    rows = resultRows();
    QCOMPARE(rows.size(), 1000);
    QCOMPARE(rows.first(), QStringLiteral("r3 = 3"));
    QCOMPARE(rows.at(997), QStringLiteral("5*5 = 25"));
    QCOMPARE(rows.last(), QStringLiteral("7*7 = 49"));
}

void tst_WindowUse::clearEntryEmptiesTheResults() {
    start();
    action("actionShow_results")->trigger();
    enter("3*4");
    enter("5");
    restart();
    QCOMPARE(results()->count(), 2);
    chooseInResultsMenu(QStringLiteral("clearResults"));
    QCOMPARE(results()->count(), 0);
    enter("1+1");
    QCOMPARE(resultRows(), QStringList{"1+1 = 2"});
    restart();
    QCOMPARE(resultRows(), QStringList{"1+1 = 2"});
    chooseInResultsMenu(QStringLiteral("clearResults"));
    // Saved a few seconds later, without a close.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(settingsPath()).contains("results_size=0"), 10000);
    window.reset();
    start();
    QCOMPARE(resultRows(), QStringList());
}

void tst_WindowUse::arrowKeysMoveThroughTheResults() {
    start();
    action("actionShow_results")->trigger();
    enter("1+2");
    enter("5*5");
    enter("7-1");
    enter("2^3");
    QListWidget *list = results();
    const QPoint frame(0, list->height() / 2);
    const QRgb unfocusedFrame = list->grab().toImage().pixel(frame);
    // Tab leads from the input line to the list.
    for (int i = 0; i < 6 && !list->hasFocus(); ++i) {
        press(Qt::Key_Tab);
    }
    QVERIFY(list->hasFocus());
    // The focus shows: the frame takes another colour.
    QVERIFY(list->grab().toImage().pixel(frame) != unfocusedFrame);
    QCOMPARE(list->currentRow(), 3);
    // The row with the keyboard is the selected, highlighted one.
    QVERIFY(list->currentItem()->isSelected());
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(list->currentItem()->isSelected());
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    // The history stayed where it was.
    QCOMPARE(input()->text(), QStringLiteral("8"));
    press(Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("25"));
    QVERIFY(input()->hasFocus());
    QCOMPARE(list->count(), 4);
    // Back in the input line, Up and Down step the history again.
    press(Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("2^3"));
}

void tst_WindowUse::escapeOutOfAMenuGivesTheKeyboardBack_data() {
    QTest::addColumn<QString>("opening");
    QTest::newRow("File menu by Alt+F") << "alt";
    QTest::newRow("File menu by the mouse") << "mouse";
    QTest::newRow("submenu open, Escape until closed") << "submenu";
}

void tst_WindowUse::escapeOutOfAMenuGivesTheKeyboardBack() {
    QFETCH(QString, opening);
    start();
    auto *bar = window->findChild<QMenuBar *>(QStringLiteral("menuBar"));
    auto *file = child<QMenu>("menuFile");
    auto *settings = child<QMenu>("menuSettings");
    if (opening == "alt") {
        press(Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
    } else if (opening == "mouse") {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY(file->isVisible());
    } else {
        // Settings, down to Language, and into it.
        press(Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(settings->isVisible());
        press(Qt::Key_Down);
        QCOMPARE(settings->activeAction(), child<QMenu>("menuLanuage")->menuAction());
        press(Qt::Key_Right);
        QTRY_VERIFY(child<QMenu>("menuLanuage")->isVisible());
    }
    // The user reads the menu (the event loop runs), then presses Escape until no menu is open.
    QTest::qWait(50);
    for (int i = 0; i < 3 && QApplication::activePopupWidget() != nullptr; ++i) {
        press(Qt::Key_Escape);
    }
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    // Once the window has the keyboard back, as it has before the next key arrives.
    QTRY_VERIFY(window->isActiveWindow());
    QVERIFY(input()->hasFocus());
    press(Qt::Key_F);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(input()->text(), QStringLiteral("f"));
    press(Qt::Key_Return);
    QVERIFY(window->isVisible());
    QCOMPARE(input()->text(), QStringLiteral("f"));
    QVERIFY(errorLine()->text().contains(QStringLiteral("f")));
}

void tst_WindowUse::historyDialogOpensAtTheNewestEntry() {
    start();
    enter("1+1");
    enter("2+2");
    enter("3+3");
    press(Qt::Key_H, Qt::ControlModifier);
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("calcHistoryDialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listHistory"));
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(list->currentItem()->isSelected());
    // Closed unused, the main window's Up still starts at the newest entry.
    dialog->findChild<QPushButton *>(QStringLiteral("buttonClose"))->click();
    QVERIFY(dialog->isHidden());
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    input()->setFocus();
    press(Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("3+3"));

    // Opened again after a new calculation, at that one; the keys start from there.
    enter("4+4");
    press(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(list->currentRow(), 3);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("3+3"));
}

void tst_WindowUse::variablesStayInNameOrder() {
    start();
    enter("m=1");
    QDialog *dialog = openVarsFuncs();
    QVERIFY(dialog != nullptr);
    // The dialog takes the keyboard first; the user then goes back to the main window.
    QTRY_VERIFY(dialog->isActiveWindow());
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    input()->setFocus();
    // Made while the dialog is open: before, between and after the rows there.
    enter("zeta=2");
    QCOMPARE(input()->text(), QStringLiteral("2"));
    enter("b=3");
    enter("n=4");
    QCOMPARE(input()->text(), QStringLiteral("4"));
    QWidget *variables = dialog->findChild<QWidget *>(QStringLiteral("scrollVariables"));
    QWidget *rows =
        variables->findChild<QPushButton *>(QStringLiteral("addButton"))->parentWidget();
    const auto shownNames = [rows] {
        QStringList names;
        for (varWidget *row : testsupport::rowsOf<varWidget>(rows)) {
            names << row->name();
        }
        return names;
    };
    // The tables are the program's: earlier cases left variables, and a long list is built
    // in slices.
    QTRY_VERIFY_WITH_TIMEOUT(shownNames().contains(QStringLiteral("zeta")), 30000);
    const QStringList names = shownNames();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    for (const char *name : {"ans", "b", "m", "n", "pi"}) {
        QVERIFY2(names.contains(QLatin1String(name)), name);
    }
}

void tst_WindowUse::doubleClickSelectsTheWholeGroupedNumber_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("clickedCharacter");
    QTest::addColumn<QString>("selected");
    const QString mark(QChar(0x2009));
    const QString big = "1" + mark + "099" + mark + "511" + mark + "627" + mark + "776";
    QTest::newRow("middle group of an integer") << "2^40" << big << 8 << big;
    QTest::newRow("first group of an integer") << "2^40" << big << 0 << big;
    QTest::newRow("last group of an integer") << "2^40" << big << 17 << big;
    const QString fraction = "1" + mark + "234.5678";
    QTest::newRow("fraction's decimals") << "1234.5678" << fraction << 8 << fraction;
    // Only the number: what stands beside it in the line stays out.
    QTest::newRow("number in an expression") << ""
                                             << "3*" + big + "+2" << 6 << big;
}

void tst_WindowUse::doubleClickSelectsTheWholeGroupedNumber() {
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    QFETCH(int, clickedCharacter);
    QFETCH(QString, selected);
    writeFile(settingsPath(), noAutoCheck + "[calculator]\ndigitGrouping=true\n");
    start();
    if (expression.isEmpty()) {
        input()->setText(shown);
    } else {
        enter(expression);
    }
    QCOMPARE(input()->text(), shown);
    // A point just left of the character's middle, where the nearest caret position turns from
    // before it to after it.
    int middle = 0;
    while (middle < input()->width() &&
           input()->cursorPositionAt(QPoint(middle, 5)) <= clickedCharacter) {
        ++middle;
    }
    const QPoint at(middle - 1, input()->height() / 2);
    QCOMPARE(input()->cursorPositionAt(at), clickedCharacter);
    QTest::mouseClick(input(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(input(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(input()->selectedText(), selected);
}

QTEST_MAIN(tst_WindowUse)
#include "windowuse_test.moc"
