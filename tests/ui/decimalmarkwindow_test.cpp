// The decimal mark in the real main window, offscreen: the Settings menu's entries kept in
// settings.ini across a restart, Automatic following the language, the numpad's decimal key
// typing the mark in force, and the history and the results list keeping the point form while
// they show the mark in force, calculating the same after a switch.
#include "tests/support/qtsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/dialogs/funcwidget.h"
#include "ui/dialogs/numberbox.h"
#include "ui/dialogs/varwidget.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>

#include <type_traits>

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// A state file with the variable rate = 2.5 and the function halve(x) = x*0.5.
const QByteArray stateFile("\x01"
                           "vrate\0"
                           "2.5\0"
                           "fhalve\0"
                           "ARG0*0.5\0",
                           27);

// Written as settings.ini before each window opens. With language=en and no decimalMark entry,
// every test starts with Automatic standing for the point, so a first 1/4 gives 0.25.
const QByteArray noAutoCheck = "[main]\nautoCheckForUpdates=false\nlanguage=en\n\n";

} // namespace

// QObject has to be the first base class, because moc takes the first one as the meta-object
// parent. A slot whose name ends in _data fills the table for the slot of the same name, which
// then runs once per row.
class tst_DecimalMarkWindow : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for each row of a
    // data table too, so no row sees the settings or history of another.
    void init();
    void cleanup();

    void numpadKeyTypesTheMarkInForce_data();
    void numpadKeyTypesTheMarkInForce();
    void choiceSurvivesRestart_data();
    void choiceSurvivesRestart();
    void automaticFollowsTheLanguage();
    void storedEntriesShowTheMarkInForceAndCalculateTheSame();
    void variablesDialogShowsTheMarkInForce();
    void completionShowsTheMarkInForce_data();
    void completionShowsTheMarkInForce();

private:
    // Hides the fixture's start(), which takes the data folder, so the call has to be qualified.
    // The folder passed is the one dialogwiring_test.cpp copies the compiled catalogues from; the
    // Dutch cases need them.
    void start() { windowFixture::start(QStringLiteral(TARNIVOX_RUN_DIR)); }
    // Types expression into the line and presses Return.
    void enter(const QString &expression) {
        // Return leaves the result in the line and keyClicks types at the cursor. Without the
        // clear, 1/4 typed after a result of 0.25 would become 0.251/4.
        input()->clear();
        QTest::keyClicks(input(), expression);
        QTest::keyClick(input(), Qt::Key_Return);
    }
    // Returns the results list as the user reads it, one text per row. Triggering the entry
    // toggles it, so it is triggered only while unchecked; otherwise a second call in the same
    // test would switch the results off.
    QStringList resultRows() {
        if (!action("actionShow_results")->isChecked()) {
            action("actionShow_results")->trigger();
        }
        QStringList rows;
        const auto *list = child<QListWidget>("resultsList");
        for (int row = 0; row < list->count(); ++row) {
            rows << list->item(row)->text();
        }
        return rows;
    }
    // Opens the history with its shortcut, reads the rows as shown and hides the dialog again.
    // Without a dialog it returns an empty list, so the caller's comparison fails with a message
    // instead of reading through a null pointer.
    QStringList historyRows() {
        QTest::keyClick(input(), Qt::Key_H, Qt::ControlModifier);
        auto *dialog = window->findChild<QDialog *>(QStringLiteral("calcHistoryDialog"));
        if (dialog == nullptr) {
            return {};
        }
        const auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listHistory"));
        QStringList rows;
        for (int row = 0; row < list->count(); ++row) {
            rows << list->item(row)->text();
        }
        dialog->hide();
        return rows;
    }
    QString settingsPath() const { return directory->filePath("settings.ini"); }
};

// The folder has to come first, since settingsPath() asks directory for the name. The file has to
// be there before a test calls start(), because the window reads its settings as it opens.
void tst_DecimalMarkWindow::init() {
    enterTemporaryFolder();
    writeFile(settingsPath(), noAutoCheck);
}

void tst_DecimalMarkWindow::cleanup() {
    leaveTemporaryFolder();
}

