// The variable and function rows and their list widgets, offscreen: the name rule, free names
// for new and renamed rows, and the signals that carry every change out of the lists.
#include "desktop/names.h"
#include "tests/support/qtsupport.h"
#include "tests/support/rowsupport.h"
#include "ui/dialogs/funcswidget.h"
#include "ui/dialogs/funcwidget.h"
#include "ui/dialogs/numberbox.h"
#include "ui/dialogs/varswidget.h"
#include "ui/dialogs/varwidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <map>
#include <memory>

namespace {

using testsupport::rowsOf;

// Works for variable and function rows alike, since it looks the field up by object name below a
// plain QWidget. findChild() gives null when no such child exists, and the callers use the result
// unchecked, so a row must keep a QLineEdit named "nameEdit".
QLineEdit *nameEditOf(QWidget *row) {
    return row->findChild<QLineEdit *>("nameEdit");
}

// Keeps the order of the rows, so comparing the result with a list checks where each row stands as
// well as what it is called.
QStringList namesOf(const QList<varWidget *> &rows) {
    QStringList names;
    for (const varWidget *row : rows) {
        names.append(row->name());
    }
    return names;
}

// Replaces the whole name of a row by typing text over it, as one edit per key.
void typeName(QWidget *row, const QString &text) {
    // With the whole name selected, the first key replaces it and the later keys continue at the
    // caret. The row corrects its name between keys, so a key can land on a corrected name rather
    // than on the text typed so far.
    QLineEdit *edit = nameEditOf(row);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per table row. Each test builds its own widgets and
// the class has no fields, so nothing is carried from one test to the next.
class tst_EditorWidgets : public QObject {
    Q_OBJECT

private slots:
    void cleanName_data();
    void cleanName();
    void uniqueName_data();
    void uniqueName();
    void typedNamesAreCleanedAtOnce_data();
    void typedNamesAreCleanedAtOnce();
    void addButtonsGiveFreeNames();
    void clashIsCorrectedWithoutReportingTheClashingName_data();
    void clashIsCorrectedWithoutReportingTheClashingName();
    void renameToTheCurrentNameReportsNothing();
    void valueBoxShowsNumbersAsTheCalculatorWritesThem_data();
    void valueBoxShowsNumbersAsTheCalculatorWritesThem();
    void valueBoxTakesWhatTheCalculatorReads_data();
    void valueBoxTakesWhatTheCalculatorReads();
    void valueBoxStepsByOneAndBackExactly();
    void valuesAndExpressionsAreReportedOnEveryChange();
    void setVarsReplacesTheRowsSilently();
    void functionRowShowsItsNameUncleanedUntilEdited();
    void correctedNameKeepsTheCaretWhereTheUserTyped_data();
    void correctedNameKeepsTheCaretWhereTheUserTyped();
    void wheelOverAnUnfocusedValueScrollsTheList();
    void editorsHaveAccessibleNamesThatFollowTheName();
    void updateTouchesOnlyTheRowsThatDiffer();
    void longListBuildsItsRowsWhileShown();
};

// The rule behind the table: ASCII letters and underscores are kept, digits are kept only once
// something before them was kept, and the rest is dropped. For "12x3" the 1 and 2 go because
// nothing stands before them yet, x stays, and so does the 3 after it, giving "x3".
void tst_EditorWidgets::cleanName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("letters and capitals kept") << "Ab_cD"
                                               << "Ab_cD";
    QTest::newRow("blank dropped") << "a b"
                                   << "ab";
    QTest::newRow("leading minus and digit dropped") << "-1x"
                                                     << "x";
    QTest::newRow("underscore lets a digit follow") << "_1"
                                                    << "_1";
    QTest::newRow("digits after a letter kept") << "x12"
                                                << "x12";
    QTest::newRow("leading digits dropped, later ones kept") << "12x3"
                                                             << "x3";
    QTest::newRow("operators and brackets dropped") << "f(x)+1"
                                                    << "fx1";
    // Escaped bytes keep the source plain ASCII, so the row does not depend on the encoding the
    // compiler assumes.
    QTest::newRow("letters outside ASCII dropped") << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << "t";
    QTest::newRow("empty becomes noName") << ""
                                          << "noName";
    // No letter or underscore ever comes, so each digit still counts as leading and is dropped
    // with the minus and the blank. The empty remainder then takes the fallback name.
    QTest::newRow("nothing usable becomes noName") << "1-2 3"
                                                   << "noName";
}

void tst_EditorWidgets::cleanName() {
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    // The leading :: is needed: inside the class, the test slot of the same name hides the free
    // function.
    QCOMPARE(::cleanName(typed), cleaned);
}

// A free base comes back unchanged. Otherwise the result is the base plus the lowest number from 1
// up that no name made of base and number uses. allowOneMatch is for renaming, where the row being
// renamed is itself among the names.
void tst_EditorWidgets::uniqueName_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("allowOneMatch");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no rows") << QStringList() << "newVar" << false << "newVar";
    QTest::newRow("no clash") << QStringList{"x", "newVar1"} << "newVar" << false << "newVar";
    QTest::newRow("first clash takes 1") << QStringList{"newVar"} << "newVar" << false << "newVar1";
    QTest::newRow("next after 1 and 2")
        << QStringList{"newVar", "newVar1", "newVar2"} << "newVar" << false << "newVar3";
    QTest::newRow("gap filled first")
        << QStringList{"newVar", "newVar2"} << "newVar" << false << "newVar1";
    // Both newVar1 and newVar01 stand for the number 1, so the taken numbers are 1 and 2 and the
    // next free one is 3. Counting the matching names instead of the distinct numbers would give
    // 4.
    QTest::newRow("a number taken twice counts once")
        << QStringList{"newVar", "newVar2", "newVar1", "newVar01"} << "newVar" << false
        << "newVar3";
    QTest::newRow("0 is no number")
        << QStringList{"newVar", "newVar0"} << "newVar" << false << "newVar1";
    QTest::newRow("65535 is the last number")
        << QStringList{"x", "x1", "x65535"} << "x" << false << "x2";
    // x65536 is ignored, while x000001 is read as 1 in spite of its zeros. With x itself taken,
    // the lowest free number is therefore 2.
    QTest::newRow("above 65535 is no number")
        << QStringList{"x", "x65536", "x000001"} << "x" << false << "x2";
    QTest::newRow("rest that is not a number")
        << QStringList{"x", "x1a", "xa1"} << "x" << false << "x1";
    QTest::newRow("names are case-sensitive")
        << QStringList{"NewVar", "newvar"} << "newVar" << false << "newVar";
    QTest::newRow("renamed row itself is tolerated") << QStringList{"a", "b"} << "a" << true << "a";
    // One "a" may be the renamed row itself, but two mean that another row has the name too, so
    // the result moves on to a1.
    QTest::newRow("second equal row clashes") << QStringList{"b", "a", "a"} << "a" << true << "a1";
    QTest::newRow("numbered rows alone are no clash")
        << QStringList{"a", "a1"} << "a" << true << "a";
}

