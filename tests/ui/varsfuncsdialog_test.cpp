// The variables and functions dialog with a real calculator service, offscreen: every change
// made in the dialog reaches the service and the engine, the delete tab's lists and buttons,
// reloading after a calculation, scrolling to a new row and re-texting on a language change.
#include "service/qtcalc.h"
#include "tests/support/qtsupport.h"
#include "tests/support/rowsupport.h"
#include "ui/dialogs/funcswidget.h"
#include "ui/dialogs/funcwidget.h"
#include "ui/dialogs/numberbox.h"
#include "ui/dialogs/varsfuncsdialog.h"
#include "ui/dialogs/varswidget.h"
#include "ui/dialogs/varwidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <memory>

namespace {

QStringList itemTexts(const QListView *list) {
    QStringList texts;
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        texts.append(list->model()->index(i, 0).data().toString());
    }
    return texts;
}

// The index of a delete list's row.
QModelIndex item(const QListView *list, int row) {
    return list->model()->index(row, 0);
}

void select(QListView *list, int row) {
    list->selectionModel()->select(item(list, row), QItemSelectionModel::Select);
}

QStringList selectedTexts(const QListView *list) {
    QStringList texts;
    for (const QModelIndex &index : list->selectionModel()->selectedRows()) {
        texts.append(index.data().toString());
    }
    return texts;
}

using testsupport::rowsOf;

template <typename Row> QStringList rowNames(const QWidget *list) {
    QStringList names;
    for (const Row *row : rowsOf<Row>(list)) {
        names.append(row->name());
    }
    return names;
}

// Replaces the whole text of an editor as a user does, one key at a time.
void retype(QLineEdit *edit, const QString &text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class tst_VarsFuncsDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void variablesAddedRenamedAndEditedReachTheEngine();
    void functionsAddedRenamedAndEditedReachTheEngine();
    void deleteTabListsFillAndButtonsFollowTheSelection();
    void deletingVariablesAndFunctions();
    void deletedConstantComesBackWithItsValue();
    void reloadShowsAVariableAssignedByACalculation();
    void addingScrollsTheTabToTheNewRow();
    void closeHidesAndKeepsTheDialog();
    void languageChangeRetextsTheDialog();
    void calculationShowsAtOnceKeepingRowsScrollAndFocus();
    void hiddenDialogCatchesUpWhenShown();
    void refusedRenameShowsTheKeptName();
    void tabTitlesFitInBothLanguages();
    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();

private:
    // The result text of calculating expression, or the error sentence.
    QString calculate(const QString &expression);
    QWidget *page(const QString &scrollArea) const;

    QTemporaryDir workingDir;
    QString startDir;
    QTCalc *service = nullptr;
    varsFuncsDialog *dialog = nullptr;
};

void tst_VarsFuncsDialog::initTestCase() {
    // The service keeps its state file in the current directory.
    QVERIFY(workingDir.isValid());
    startDir = QDir::currentPath();
    QDir::setCurrent(workingDir.path());
    service = new QTCalc(outputAuto, angleRadians);
}