// The columns key and modifiers describe the event the decimal key sends, typed is the line before
// Return and result the line after it. In every keypad row the expected mark follows the setting
// and not the character of the layout: with the comma chosen, a keypad point gives 1,5.
void tst_DecimalMarkWindow::numpadKeyTypesTheMarkInForce_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("languageEntry");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    const int keypad = int(Qt::KeypadModifier);
    QTest::newRow("point, the layout gives a comma")
        << "actionDecimal_mark_point"
        << "actionEnglish" << int(Qt::Key_Comma) << keypad << "1.5"
        << "1.5";
    QTest::newRow("point, the layout gives a point")
        << "actionDecimal_mark_point"
        << "actionDutch" << int(Qt::Key_Period) << keypad << "1.5"
        << "1.5";
    QTest::newRow("comma, the layout gives a point")
        << "actionDecimal_mark_comma"
        << "actionEnglish" << int(Qt::Key_Period) << keypad << "1,5"
        << "1,5";
    QTest::newRow("comma, the layout gives a comma")
        << "actionDecimal_mark_comma"
        << "actionEnglish" << int(Qt::Key_Comma) << keypad << "1,5"
        << "1,5";
    QTest::newRow("automatic in Dutch") << "actionDecimal_mark_automatic"
                                        << "actionDutch" << int(Qt::Key_Period) << keypad << "1,5"
                                        << "1,5";
    QTest::newRow("automatic in English")
        << "actionDecimal_mark_automatic"
        << "actionEnglish" << int(Qt::Key_Comma) << keypad << "1.5"
        << "1.5";
    // Without the keypad flag the point stays as typed, so typed and result differ only here: 1.5
    // is still read as one and a half with the comma in force, and the result is shown as 1,5.
    QTest::newRow("the main keyboard's point is left alone")
        << "actionDecimal_mark_comma"
        << "actionEnglish" << int(Qt::Key_Period) << 0 << "1.5"
        << "1,5";
}

void tst_DecimalMarkWindow::numpadKeyTypesTheMarkInForce() {
    QFETCH(QString, entry);
    QFETCH(QString, languageEntry);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    start();
    // The language decides the mark only in the automatic rows. In the second row the window is
    // Dutch but the point is chosen, and the numpad must still type a point.
    action(qPrintable(languageEntry))->trigger();
    action(qPrintable(entry))->trigger();
    input()->clear();
    QTest::keyClick(input(), Qt::Key_1, Qt::KeypadModifier);
    // The event a keyboard sends: the key, the keypad flag and the text the layout gives.
    const QString layoutText = key == Qt::Key_Comma ? QStringLiteral(",") : QStringLiteral(".");
    // Built by hand so that key, flag and text are exactly those of the row. sendEvent delivers at
    // once and does not take ownership, so both events can live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), layoutText);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), layoutText);
    QApplication::sendEvent(input(), &press);
    QApplication::sendEvent(input(), &release);
    QTest::keyClick(input(), Qt::Key_5, Qt::KeypadModifier);
    // Compared before Return, which replaces the typed text with the result.
    QCOMPARE(input()->text(), typed);
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), result);
}

// The column stored is the text settings.ini must contain after the restart, and result is what
// 1/4 shows in the second window. Automatic gives 0.25 there because the settings file keeps the
// window in English.
void tst_DecimalMarkWindow::choiceSurvivesRestart_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("result");
    QTest::newRow("point") << "actionDecimal_mark_point" << QByteArray("decimalMark=point")
                           << "0.25";
    QTest::newRow("comma") << "actionDecimal_mark_comma" << QByteArray("decimalMark=comma")
                           << "0,25";
    QTest::newRow("automatic") << "actionDecimal_mark_automatic" << QByteArray("decimalMark=auto")
                               << "0.25";
}

void tst_DecimalMarkWindow::choiceSurvivesRestart() {
    QFETCH(QString, entry);
    QFETCH(QByteArray, stored);
    QFETCH(QString, result);
    start();
    QVERIFY(action("actionDecimal_mark_automatic")->isChecked());
    // Another entry first, so that the entry chosen is a change to store.
    action(entry == "actionDecimal_mark_comma" ? "actionDecimal_mark_point"
                                               : "actionDecimal_mark_comma")
        ->trigger();
    action(qPrintable(entry))->trigger();
    // Everything after this runs in the second window, so a checked entry and the mark in the
    // result show that the choice was read back from the settings and not merely remembered by the
    // first window.
    restart();
    QVERIFY(readFile(settingsPath()).contains(stored));
    QVERIFY(action(qPrintable(entry))->isChecked());
    enter("1/4");
    QCOMPARE(input()->text(), result);
}

// Switches the language without touching the mark entries: the same 1/4 gives 0.25 in English,
// 0,25 in Dutch and 0.25 again after the switch back. The last part repeats the Dutch case with
// the language read at start.
void tst_DecimalMarkWindow::automaticFollowsTheLanguage() {
    start();
    QVERIFY(action("actionDecimal_mark_automatic")->isChecked());
    enter("1/4");
    QCOMPARE(input()->text(), QStringLiteral("0.25"));
    action("actionDutch")->trigger();
    enter("1/4");
    QCOMPARE(input()->text(), QStringLiteral("0,25"));
    // With the comma as decimal mark the semicolon separates arguments, so this is the larger of
    // 1.5 and 2.5, and the answer 2,5 shows that both the input and the result follow Dutch.
    enter("max(1,5; 2,5)");
    QCOMPARE(input()->text(), QStringLiteral("2,5"));
    action("actionEnglish")->trigger();
    enter("1/4");
    QCOMPARE(input()->text(), QStringLiteral("0.25"));
    // A Dutch window starts with the comma.
    action("actionDutch")->trigger();
    restart();
    // 1/8 gives a result not seen earlier in this test, so no text left from before could pass for
    // it.
    enter("1/8");
    QCOMPARE(input()->text(), QStringLiteral("0,125"));
}