void tst_EditorWidgets::uniqueName() {
    QFETCH(QStringList, names);
    QFETCH(QString, base);
    QFETCH(bool, allowOneMatch);
    QFETCH(QString, expected);
    QCOMPARE(::uniqueName(base, allowOneMatch, names), expected);

    // The list widgets ask the same question of the names their rows show.
    std::map<QString, calc::real> vars;
    for (const QString &name : names) {
        vars[name] = 0;
    }
    // A map merges equal names, so a table row that lists a name twice cannot be rebuilt as a list
    // widget. {"b", "a", "a"} gives a map of 2 for 3 names and is checked against the free
    // function alone.
    if (vars.size() == size_t(names.size())) {
        varsWidget list(vars, nullptr);
        QCOMPARE(list.uniqueName(base, allowOneMatch), expected);
    }
}

// The reported column lists the new name of each rename in order. Typing "a b" over the old name
// reports "a", then nothing for the blank because the cleaned name stays "a", then "ab".
void tst_EditorWidgets::typedNamesAreCleanedAtOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("blank between letters typed")
        << "a b" << false << "ab" << QStringList{"a", "ab"};
    QTest::newRow("underscore and digit typed") << "_1" << false << "_1" << QStringList{"_", "_1"};
    // A paste is one edit, so "-1x" is cleaned as a whole and gives a single rename to x. Typed
    // key by key, the minus alone would already have left noName.
    QTest::newRow("minus and digit before a letter pasted")
        << "-1x" << true << "x" << QStringList{"x"};
    QTest::newRow("digit typed into an emptied name")
        << "1" << false << "noName" << QStringList{"noName"};
}

void tst_EditorWidgets::typedNamesAreCleanedAtOnce() {
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(QStringList, reported);

    varsWidget list({{"old", 1}}, nullptr);
    list.show();
    QSignalSpy renamedSpy(&list, &varsWidget::varRenamed);
    varWidget *row = rowsOf<varWidget>(&list).first();
    QLineEdit *edit = nameEditOf(row);
    // Pasting goes through the application's clipboard and overwrites whatever text it held.
    if (pasted) {
        QGuiApplication::clipboard()->setText(typed);
        edit->setFocus();
        edit->selectAll();
        edit->paste();
    } else {
        typeName(row, typed);
    }
    QCOMPARE(edit->text(), shown);

    // Each edit that changes the cleaned name is reported at once, as a chain of renames.
    QStringList newNames;
    // The chain starts at the name the row was built with, and the old name in each report must be
    // the new name of the one before. A receiver that keeps its variables by name can then find
    // the entry each time: for "_1" the steps are old to _, then _ to _1.
    QString previous = "old";
    for (const QList<QVariant> &call : renamedSpy) {
        QCOMPARE(call.at(0).toString(), previous);
        previous = call.at(1).toString();
        newNames.append(previous);
    }
    QCOMPARE(newNames, reported);

    // Deleting the whole name leaves noName.
    edit->setText("abc");
    row->rename("abc");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString("noName"));
    QCOMPARE(renamedSpy.last().at(1).toString(), QString("noName"));
}