void tst_VarsFuncsDialog::init() {
    // Start every case from the constants alone.
    for (const auto &[name, value] : service->getVars()) {
        service->deleteVar(name);
    }
    for (const auto &[name, content] : service->getFuncs()) {
        service->deleteFunc(name);
    }
    service->setVar("x", 1);
    service->setVar("y", 2);
    service->setFunc("f", "ARG0*2");
    dialog = new varsFuncsDialog(service, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void tst_VarsFuncsDialog::cleanup() {
    delete dialog;
    dialog = nullptr;
}

void tst_VarsFuncsDialog::cleanupTestCase() {
    delete service;
    QDir::setCurrent(startDir);
}

QString tst_VarsFuncsDialog::calculate(const QString &expression) {
    QSignalSpy result(service, &QTCalc::result);
    service->calculate(expression);
    return result.count() == 1 ? result.first().at(0).toString() : QString("no answer");
}

QWidget *tst_VarsFuncsDialog::page(const QString &scrollArea) const {
    return dialog->findChild<QScrollArea *>(scrollArea)->widget();
}

void tst_VarsFuncsDialog::variablesAddedRenamedAndEditedReachTheEngine() {
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    QCOMPARE(tabs->currentIndex(), 0);
    QWidget *vars = page("scrollVariables");
    QVERIFY(qobject_cast<varsWidget *>(vars));
    QCOMPARE(rowNames<varWidget>(vars), (QStringList{"ans", "e", "phi", "pi", "x", "y"}));

    QTest::mouseClick(vars->findChild<QPushButton *>("addButton"), Qt::LeftButton);
    QCOMPARE(service->getVars().count("newVar"), size_t(1));
    QCOMPARE(calculate("newVar+1"), QString("1"));

    varWidget *row = rowsOf<varWidget>(vars).last();
    row->findChild<numberBox *>("valueBox")->setValue(2.5);
    QCOMPARE(service->getVars().at("newVar"), 2.5);

    // Every keystroke renames the variable in the engine, not only the finished name.
    auto *nameEdit = row->findChild<QLineEdit *>("nameEdit");
    retype(nameEdit, "r");
    QCOMPARE(service->getVars().count("r"), size_t(1));
    QTest::keyClicks(nameEdit, "ate");
    const auto vars2 = service->getVars();
    QCOMPARE(vars2.count("newVar") + vars2.count("r") + vars2.count("ra"), size_t(0));
    QCOMPARE(vars2.at("rate"), 2.5);
    QCOMPARE(calculate("rate*2"), QString("5"));

    // A name another row uses is corrected before the service hears of it.
    retype(nameEdit, "x");
    QCOMPARE(nameEdit->text(), QString("x1"));
    QCOMPARE(service->getVars().at("x"), 1.0);
    QCOMPARE(service->getVars().at("x1"), 2.5);
}

void tst_VarsFuncsDialog::functionsAddedRenamedAndEditedReachTheEngine() {
    QWidget *funcs = page("scrollFunctions");
    QVERIFY(qobject_cast<funcsWidget *>(funcs));
    QCOMPARE(rowNames<funcWidget>(funcs), QStringList{"f"});

    QTest::mouseClick(funcs->findChild<QPushButton *>("addButton"), Qt::LeftButton);
    QCOMPARE(service->getFuncs().at("newFunc"), QString("ARG0+ARG1"));
    QCOMPARE(calculate("newFunc(2,3)"), QString("5"));

    funcWidget *row = rowsOf<funcWidget>(funcs).last();
    retype(row->findChild<QLineEdit *>("contentEdit"), "ARG0*ARG1");
    QCOMPARE(service->getFuncs().at("newFunc"), QString("ARG0*ARG1"));
    QCOMPARE(calculate("newFunc(2,3)"), QString("6"));

    retype(row->findChild<QLineEdit *>("nameEdit"), "mul");
    QCOMPARE(service->getFuncs().count("newFunc"), size_t(0));
    QCOMPARE(calculate("mul(4,5)"), QString("20"));
    QCOMPARE(calculate("f(4)"), QString("8"));
}

void tst_VarsFuncsDialog::deleteTabListsFillAndButtonsFollowTheSelection() {
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    auto *varsList = dialog->findChild<QListView *>("varsList");
    auto *funcsList = dialog->findChild<QListView *>("funcsList");
    auto *deleteVar = dialog->findChild<QPushButton *>("deleteVar");
    auto *deleteFunc = dialog->findChild<QPushButton *>("deleteFunc");
    QVERIFY(!deleteVar->isEnabled());
    QVERIFY(!deleteFunc->isEnabled());

    // Changes made since the dialog opened show when the tab is chosen.
    service->setVar("B", 3);
    service->setFunc("g", "1");
    tabs->setCurrentIndex(2);
    QCOMPARE(itemTexts(varsList), (QStringList{"B", "ans", "e", "phi", "pi", "x", "y"}));
    QCOMPARE(itemTexts(funcsList), (QStringList{"f", "g"}));

    // One selected item enables the button; deselecting it again does not disable it.
    QTest::mouseClick(varsList->viewport(), Qt::LeftButton, {},
                      varsList->visualRect(item(varsList, 4)).center());
    QVERIFY(deleteVar->isEnabled());
    QVERIFY(!deleteFunc->isEnabled());
    QTest::mouseClick(varsList->viewport(), Qt::LeftButton, {},
                      varsList->visualRect(item(varsList, 4)).center());
    QVERIFY(selectedTexts(varsList).isEmpty());
    QVERIFY(deleteVar->isEnabled());

    // Pressing it with nothing selected deletes nothing and disables it.
    QSignalSpy deleted(dialog, &varsFuncsDialog::deleteVar);
    QTest::mouseClick(deleteVar, Qt::LeftButton);
    QCOMPARE(deleted.count(), 0);
    QVERIFY(!deleteVar->isEnabled());
    QCOMPARE(itemTexts(varsList).size(), 7);

    select(funcsList, 1);
    QVERIFY(deleteFunc->isEnabled());
}

void tst_VarsFuncsDialog::deletingVariablesAndFunctions() {
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    tabs->setCurrentIndex(2);
    auto *varsList = dialog->findChild<QListView *>("varsList");
    auto *funcsList = dialog->findChild<QListView *>("funcsList");
    auto *deleteVar = dialog->findChild<QPushButton *>("deleteVar");
    auto *deleteFunc = dialog->findChild<QPushButton *>("deleteFunc");

    QSignalSpy varsDeleted(dialog, &varsFuncsDialog::deleteVar);
    select(varsList, 4); // x
    select(varsList, 5); // y
    QTest::mouseClick(deleteVar, Qt::LeftButton);
    QCOMPARE(varsDeleted.count(), 2);
    QCOMPARE(varsDeleted.at(0).at(0).toString(), QString("x"));
    QCOMPARE(varsDeleted.at(1).at(0).toString(), QString("y"));
    QVERIFY(!deleteVar->isEnabled());
    QCOMPARE(itemTexts(varsList), (QStringList{"ans", "e", "phi", "pi"}));
    QCOMPARE(rowNames<varWidget>(page("scrollVariables")), (QStringList{"ans", "e", "phi", "pi"}));
    QCOMPARE(service->getVars().count("x"), size_t(0));
    QCOMPARE(calculate("x"), QString("Unknown variable: x"));

    QSignalSpy funcsDeleted(dialog, &varsFuncsDialog::deleteFunc);
    select(funcsList, 0);
    QTest::mouseClick(deleteFunc, Qt::LeftButton);
    QCOMPARE(funcsDeleted.count(), 1);
    QVERIFY(!deleteFunc->isEnabled());
    QVERIFY(itemTexts(funcsList).isEmpty());
    QVERIFY(rowNames<funcWidget>(page("scrollFunctions")).isEmpty());
    QCOMPARE(calculate("f(1)"), QString("Unknown function: f"));
}

void tst_VarsFuncsDialog::deletedConstantComesBackWithItsValue() {
    service->setVar("pi", 3);
    dialog->reload();
    dialog->findChild<QTabWidget *>("varsFuncsTab")->setCurrentIndex(2);
    auto *varsList = dialog->findChild<QListView *>("varsList");
    select(varsList, 3);
    QCOMPARE(item(varsList, 3).data().toString(), QString("pi"));
    QTest::mouseClick(dialog->findChild<QPushButton *>("deleteVar"), Qt::LeftButton);
    QCOMPARE(itemTexts(varsList), (QStringList{"ans", "e", "phi", "pi", "x", "y"}));
    varWidget *piRow = rowsOf<varWidget>(page("scrollVariables")).at(3);
    QCOMPARE(piRow->name(), QString("pi"));
    // Exactly pi, not pi rounded for the box.
    QVERIFY(piRow->findChild<numberBox *>("valueBox")->value() == M_PI);
}

void tst_VarsFuncsDialog::reloadShowsAVariableAssignedByACalculation() {
    dialog->findChild<QTabWidget *>("varsFuncsTab")->setCurrentIndex(2);
    QCOMPARE(calculate("a=4"), QString("4"));
    dialog->reload();
    // The new row joins in name order (ans, 0 before the first calculation, was there
    // already), as the delete list does.
    QCOMPARE(rowNames<varWidget>(page("scrollVariables")),
             (QStringList{"a", "ans", "e", "phi", "pi", "x", "y"}));
    QCOMPARE(itemTexts(dialog->findChild<QListView *>("varsList")),
             (QStringList{"a", "ans", "e", "phi", "pi", "x", "y"}));
    varWidget *row = rowsOf<varWidget>(page("scrollVariables")).first();
    QCOMPARE(row->findChild<numberBox *>("valueBox")->value(), 4.0);
}

void tst_VarsFuncsDialog::addingScrollsTheTabToTheNewRow() {
    auto *varsArea = dialog->findChild<QScrollArea *>("scrollVariables");
    auto *funcsArea = dialog->findChild<QScrollArea *>("scrollFunctions");
    auto *addVar = varsArea->widget()->findChild<QPushButton *>("addButton");
    for (int i = 0; i < 25; ++i) {
        QTest::mouseClick(addVar, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QVERIFY(varsArea->verticalScrollBar()->maximum() > 0);
    QVERIFY(varsArea->verticalScrollBar()->value() > 0);
    QCOMPARE(funcsArea->verticalScrollBar()->value(), 0);

    dialog->findChild<QTabWidget *>("varsFuncsTab")->setCurrentIndex(1);
    auto *addFunc = funcsArea->widget()->findChild<QPushButton *>("addButton");
    const int varsScrolled = varsArea->verticalScrollBar()->value();
    for (int i = 0; i < 25; ++i) {
        QTest::mouseClick(addFunc, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QVERIFY(funcsArea->verticalScrollBar()->value() > 0);
    QCOMPARE(varsArea->verticalScrollBar()->value(), varsScrolled);
}

void tst_VarsFuncsDialog::closeHidesAndKeepsTheDialog() {
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    tabs->setCurrentIndex(1);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QTest::mouseClick(dialog->findChild<QPushButton *>("buttonClose"), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog->isVisible());
    dialog->show();
    QCOMPARE(tabs->currentIndex(), 1);
}

void tst_VarsFuncsDialog::languageChangeRetextsTheDialog() {
    QTranslator dutch;
    QVERIFY(dutch.load("lang_nl", TARNIVOX_RUN_DIR));
    QVERIFY(QCoreApplication::installTranslator(&dutch));
    QCoreApplication::processEvents(); // the language change reaches the windows as an event
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    QCOMPARE(dialog->windowTitle(), QString("Variabelen en functies"));
    QCOMPARE(tabs->tabText(0), QString("&Variabelen"));
    QCOMPARE(tabs->tabToolTip(1), QString("Alle functies tonen"));
    QCOMPARE(dialog->findChild<QLabel *>("labelFuncsList")->text(), QString("Functies:"));
    QCOMPARE(dialog->findChild<QPushButton *>("buttonClose")->text(), QString("Sluiten"));
    QVERIFY(dialog->findChild<QPushButton *>("deleteVar")
                ->toolTip()
                .contains("Geselecteerde variabele(n) verwijderen"));
    QCOMPARE(page("scrollVariables")->findChild<QPushButton *>("addButton")->text(),
             QString("Variabele toevoegen"));
    QCOMPARE(page("scrollFunctions")->findChild<QPushButton *>("addButton")->text(),
             QString("Functie toevoegen"));
    auto *funcRow = page("scrollFunctions")->findChild<funcWidget *>();
    QCOMPARE(funcRow->findChild<QLineEdit *>("contentEdit")->toolTip(),
             QString("Wat de functie doet"));

    QCoreApplication::removeTranslator(&dutch);
    QCoreApplication::processEvents();
    QCOMPARE(tabs->tabText(0), QString("&Variables"));
    QCOMPARE(funcRow->findChild<QLineEdit *>("contentEdit")->toolTip(),
             QString("What the function does"));
}

void tst_VarsFuncsDialog::calculationShowsAtOnceKeepingRowsScrollAndFocus() {
    delete dialog;
    for (int i = 0; i < 120; ++i) {
        service->setVar(QString("v%1").arg(i, 3, 10, QChar('0')), i);
    }
    dialog = new varsFuncsDialog(service, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget *vars = page("scrollVariables");
    QTRY_COMPARE(int(rowsOf<varWidget>(vars).size()), 126);

    // The user scrolls to the middle and edits a value there.
    auto *area = dialog->findChild<QScrollArea *>("scrollVariables");
    varWidget *edited = rowsOf<varWidget>(vars).at(65);
    QCOMPARE(edited->name(), QString("v061"));
    // Once the rows are laid out.
    QTRY_VERIFY(edited->mapTo(vars, QPoint(0, 0)).y() > area->viewport()->height());
    area->ensureWidgetVisible(edited);
    auto *box = edited->findChild<numberBox *>("valueBox");
    box->setFocus();
    const int scrolled = area->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    const QList<varWidget *> before = rowsOf<varWidget>(vars);

    // A plain calculation (its result in ans, a row from the start), a changed value and two
    // new variables (one above, one below).
    QCOMPARE(calculate("1+1"), QString("2"));
    dialog->reload();
    QCOMPARE(calculate("v062=7"), QString("7"));
    dialog->reload();
    QCOMPARE(calculate("a=1"), QString("1"));
    dialog->reload();
    QCOMPARE(calculate("zz=5"), QString("5"));
    dialog->reload();

    // New rows join in name order; every other row is the one that was there.
    const QList<varWidget *> after = rowsOf<varWidget>(vars);
    QCOMPARE(after.size(), before.size() + 2);
    QCOMPARE(after.at(0)->name(), QString("a"));
    QCOMPARE(after.mid(1, before.size()), before);
    QCOMPARE(after.last()->name(), QString("zz"));
    QCOMPARE(after.last()->findChild<numberBox *>("valueBox")->value(), 5.0);
    QCOMPARE(after.at(67)->name(), QString("v062"));
    QCOMPARE(after.at(67)->findChild<numberBox *>("valueBox")->value(), 7.0);
    QVERIFY(box->hasFocus());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    QCoreApplication::processEvents();
    QCOMPARE(area->verticalScrollBar()->value(), scrolled);
    dialog->findChild<QTabWidget *>("varsFuncsTab")->setCurrentIndex(2);
    QVERIFY(itemTexts(dialog->findChild<QListView *>("varsList")).contains("zz"));
}

void tst_VarsFuncsDialog::hiddenDialogCatchesUpWhenShown() {
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    tabs->setCurrentIndex(2);
    auto *varsList = dialog->findChild<QListView *>("varsList");
    select(varsList, 5); // y
    QTest::mouseClick(dialog->findChild<QPushButton *>("buttonClose"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());

    QCOMPARE(calculate("h=3"), QString("3"));
    dialog->reload();
    service->deleteVar("x");
    service->setVar("y", 9);
    service->setFunc("g", "ARG0+1");
    dialog->reload();
    // Nothing is done while hidden.
    QCOMPARE(rowNames<varWidget>(page("scrollVariables")),
             (QStringList{"ans", "e", "phi", "pi", "x", "y"}));

    dialog->show();
    // New names join in name order.
    QCOMPARE(rowNames<varWidget>(page("scrollVariables")),
             (QStringList{"ans", "e", "h", "phi", "pi", "y"}));
    QCOMPARE(rowsOf<varWidget>(page("scrollVariables"))
                 .at(5)
                 ->findChild<numberBox *>("valueBox")
                 ->value(),
             9.0);
    QCOMPARE(rowNames<funcWidget>(page("scrollFunctions")), (QStringList{"f", "g"}));
    QCOMPARE(itemTexts(varsList), (QStringList{"ans", "e", "h", "phi", "pi", "y"}));
    QCOMPARE(itemTexts(dialog->findChild<QListView *>("funcsList")), (QStringList{"f", "g"}));
    // The selection of a name that stayed is kept.
    QCOMPARE(selectedTexts(varsList), QStringList{"y"});
}

void tst_VarsFuncsDialog::refusedRenameShowsTheKeptName() {
    QWidget *vars = page("scrollVariables");
    auto rowNamed = [&](const QString &name) -> varWidget * {
        for (varWidget *row : rowsOf<varWidget>(vars)) {
            if (row->name() == name) {
                return row;
            }
        }
        return nullptr;
    };

    // A constant renamed in the dialog is back under its own name at once, in name order.
    retype(rowNamed("pi")->findChild<QLineEdit *>("nameEdit"), "tau");
    QCOMPARE(rowNames<varWidget>(vars), (QStringList{"ans", "e", "phi", "pi", "tau", "x", "y"}));
    QVERIFY(rowNamed("pi")->findChild<numberBox *>("valueBox")->value() == M_PI);
    QCOMPARE(service->getVars().at("tau"), 3.141592653589793);

    // Typing "pie" over x passes the constant's name without keeping a number in it.
    varWidget *row = rowNamed("x");
    auto *nameEdit = row->findChild<QLineEdit *>("nameEdit");
    retype(nameEdit, "pie");
    QCOMPARE(nameEdit->text(), QString("pie"));
    QCOMPARE(service->getVars().at("pie"), 1.0);
    QCOMPARE(service->getVars().at("pi"), 3.141592653589793);

    // A name the service has but the dialog does not show yet (the dialog follows each change
    // once it is reported; this one is not) is refused by the service: the row shows the name
    // the variable kept, and its value still goes to that variable.
    {
        const QSignalBlocker unreported(service);
        service->setVar("k", 5);
    }
    retype(nameEdit, "k");
    QCOMPARE(nameEdit->text(), QString("pie"));
    QCOMPARE(row->knownName(), QString("pie"));
    QCOMPARE(service->getVars().at("k"), 5.0);
    row->changeValue(2);
    QCOMPARE(service->getVars().at("pie"), 2.0);
    QCOMPARE(service->getVars().at("k"), 5.0);

    // The same for functions.
    QWidget *funcs = page("scrollFunctions");
    {
        const QSignalBlocker unreported(service);
        service->setFunc("h", "ARG0");
    }
    auto *funcName = rowsOf<funcWidget>(funcs).first()->findChild<QLineEdit *>("nameEdit");
    retype(funcName, "h");
    QCOMPARE(funcName->text(), QString("f"));
    QCOMPARE(service->getFuncs().at("f"), QString("ARG0*2"));
    QCOMPARE(service->getFuncs().at("h"), QString("ARG0"));
}

void tst_VarsFuncsDialog::tabTitlesFitInBothLanguages() {
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    QTabBar *bar = tabs->tabBar();
    auto fits = [&] {
        QCoreApplication::processEvents();
        return bar->tabRect(bar->count() - 1).right() < bar->width() &&
               bar->geometry().right() < tabs->width();
    };
    QVERIFY(fits());
    QCOMPARE(dialog->width(), 400);

    QTranslator dutch;
    QVERIFY(dutch.load("lang_nl", TARNIVOX_RUN_DIR));
    QVERIFY(QCoreApplication::installTranslator(&dutch));
    QCoreApplication::processEvents();
    QCOMPARE(tabs->tabText(2), QString("Variabelen of functies ver&wijderen"));
    QVERIFY(fits());
    // The rows' accessible names are Dutch too.
    varWidget *varRow = rowsOf<varWidget>(page("scrollVariables")).at(4);
    QCOMPARE(varRow->findChild<QLineEdit *>("nameEdit")->accessibleName(),
             QString("Naam van variabele x"));
    QCOMPARE(varRow->findChild<numberBox *>("valueBox")->accessibleName(), QString("Waarde van x"));
    funcWidget *funcRow = rowsOf<funcWidget>(page("scrollFunctions")).first();
    QCOMPARE(funcRow->findChild<QLineEdit *>("nameEdit")->accessibleName(),
             QString("Naam van functie f"));
    QCOMPARE(funcRow->findChild<QLineEdit *>("contentEdit")->accessibleName(),
             QString("Expressie van f"));
    QCOMPARE(varRow->findChild<numberBox *>("valueBox")->toolTip(),
             QString("Waarde van de variabele"));

    QCoreApplication::removeTranslator(&dutch);
    QVERIFY(fits());
    QCOMPARE(dialog->width(), 400);
}

void tst_VarsFuncsDialog::tabFollowsTheReadingOrder_data() {
    QTest::addColumn<int>("tab");
    // The row is added after Tab has been pressed once (the order was fixed already).
    QTest::addColumn<bool>("addedLater");
    QTest::addColumn<QStringList>("expected");
    // The rows' editors (names and values, shown here as one group), the add button, Close,
    // then round again to the filter field above the tabs.
    QTest::newRow("variables") << 0 << false
                               << QStringList{"nameEdit", "addButton", "buttonClose",
                                              "filterNames"};
    QTest::newRow("functions") << 1 << false
                               << QStringList{"nameEdit", "addButton", "buttonClose",
                                              "filterNames"};
    QTest::newRow("delete") << 2 << false
                            << QStringList{"varsList", "funcsList", "buttonClose", "filterNames"};
    QTest::newRow("variables, a row added after a Tab")
        << 0 << true << QStringList{"nameEdit", "addButton", "buttonClose", "filterNames"};
    QTest::newRow("functions, a row added after a Tab")
        << 1 << true << QStringList{"nameEdit", "addButton", "buttonClose", "filterNames"};
}

void tst_VarsFuncsDialog::tabFollowsTheReadingOrder() {
    QFETCH(int, tab);
    QFETCH(bool, addedLater);
    QFETCH(QStringList, expected);
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    tabs->setCurrentIndex(tab);
    if (addedLater) {
        dialog->activateWindow();
        tabs->tabBar()->setFocus();
        QTRY_VERIFY(tabs->tabBar()->hasFocus());
        QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
    }
    // A row added after the dialog was built still comes before Close.
    if (tab < 2) {
        auto *area =
            dialog->findChild<QScrollArea *>(tab == 0 ? "scrollVariables" : "scrollFunctions");
        QTest::mouseClick(area->widget()->findChild<QPushButton *>("addButton"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    dialog->activateWindow();
    tabs->tabBar()->setFocus();
    QTRY_VERIFY(tabs->tabBar()->hasFocus());

    // Walk the whole chain once with Tab, noting each stop.
    QStringList stops;
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        QVERIFY2(qobject_cast<QScrollArea *>(focused) == nullptr,
                 qPrintable("a scroll area takes focus: " + focused->objectName()));
        if (focused == tabs->tabBar()) {
            break;
        }
        // Successive editors of the rows count once.
        const QString name = focused->objectName();
        if (stops.isEmpty() || stops.last() != name) {
            stops.append(name);
        }
    }
    // The row editors alternate between name and value; only the order of the groups matters.
    QStringList groups;
    for (const QString &stop : stops) {
        const bool rowEditor = expected.first() == "nameEdit" && !expected.contains(stop);
        const QString group = rowEditor ? QString("nameEdit") : stop;
        if (groups.isEmpty() || groups.last() != group) {
            groups.append(group);
        }
    }
    // On the delete tab the two delete buttons are disabled until a name is selected, so
    // they are no Tab stop yet.
    QVERIFY2(groups == expected, qPrintable(stops.join(" ")));
}

QTEST_MAIN(tst_VarsFuncsDialog)
#include "varsfuncsdialog_test.moc"