// Follows two entries through the results list, the history, settings.ini and the Up key. They are
// entered with the comma, read back after a restart, shown and calculated again with the point,
// and shown once more with the comma. Each step builds on the rows left by the one before, so the
// order matters.
void tst_DecimalMarkWindow::storedEntriesShowTheMarkInForceAndCalculateTheSame() {
    start();
    action("actionDecimal_mark_comma")->trigger();
    enter("max(1,5; 2,5)*2");
    QCOMPARE(input()->text(), QStringLiteral("5"));
    // Typed with a point while the comma is in force. The lists below show it as 1/4+0,5, so the
    // rows are written out in the mark in force and do not repeat the typed text.
    enter("1/4+0.5");
    QCOMPARE(input()->text(), QStringLiteral("0,75"));
    QCOMPARE(resultRows(), (QStringList{"max(1,5; 2,5)*2 = 5", "1/4+0,5 = 0,75"}));
    QCOMPARE(historyRows(), (QStringList{"max(1,5; 2,5)*2", "1/4+0,5"}));

    // The files keep the point form.
    restart();
    const QByteArray stored = readFile(settingsPath());
    // The separator is turned back as well as the mark: 1,5; 2,5 is stored as 1.5, 2.5. Numbering
    // starts at 0, so history1, expression1 and result1 belong to the second calculation. On
    // failure the whole file is printed.
    QVERIFY2(stored.contains("history0=max(1.5, 2.5)*2"), stored.constData());
    QVERIFY2(stored.contains("history1=1/4+0.5"), stored.constData());
    QVERIFY2(stored.contains("expression1=1/4+0.5"), stored.constData());
    QVERIFY2(stored.contains("result1=0.75"), stored.constData());
    QVERIFY(action("actionDecimal_mark_comma")->isChecked());
    QCOMPARE(resultRows(), (QStringList{"max(1,5; 2,5)*2 = 5", "1/4+0,5 = 0,75"}));

    // Switched to the point, the same entries show with the point and calculate the same.
    action("actionDecimal_mark_point")->trigger();
    QCOMPARE(resultRows(), (QStringList{"max(1.5, 2.5)*2 = 5", "1/4+0.5 = 0.75"}));
    QCOMPARE(historyRows(), (QStringList{"max(1.5, 2.5)*2", "1/4+0.5"}));
    input()->clear();
    // The first Up brings the newest entry, 1/4+0.5, and the second the one before it. Return then
    // makes the max expression the newest, which is why two more Ups below land on 1/4+0.5.
    QTest::keyClick(input(), Qt::Key_Up);
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("max(1.5, 2.5)*2"));
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("5"));
    QTest::keyClick(input(), Qt::Key_Up);
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("1/4+0.5"));
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("0.75"));

    // And back with the comma, the rows added with the point show with the comma too.
    action("actionDecimal_mark_comma")->trigger();
    // The list keeps a row for each calculation, repeated ones too. The last two were added while
    // the point was in force.
    QCOMPARE(resultRows(), (QStringList{"max(1,5; 2,5)*2 = 5", "1/4+0,5 = 0,75",
                                        "max(1,5; 2,5)*2 = 5", "1/4+0,5 = 0,75"}));
    input()->clear();
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("1/4+0,5"));
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QStringLiteral("0,75"));
}