// Each click asks for a free name from a fixed base, so three clicks give newVar, newVar1 and
// newVar2. The report carries the start value as well as the name: 0 for a variable, ARG0+ARG1 for
// a function.
void tst_EditorWidgets::addButtonsGiveFreeNames() {
    varsWidget vars({}, nullptr);
    QSignalSpy varAdded(&vars, &varsWidget::varAdded);
    auto *addVar = vars.findChild<QPushButton *>("addButton");
    QCOMPARE(addVar->text(), QString("Add variable"));
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(addVar, Qt::LeftButton);
    }
    QCOMPARE(namesOf(rowsOf<varWidget>(&vars)), (QStringList{"newVar", "newVar1", "newVar2"}));
    QCOMPARE(varAdded.count(), 3);
    QCOMPARE(varAdded.at(0).at(0).toString(), QString("newVar"));
    QCOMPARE(varAdded.at(0).at(1).toDouble(), 0.0);
    QCOMPARE(varAdded.at(2).at(0).toString(), QString("newVar2"));
    // The new rows stand above the button.
    const QList<varWidget *> rows = rowsOf<varWidget>(&vars);
    // Layouts give their widgets places when the window is shown, so the positions can be compared
    // only after this call.
    vars.show();
    QVERIFY(rows.last()->geometry().bottom() < addVar->geometry().top());

    funcsWidget funcs({}, nullptr);
    QSignalSpy funcAdded(&funcs, &funcsWidget::funcAdded);
    auto *addFunc = funcs.findChild<QPushButton *>("addButton");
    QCOMPARE(addFunc->text(), QString("Add function"));
    QTest::mouseClick(addFunc, Qt::LeftButton);
    QTest::mouseClick(addFunc, Qt::LeftButton);
    QCOMPARE(funcAdded.count(), 2);
    QCOMPARE(funcAdded.at(0), (QList<QVariant>{"newFunc", "ARG0+ARG1"}));
    QCOMPARE(funcAdded.at(1), (QList<QVariant>{"newFunc1", "ARG0+ARG1"}));
    const QList<funcWidget *> funcRows = rowsOf<funcWidget>(&funcs);
    QCOMPARE(funcRows.last()->findChild<QLineEdit *>("contentEdit")->text(), QString("ARG0+ARG1"));
}

// The edited column is a row index. The lists sort their rows by name, so the names here are given
// in that order to keep the index right. A typed "\b" stands for one Backspace at the end of the
// name, and an empty reported list means no rename signal at all.
void tst_EditorWidgets::clashIsCorrectedWithoutReportingTheClashingName_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("edited");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("b replaced by taken a becomes a1") << QStringList{"a", "b"} << 1 << "a"
                                                      << "a1" << QStringList{"b", "a1"};
    // Backspace turns a1 into a, which the other row has. The lowest free number is 1, because the
    // edited row no longer shows a1, so the name returns to a1. That is the name last reported,
    // hence no signal.
    QTest::newRow("a1 shortened to taken a returns to a1") << QStringList{"a", "a1"} << 1 << "\b"
                                                           << "a1" << QStringList();
    QTest::newRow("earlier row renamed onto a later one") << QStringList{"a", "c"} << 0 << "c"
                                                          << "c1" << QStringList{"a", "c1"};
    // Typing x over y clashes with the first row and x1 is taken too, so x2 is chosen. Only the
    // step from y to x2 is reported.
    QTest::newRow("free number chosen past taken ones") << QStringList{"x", "x1", "y"} << 2 << "x"
                                                        << "x2" << QStringList{"y", "x2"};
}

void tst_EditorWidgets::clashIsCorrectedWithoutReportingTheClashingName() {
    QFETCH(QStringList, names);
    QFETCH(int, edited);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, reported);

    // The same names go into a variable list and a function list, so each table row holds both
    // widgets to the same behaviour.
    std::map<QString, calc::real> vars;
    std::map<QString, QString> funcs;
    for (const QString &name : names) {
        vars[name] = 1;
        funcs[name] = "ARG0";
    }
    varsWidget varList(vars, nullptr);
    funcsWidget funcList(funcs, nullptr);
    varList.show();
    funcList.show();
    QSignalSpy varRenamed(&varList, &varsWidget::varRenamed);
    QSignalSpy funcRenamed(&funcList, &funcsWidget::funcRenamed);

    // The casts give both rows one type, which the braced list needs, and nameEditOf() asks for no
    // more than a QWidget.
    for (QWidget *row : {static_cast<QWidget *>(rowsOf<varWidget>(&varList).at(edited)),
                         static_cast<QWidget *>(rowsOf<funcWidget>(&funcList).at(edited))}) {
        QLineEdit *edit = nameEditOf(row);
        edit->setFocus();
        if (typed == "\b") {
            // Moves the caret to the end without selecting, so that Backspace removes one
            // character and not the whole name.
            edit->end(false);
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            typeName(row, typed);
        }
        QCOMPARE(edit->text(), shown);
    }
    // One signal at most, going straight from the old name to the corrected one. If the clashing
    // name were reported on the way, a receiver that keeps entries by name would have two entries
    // under one name for a moment.
    for (QSignalSpy *spy : {&varRenamed, &funcRenamed}) {
        if (reported.isEmpty()) {
            QCOMPARE(spy->count(), 0);
        } else {
            QCOMPARE(spy->count(), 1);
            QCOMPARE(spy->first().at(0).toString(), reported.at(0));
            QCOMPARE(spy->first().at(1).toString(), reported.at(1));
        }
    }
}

// The name is cleaned before it is compared with the one held, so "a-b c" becomes "abc" and counts
// as no change. Without the second argument the last call would be silent too, as the row is
// already called abd.
void tst_EditorWidgets::renameToTheCurrentNameReportsNothing() {
    varWidget row("abc", 1, nullptr, 0);
    QSignalSpy renamed(&row, &varWidget::renamed);
    row.rename("a-b c");
    QCOMPARE(renamed.count(), 0);
    QCOMPARE(row.name(), QString("abc"));
    row.rename("abd");
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.first().at(0).toString(), QString("abc"));
    // A forced old name replaces the remembered one before comparing.
    row.rename("abd", "zzz");
    QCOMPARE(renamed.count(), 2);
    QCOMPARE(renamed.last().at(0).toString(), QString("zzz"));
    QCOMPARE(renamed.last().at(1).toString(), QString("abd"));
}

// The expected texts have up to 15 significant digits and an exponent of at least three digits, so
// 1e20 reads "1e+020" and not "1e+20". Infinity and NaN appear as lower-case words.
void tst_EditorWidgets::valueBoxShowsNumbersAsTheCalculatorWritesThem_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("pi, 15 digits") << M_PI << "3.14159265358979";
    QTest::newRow("large") << 1e20 << "1e+020";
    QTest::newRow("beyond 2^63") << -1e30 << "-1e+030";
    QTest::newRow("small") << 1e-15 << "1e-015";
    QTest::newRow("infinity") << double(INFINITY) << "inf";
    QTest::newRow("NaN") << double(NAN) << "nan";
}

// Every value shows as the calculator writes it, and showing it changes nothing: the row holds
// the exact value and reports nothing.
void tst_EditorWidgets::valueBoxShowsNumbersAsTheCalculatorWritesThem() {
    QFETCH(double, value);
    QFETCH(QString, text);
    varWidget row("x", value, nullptr, 0);
    row.show();
    QSignalSpy valueChanged(&row, &varWidget::valueChanged);
    auto *box = row.findChild<numberBox *>("valueBox");
    QCOMPARE(box->text(), text);
    // Focus in and out, as the Tab key does, leaves the value alone.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    box->clearFocus();
    QCOMPARE(box->text(), text);
    const double held = box->value();
    // Compared with == because QCOMPARE lets doubles differ slightly. The 15 digits shown for pi
    // do not read back as M_PI, so a box that took its value from its own text on losing the focus
    // would fail here. NaN equals nothing, itself included, and needs its own test.
    QVERIFY(held == value || (std::isnan(held) && std::isnan(value)));
    QCOMPARE(valueChanged.count(), 0);
}

// The value column is what the row holds after the box is left, so refused texts expect 7, the
// value the row starts with. "1:30" is read as hours and minutes and stored in seconds: 1 * 3600 +
// 30 * 60 = 5400. "0x1F" is 16 + 15 = 31.
void tst_EditorWidgets::valueBoxTakesWhatTheCalculatorReads_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("value");
    QTest::newRow("exponent") << "1e5" << true << 1e5;
    QTest::newRow("negative fraction") << "-2.5" << true << -2.5;
    QTest::newRow("hexadecimal") << "0x1F" << true << 31.0;
    QTest::newRow("time") << "1:30" << true << 5400.0;
    QTest::newRow("infinity") << "inf" << true << double(INFINITY);
    QTest::newRow("decimal comma") << "12,5" << false << 7.0;
    QTest::newRow("expression") << "2+3" << false << 7.0;
    QTest::newRow("word") << "abc" << false << 7.0;
}