// The dialog shows values and function bodies with the mark in force, and an edit written with
// it is kept in the point form.
void tst_DecimalMarkWindow::variablesDialogShowsTheMarkInForce() {
    start();
    action("actionDecimal_mark_comma")->trigger();
    enter("x=2,5");
    // The engine keeps a body with its parameters numbered from 0, so a*1,5 appears in the dialog
    // as ARG0*1,5.
    enter("f(a)=a*1,5");
    action("actionVariables_and_functions")->trigger();
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("varsFuncsDialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Finds the row of a name, or null when there is none. The second argument is never read: it
    // is a null pointer whose type tells the lambda which kind of row to look for, varWidget or
    // funcWidget.
    const auto rowOf = [dialog](const QString &name, auto *type) {
        using Row = std::remove_pointer_t<decltype(type)>;
        for (Row *row : dialog->findChildren<Row *>()) {
            if (row->knownName() == name) {
                return row;
            }
        }
        // The cast keeps both returns of the same type. A plain nullptr would have a type of its
        // own and the lambda's return type could not be deduced.
        return static_cast<Row *>(nullptr);
    };
    varWidget *x = rowOf(QStringLiteral("x"), static_cast<varWidget *>(nullptr));
    funcWidget *f = rowOf(QStringLiteral("f"), static_cast<funcWidget *>(nullptr));
    QVERIFY(x != nullptr && f != nullptr);
    // The box has two sides to check: the line edit inside it holds the text with the mark in
    // force, while value() gives the number.
    auto *value = x->findChild<numberBox *>(QStringLiteral("valueBox"));
    auto *body = f->findChild<QLineEdit *>(QStringLiteral("contentEdit"));
    QCOMPARE(value->findChild<QLineEdit *>()->text(), QStringLiteral("2,5"));
    QCOMPARE(body->text(), QStringLiteral("ARG0*1,5"));

    // Typed with the comma, kept with the point.
    body->setFocus();
    body->selectAll();
    QTest::keyClicks(body, "ARG0*0,5");
    // Return is not pressed in the body. Moving on to the value box has to be enough for the new
    // body to count, as the calculation of f(x) below depends on it.
    value->setFocus();
    value->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(value, "0,75");
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(value->value(), 0.75);
    // Back in the main window, as the user goes.
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    // 0.75 * 0.5 = 0.375 needs both edits to have reached the engine; the old value and body would
    // give 2.5 * 1.5 = 3.75.
    enter("f(x)");
    QCOMPARE(input()->text(), QStringLiteral("0,375"));

    action("actionDecimal_mark_point")->trigger();
    // Waits instead of comparing once, because the open dialog need not have renewed its rows by
    // the time the trigger returns.
    QTRY_COMPARE(value->findChild<QLineEdit *>()->text(), QStringLiteral("0.75"));
    QTRY_COMPARE(body->text(), QStringLiteral("ARG0*0.5"));
    enter("f(x)");
    QCOMPARE(input()->text(), QStringLiteral("0.375"));

    // A function defined while the dialog is open gets its row in the mark in force too.
    action("actionDecimal_mark_comma")->trigger();
    enter("g(a)=a*2,5");
    funcWidget *g = nullptr;
    // The macro evaluates its expression again until it holds, so the search is repeated while the
    // row is being made, and g keeps the row found last.
    QTRY_VERIFY((g = rowOf(QStringLiteral("g"), static_cast<funcWidget *>(nullptr))) != nullptr);
    QTRY_COMPARE(g->findChild<QLineEdit *>(QStringLiteral("contentEdit"))->text(),
                 QStringLiteral("ARG0*2,5"));
}

// Each row types part or all of a name, such as rat for rate, and gives the complete text expected
// for the first offer. The wording about atan2 holds no number and stays the same under both
// marks, so only the argument list before it changes.
void tst_DecimalMarkWindow::completionShowsTheMarkInForce_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");
    const QString atan2 = QStringLiteral(", the angle of the point (x, y), in the chosen unit");
    QTest::newRow("value with the comma") << "actionDecimal_mark_comma"
                                          << "rat"
                                          << "rate = 2,5";
    QTest::newRow("body with the comma") << "actionDecimal_mark_comma"
                                         << "halv"
                                         << "halve() = ARG0*0,5";
    QTest::newRow("arguments with the semicolon") << "actionDecimal_mark_comma"
                                                  << "atan2"
                                                  << "atan2(y;x)" + atan2;
    QTest::newRow("value with the point") << "actionDecimal_mark_point"
                                          << "rat"
                                          << "rate = 2.5";
    QTest::newRow("body with the point") << "actionDecimal_mark_point"
                                         << "halv"
                                         << "halve() = ARG0*0.5";
    QTest::newRow("arguments with the comma") << "actionDecimal_mark_point"
                                              << "atan2"
                                              << "atan2(y,x)" + atan2;
}

// The offer of names shows values, bodies and argument lists with the mark in force.
void tst_DecimalMarkWindow::completionShowsTheMarkInForce() {
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    // The variable and the function come from the state file, as a later start finds them.
    writeFile(directory->filePath("calcsettings"), stateFile);
    start();
    action(qPrintable(entry))->trigger();
    input()->setFocus();
    QTest::keyClicks(input(), typed);
    auto *offer = child<QListView>("nameOffer");
    QTRY_VERIFY(offer->isVisible());
    // The accessible text joins the name and its description in one string, so one comparison
    // covers the whole row. Only the first offer is looked at.
    QCOMPARE(offer->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), row);
}

// The class with Q_OBJECT is declared in this source file, so the code moc makes for it has to be
// included here, after the class.
QTEST_MAIN(tst_DecimalMarkWindow)
#include "decimalmarkwindow_test.moc"