// Typed text is stored, when the box is left, if the calculator reads it as a number; anything
// else shows in red, nothing of it is stored (not the "12" on the way to "12,5" either), and
// the stored value comes back.
void tst_EditorWidgets::valueBoxTakesWhatTheCalculatorReads() {
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(double, value);
    // The text is stored when the focus moves on, so the window needs a second field to take it.
    // The window must be active first, because Qt delivers focus changes only there.
    QWidget window;
    auto *row = new varWidget("x", 7, &window, 0);
    auto *other = new QLineEdit(&window);
    other->move(0, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy valueChanged(row, &varWidget::valueChanged);
    auto *box = row->findChild<numberBox *>("valueBox");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Checked before the focus moves: the mark for unreadable text follows the typing, while
    // storing waits until the box is left.
    QCOMPARE(box->findChild<QLineEdit *>()->property("invalidNumber").toBool(), !taken);
    other->setFocus();
    QCOMPARE(box->value(), value);
    QCOMPARE(row->value().toDouble(), value);
    if (taken) {
        // One report for the whole entry. Storing at each key would report 1 on the way to 1e5.
        QCOMPARE(valueChanged.count(), 1);
        QCOMPARE(valueChanged.last().at(1).toDouble(), value);
    } else {
        QCOMPARE(valueChanged.count(), 0);
        // Leaving the box with refused text puts the stored value back on show and clears the
        // mark, so the field does not stay red over a good number.
        QCOMPARE(box->text(), QString("7"));
        QVERIFY(!box->findChild<QLineEdit *>()->property("invalidNumber").toBool());
    }
}

// The arrow keys step by exactly 1, and back again to exactly the value stepped from.
void tst_EditorWidgets::valueBoxStepsByOneAndBackExactly() {
    QWidget window;
    auto *row = new varWidget("pi", M_PI, &window, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy valueChanged(row, &varWidget::valueChanged);
    auto *box = row->findChild<numberBox *>("valueBox");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), M_PI + 1);
    QCOMPARE(box->text(), QString("4.14159265358979"));
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    // The steps start from the value held, not from the 15 digits on show, and the way back must
    // end on the very same double. QCOMPARE would accept a near miss, so == is used.
    QVERIFY(box->value() == M_PI);
    QVERIFY(valueChanged.last().at(1).toDouble() == M_PI);
    // Each of the four arrow keys reports once, including those on the way back; stepping does not
    // wait for the box to be left.
    QCOMPARE(valueChanged.count(), 4);
    box->clearFocus();
    QVERIFY(box->value() == M_PI);

    varWidget large("big", 1e20, nullptr, 0);
    auto *largeBox = large.findChild<numberBox *>("valueBox");
    largeBox->stepBy(1);
    // Doubles near 1e20 lie 16384 apart, so 1e20 + 1 rounds to 1e20 again. The step has to leave
    // the value there and not cut it to some smaller limit.
    QCOMPARE(largeBox->value(), 1e20 + 1);
}

// Changes made by the program and by the user take the same way out of the list: changeValue() and
// an arrow key both end in varValueChanged, with the current name first and the new value second.
void tst_EditorWidgets::valuesAndExpressionsAreReportedOnEveryChange() {
    varsWidget vars({{"x", 1}}, nullptr);
    vars.show();
    QSignalSpy valueChanged(&vars, &varsWidget::varValueChanged);
    varWidget *row = rowsOf<varWidget>(&vars).first();
    row->changeValue(2.5);
    QCOMPARE(valueChanged.count(), 1);
    QCOMPARE(valueChanged.first(), (QList<QVariant>{"x", 2.5}));
    row->changeValue(2.5); // unchanged: nothing to report
    QCOMPARE(valueChanged.count(), 1);
    auto *box = row->findChild<numberBox *>("valueBox");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up); // one step of the spin box
    QCOMPARE(valueChanged.count(), 2);
    QCOMPARE(valueChanged.last().at(1).toDouble(), 3.5);
    // The value is reported under the name the editor shows, after a rename too.
    typeName(row, "y");
    row->changeValue(7);
    QCOMPARE(valueChanged.last(), (QList<QVariant>{"y", 7.0}));

    funcsWidget funcs({{"f", "ARG0"}}, nullptr);
    funcs.show();
    QSignalSpy contentChanged(&funcs, &funcsWidget::funcContentChanged);
    funcWidget *funcRow = rowsOf<funcWidget>(&funcs).first();
    auto *content = funcRow->findChild<QLineEdit *>("contentEdit");
    content->setFocus();
    content->end(false);
    // Unlike the value box, an expression is reported at each key, even when it is unfinished:
    // "ARG0*" goes out before "ARG0*2".
    QTest::keyClicks(content, "*2");
    QCOMPARE(contentChanged.count(), 2);
    QCOMPARE(contentChanged.at(0), (QList<QVariant>{"f", "ARG0*"}));
    QCOMPARE(contentChanged.at(1), (QList<QVariant>{"f", "ARG0*2"}));
    funcRow->changeContent("ARG0+ARG1");
    QCOMPARE(contentChanged.last(), (QList<QVariant>{"f", "ARG0+ARG1"}));
}

// The spies are attached before the first setVars(), so the loading itself is covered. The second
// call replaces rather than merges: C, a and b are gone and z alone remains.
void tst_EditorWidgets::setVarsReplacesTheRowsSilently() {
    varsWidget vars({}, nullptr);
    QSignalSpy added(&vars, &varsWidget::varAdded);
    QSignalSpy renamed(&vars, &varsWidget::varRenamed);
    QSignalSpy changed(&vars, &varsWidget::varValueChanged);
    vars.setVars({{"b", 2}, {"a", 1}, {"C", 3}});
    const QList<varWidget *> rows = rowsOf<varWidget>(&vars);
    // Map order: capitals before small letters.
    QCOMPARE(namesOf(rows), (QStringList{"C", "a", "b"}));
    QCOMPARE(rows.at(2)->findChild<numberBox *>("valueBox")->value(), 2.0);
    vars.setVars({{"z", 9}});
    QCOMPARE(namesOf(rowsOf<varWidget>(&vars)), QStringList{"z"});
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(added.count() + renamed.count() + changed.count(), 0);

    // A name that breaks the rule is cleaned when a variable row is built.
    vars.setVars({{"1bad name", 0}});
    QCOMPARE(namesOf(rowsOf<varWidget>(&vars)), QStringList{"badname"});
}

// A function row keeps a name that breaks the rule until the first edit, which then cleans the
// whole text: "bad name" plus x becomes "badnamex". The rename carries the old name with its
// blank, since that is the name the receiver knows the function by.
void tst_EditorWidgets::functionRowShowsItsNameUncleanedUntilEdited() {
    funcsWidget funcs({{"bad name", "1"}}, nullptr);
    funcs.show();
    QSignalSpy renamed(&funcs, &funcsWidget::funcRenamed);
    funcWidget *row = rowsOf<funcWidget>(&funcs).first();
    QLineEdit *edit = nameEditOf(row);
    QCOMPARE(edit->text(), QString("bad name"));
    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), QString("badnamex"));
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.first(), (QList<QVariant>{"bad name", "badnamex"}));
}

// In the typed column "\b" stands for the Backspace key and other characters are typed as they
// are. The last two columns give the caret and the selected text after the last key, for variable
// and function rows alike.
void tst_EditorWidgets::correctedNameKeepsTheCaretWhereTheUserTyped_data() {
    QTest::addColumn<bool>("function");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("caret"); // -1: the whole name selected first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("shownCaret");
    QTest::addColumn<QString>("selected");
    for (const bool function : {false, true}) {
        const QByteArray kind = function ? "function: " : "variable: ";
        // Row 0 is the one edited.
        QTest::newRow(kind + "emptied name leaves noName selected")
            << function << QStringList{"total"} << -1 << "\b"
            << "noName" << 0 << "noName";
        QTest::newRow(kind + "typing over noName replaces it")
            << function << QStringList{"total"} << -1 << "\bsum"
            << "sum" << 3 << "";
        // Typing pi reaches a taken name, so 1 is added and selected with the caret in front of
        // it, at 2. A further key replaces the 1, which is how the next table row gets to "pie"
        // and not "pi1e".
        QTest::newRow(kind + "free number selected so that typing replaces it")
            << function << QStringList{"x", "pi"} << -1 << "pi"
            << "pi1" << 2 << "1";
        QTest::newRow(kind + "typing pie over a name past pi")
            << function << QStringList{"x", "pi"} << -1 << "pie"
            << "pie" << 3 << "";
        QTest::newRow(kind + "character dropped in the middle")
            << function << QStringList{"total"} << 2 << "-"
            << "total" << 2 << "";
        // The dropped minus must leave the caret at 2, between "to" and "tal", so that x lands
        // there and gives "toxtal". A caret sent to the end would give "totalx".
        QTest::newRow(kind + "letter typed after a dropped one")
            << function << QStringList{"total"} << 2 << "-x"
            << "toxtal" << 3 << "";
        QTest::newRow(kind + "leading digit dropped")
            << function << QStringList{"total"} << 0 << "1"
            << "total" << 0 << "";
        // Typing a before bc makes the taken name abc. The number is added at the end, but the
        // caret stays behind the a and nothing is selected, so further typing goes on in the
        // middle of the name.
        QTest::newRow(kind + "clash made in the middle keeps the caret")
            << function << QStringList{"bc", "abc"} << 0 << "a"
            << "abc1" << 1 << "";
    }
}

void tst_EditorWidgets::correctedNameKeepsTheCaretWhereTheUserTyped() {
    QFETCH(bool, function);
    QFETCH(QStringList, names);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, shownCaret);
    QFETCH(QString, selected);

    // Owns whichever list is built below; the row belongs to that list and goes with it.
    std::unique_ptr<QWidget> list;
    QWidget *row = nullptr;
    if (function) {
        std::map<QString, QString> funcs;
        for (const QString &name : names) {
            funcs[name] = "ARG0";
        }
        auto *funcList = new funcsWidget(funcs, nullptr);
        list.reset(funcList);
        for (funcWidget *candidate : rowsOf<funcWidget>(funcList)) {
            // Found by name, since the list sorts its rows: of {"x", "pi"} the edited x comes
            // second.
            if (candidate->name() == names.first()) {
                row = candidate;
            }
        }
    } else {
        std::map<QString, calc::real> vars;
        for (const QString &name : names) {
            vars[name] = 1;
        }
        auto *varList = new varsWidget(vars, nullptr);
        list.reset(varList);
        for (varWidget *candidate : rowsOf<varWidget>(varList)) {
            if (candidate->name() == names.first()) {
                row = candidate;
            }
        }
    }
    QVERIFY(row != nullptr);
    list->show();
    QLineEdit *edit = nameEditOf(row);
    edit->setFocus();
    if (caret < 0) {
        edit->selectAll();
    } else {
        edit->setCursorPosition(caret);
    }
    for (const QChar key : typed) {
        if (key == '\b') {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(edit, QString(key));
        }
    }
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->cursorPosition(), shownCaret);
    QCOMPARE(edit->selectedText(), selected);
}

void tst_EditorWidgets::wheelOverAnUnfocusedValueScrollsTheList() {
    std::map<QString, calc::real> vars;
    for (int i = 0; i < 40; ++i) {
        // Two digits with a leading zero make the name order the same as the number order, so row
        // 1 is v01 and holds 1.
        vars[QString("v%1").arg(i, 2, 10, QChar('0'))] = i;
    }
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(new varsWidget(vars, nullptr));
    area.resize(300, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    QScrollBar *bar = area.verticalScrollBar();
    // The checks on scrolling mean something only if the rows do not fit into the 200 pixels of
    // height.
    QVERIFY(bar->maximum() > 0);
    varWidget *row = rowsOf<varWidget>(area.widget()).at(1);
    auto *box = row->findChild<numberBox *>("valueBox");
    QVERIFY(box->isVisible());

    auto wheel = [&](int steps) {
        const QPointF inside = QPointF(box->rect().center());
        // 120 units are one notch of a common mouse wheel. The event goes straight to the box, and
        // if the box ignores it Qt passes it up through the parents to the scroll area.
        QWheelEvent event(inside, box->mapToGlobal(inside), QPoint(), QPoint(0, steps * 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &event);
    };
    // Without the focus: the list scrolls, the value stays and the box takes no focus.
    wheel(-1);
    QCOMPARE(box->value(), 1.0);
    QVERIFY(!box->hasFocus());
    QVERIFY(bar->value() > 0);

    // With the focus: the value changes and the list stays.
    bar->setValue(0);
    box->setFocus();
    QVERIFY(box->hasFocus());
    wheel(1);
    QCOMPARE(box->value(), 2.0);
    QCOMPARE(bar->value(), 0);
}

// The accessible names contain the name of the row, so a rename must refresh them on the name
// field and on the field beside it; otherwise a screen reader would still announce the old name.
void tst_EditorWidgets::editorsHaveAccessibleNamesThatFollowTheName() {
    varsWidget vars({{"x", 1}}, nullptr);
    vars.show();
    varWidget *varRow = rowsOf<varWidget>(&vars).first();
    QCOMPARE(nameEditOf(varRow)->accessibleName(), QString("Name of variable x"));
    QCOMPARE(varRow->findChild<numberBox *>("valueBox")->accessibleName(), QString("Value of x"));
    typeName(varRow, "rate");
    QCOMPARE(nameEditOf(varRow)->accessibleName(), QString("Name of variable rate"));
    QCOMPARE(varRow->findChild<numberBox *>("valueBox")->accessibleName(),
             QString("Value of rate"));

    funcsWidget funcs({{"f", "ARG0"}}, nullptr);
    funcs.show();
    funcWidget *funcRow = rowsOf<funcWidget>(&funcs).first();
    QCOMPARE(nameEditOf(funcRow)->accessibleName(), QString("Name of function f"));
    QCOMPARE(funcRow->findChild<QLineEdit *>("contentEdit")->accessibleName(),
             QString("Expression of f"));
    typeName(funcRow, "g");
    QCOMPARE(funcRow->findChild<QLineEdit *>("contentEdit")->accessibleName(),
             QString("Expression of g"));
    // A new row is named at once as well.
    QTest::mouseClick(funcs.findChild<QPushButton *>("addButton"), Qt::LeftButton);
    QCOMPARE(nameEditOf(rowsOf<funcWidget>(&funcs).last())->accessibleName(),
             QString("Name of function newFunc"));
}

void tst_EditorWidgets::updateTouchesOnlyTheRowsThatDiffer() {
    varsWidget vars({{"b", 2}, {"d", 4}, {"f", 1.0 / 3.0}}, nullptr);
    vars.show();
    QSignalSpy added(&vars, &varsWidget::varAdded);
    QSignalSpy renamed(&vars, &varsWidget::varRenamed);
    QSignalSpy changed(&vars, &varsWidget::varValueChanged);
    const QList<varWidget *> before = rowsOf<varWidget>(&vars);
    QLineEdit *focused = nameEditOf(before.at(1));
    focused->setFocus();
    // Setting the text of a QLineEdit moves its caret to the end. A caret parked at 0 therefore
    // shows whether the field was written again.
    focused->setCursorPosition(0);

    // New names join in name order; a changed value shows in its row.
    vars.updateVars({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 5}, {"f", 1.0 / 3.0}, {"z", 26}});
    QCOMPARE(namesOf(rowsOf<varWidget>(&vars)), (QStringList{"a", "b", "c", "d", "f", "z"}));
    const QList<varWidget *> after = rowsOf<varWidget>(&vars);
    // The same row objects must still be there, at places 1, 3 and 4 between the new a, c and z.
    // Rebuilt rows with equal contents would fail this and would lose the focus.
    QCOMPARE((QList<varWidget *>{after.at(1), after.at(3), after.at(4)}), before);
    QCOMPARE(after.at(3)->findChild<numberBox *>("valueBox")->value(), 5.0);
    QCOMPARE(after.at(2)->findChild<numberBox *>("valueBox")->value(), 3.0);
    // The row being edited keeps its caret; nothing is reported.
    QCOMPARE(focused->cursorPosition(), 0);
    QCOMPARE(added.count() + renamed.count() + changed.count(), 0);

    // Removed names lose their rows.
    vars.updateVars({{"b", 2}, {"f", 1.0 / 3.0}});
    QCOMPARE(namesOf(rowsOf<varWidget>(&vars)), (QStringList{"b", "f"}));
    QCOMPARE(rowsOf<varWidget>(&vars).first(), before.at(0));

    // A function row being typed in keeps its text and caret when its expression is the same.
    funcsWidget funcs({{"g", "ARG0*2"}}, nullptr);
    funcs.show();
    auto *content = rowsOf<funcWidget>(&funcs).first()->findChild<QLineEdit *>("contentEdit");
    content->setFocus();
    // Typing x at 2 gives "ARxG0*2" with the caret at 3. The update brings this same text back,
    // and writing it again would move the caret to the end. The update after it differs and does
    // replace the text.
    content->setCursorPosition(2);
    QTest::keyClicks(content, "x");
    funcs.updateFuncs({{"g", "ARxG0*2"}});
    QCOMPARE(content->cursorPosition(), 3);
    funcs.updateFuncs({{"g", "ARG0*3"}});
    QCOMPARE(content->text(), QString("ARG0*3"));
}

void tst_EditorWidgets::longListBuildsItsRowsWhileShown() {
    std::map<QString, calc::real> vars;
    QStringList names;
    for (int i = 0; i < 400; ++i) {
        // Three digits with leading zeros keep the map order equal to the order of the names list
        // compared below.
        const QString name = QString("v%1").arg(i, 3, 10, QChar('0'));
        vars[name] = i;
        names.append(name);
    }
    varsWidget list(vars, nullptr);
    // The first screen at once, the rest only while the list is shown.
    const int builtAtOnce = int(rowsOf<varWidget>(&list).size());
    QVERIFY(builtAtOnce > 10);
    QVERIFY(builtAtOnce < names.size());
    // Running the events while the list is hidden must add no rows; building goes on only after
    // show().
    QCoreApplication::processEvents();
    QCOMPARE(int(rowsOf<varWidget>(&list).size()), builtAtOnce);
    // Names still waiting for their rows are taken already.
    QCOMPARE(list.uniqueName("v399", false), QString("v3991"));

    list.show();
    // Keeps running the event loop until the count is reached or the time limit of the macro is
    // over, because the remaining rows come in later events.
    QTRY_COMPARE(int(rowsOf<varWidget>(&list).size()), names.size());
    QCOMPARE(namesOf(rowsOf<varWidget>(&list)), names);
    QCOMPARE(rowsOf<varWidget>(&list).last()->findChild<numberBox *>("valueBox")->value(), 399.0);

    // Adding to a list whose rows still wait builds them first: the new row stands last.
    varsWidget hidden(vars, nullptr);
    QSignalSpy added(&hidden, &varsWidget::varAdded);
    // The new name must come after v399, so the waiting rows are built within the click, although
    // the list is never shown. The single varAdded afterwards shows that rows built late are not
    // reported as new.
    hidden.findChild<QPushButton *>("addButton")->click();
    QCOMPARE(namesOf(rowsOf<varWidget>(&hidden)), names + QStringList{"newVar"});
    QCOMPARE(added.count(), 1);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_EditorWidgets)
#include "editorwidgets_test.moc"
