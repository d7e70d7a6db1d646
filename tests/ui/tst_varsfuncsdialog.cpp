// The variables and functions dialog with a real calculator service, offscreen: every change
// made in the dialog reaches the service and the engine, the delete tab's lists and buttons,
// reloading after a calculation, scrolling to a new row and re-texting on a language change.
#include "service/qtcalc.h"
#include "ui/funcswidget.h"
#include "ui/funcwidget.h"
#include "ui/varsfuncsdialog.h"
#include "ui/varswidget.h"
#include "ui/varwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Texts come out in list order, so comparing the result checks the sorting as well as the content.
QStringList itemTexts(const QListWidget *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// The names follow the order of the parent's child list, which need not be the order on screen.
// Taking direct children only keeps out rows nested inside other widgets.
template <typename Row> QStringList rowNames(const QWidget *list) {
    QStringList names;
    for (const Row *row : list->findChildren<Row *>(Qt::FindDirectChildrenOnly))
        names.append(row->name());
    return names;
}

// Replaces the whole text of an editor as a user does, one key at a time.
void retype(QLineEdit *edit, const QString &text) {
    edit->setFocus();
    // With everything selected, the first key replaces the old text, so the editor goes from the
    // old name straight to the first letter: "mul" passes through "m" and "mu", with no empty text
    // in between.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test slot, and
// cleanupTestCase at the end. One service therefore serves the whole run, while each test gets a
// dialog of its own.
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

private:
    // The result text of calculating expression, or the error sentence.
    QString calculate(const QString &expression);
    QWidget *page(const QString &scrollArea) const;

    // Deleted with its contents when the test object is destroyed, so cleanupTestCase has to leave
    // it first.
    QTemporaryDir workingDir;
    QString startDir;
    // Shared by the tests, so whatever one of them changes stays until the next init resets it.
    QTCalc *service = nullptr;
    varsFuncsDialog *dialog = nullptr;
};

void tst_VarsFuncsDialog::initTestCase() {
    // The service keeps its state file in the current directory.
    QVERIFY(workingDir.isValid());
    startDir = QDir::currentPath();
    QDir::setCurrent(workingDir.path());
    // Has to come after the directory change, or the state file would belong to the directory the
    // run was started from.
    service = new QTCalc(outputAuto, angleRadians);
}

void tst_VarsFuncsDialog::init() {
    // Start every case from the constants alone.
    for (const auto &[name, value] : service->getVars())
        service->deleteVar(name);
    for (const auto &[name, content] : service->getFuncs())
        service->deleteFunc(name);
    // The loops above delete e, phi and pi as well, yet the tests find them present: a deleted
    // constant comes back. With x, y and f added, each test starts from five variables and one
    // function.
    service->setVar("x", 1);
    service->setVar("y", 2);
    service->setFunc("f", "ARG0*2");
    // Built after the data is set, so its rows show that data from the start. It has no parent, so
    // cleanup must delete it.
    dialog = new varsFuncsDialog(service, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

// Runs after a failed test too, so no selection, scroll position or open window is carried into
// the next one.
void tst_VarsFuncsDialog::cleanup() {
    delete dialog;
    dialog = nullptr;
}

void tst_VarsFuncsDialog::cleanupTestCase() {
    // The service goes while the temporary directory is still current, so a file it might save on
    // the way out would land there.
    delete service;
    QDir::setCurrent(startDir);
}

// The spy is connected before the call and read right after it, so this relies on the service
// answering before calculate returns. No signal, or more than one, gives "no answer". Errors
// arrive through the same signal, such as "Unknown variable: x".
QString tst_VarsFuncsDialog::calculate(const QString &expression) {
    QSignalSpy result(service, &QTCalc::result);
    service->calculate(expression);
    return result.count() == 1 ? result.first().at(0).toString() : QString("no answer");
}

// The name must be that of a scroll area in the dialog, because the found pointer is used without
// a check.
QWidget *tst_VarsFuncsDialog::page(const QString &scrollArea) const {
    return dialog->findChild<QScrollArea *>(scrollArea)->widget();
}

void tst_VarsFuncsDialog::variablesAddedRenamedAndEditedReachTheEngine() {
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    // The tests use the tab numbers directly: 0 is variables, 1 is functions and 2 holds the
    // delete lists.
    QCOMPARE(tabs->currentIndex(), 0);
    QWidget *vars = page("scrollVariables");
    QVERIFY(qobject_cast<varsWidget *>(vars));
    QCOMPARE(rowNames<varWidget>(vars), (QStringList{"e", "phi", "pi", "x", "y"}));

    QTest::mouseClick(vars->findChild<QPushButton *>("addButton"), Qt::LeftButton);
    QCOMPARE(service->getVars().count("newVar"), size_t(1));
    // A result of 1 shows that the engine knows the new variable and that it starts at 0.
    QCOMPARE(calculate("newVar+1"), QString("1"));

    // The row just added is the last child, after the five that init led to.
    varWidget *row = vars->findChildren<varWidget *>(Qt::FindDirectChildrenOnly).last();
    row->findChild<QDoubleSpinBox *>("valueBox")->setValue(2.5);
    QCOMPARE(service->getVars().at("newVar"), 2.5);

    // Every keystroke renames the variable in the engine, not only the finished name.
    auto *nameEdit = row->findChild<QLineEdit *>("nameEdit");
    retype(nameEdit, "r");
    QCOMPARE(service->getVars().count("r"), size_t(1));
    QTest::keyClicks(nameEdit, "ate");
    const auto vars2 = service->getVars();
    // A rename has to move the variable, not copy it, so the names passed on the way may not
    // remain. A sum of 0 rules out all three at once.
    QCOMPARE(vars2.count("newVar") + vars2.count("r") + vars2.count("ra"), size_t(0));
    QCOMPARE(vars2.at("rate"), 2.5);
    // 2.5 * 2 = 5, so the value came through every rename on the way from newVar to rate.
    QCOMPARE(calculate("rate*2"), QString("5"));

    // A name another row uses is corrected before the service hears of it.
    retype(nameEdit, "x");
    QCOMPARE(nameEdit->text(), QString("x1"));
    // Had the typed x gone through as it stood, one of the two values would have been lost; x
    // keeps 1 and the renamed variable keeps 2.5.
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

    funcWidget *row = funcs->findChildren<funcWidget *>(Qt::FindDirectChildrenOnly).last();
    // Typing passes through unfinished texts such as "ARG0*"; the checks look at the finished
    // content.
    retype(row->findChild<QLineEdit *>("contentEdit"), "ARG0*ARG1");
    QCOMPARE(service->getFuncs().at("newFunc"), QString("ARG0*ARG1"));
    // The old content would give 2 + 3 = 5; 6 shows that the engine calculates with the new one.
    QCOMPARE(calculate("newFunc(2,3)"), QString("6"));

    retype(row->findChild<QLineEdit *>("nameEdit"), "mul");
    QCOMPARE(service->getFuncs().count("newFunc"), size_t(0));
    QCOMPARE(calculate("mul(4,5)"), QString("20"));
    // The other function still doubles its argument, so the edits stayed with their own row.
    QCOMPARE(calculate("f(4)"), QString("8"));
}

void tst_VarsFuncsDialog::deleteTabListsFillAndButtonsFollowTheSelection() {
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    auto *varsList = dialog->findChild<QListWidget *>("varsList");
    auto *funcsList = dialog->findChild<QListWidget *>("funcsList");
    auto *deleteVar = dialog->findChild<QPushButton *>("deleteVar");
    auto *deleteFunc = dialog->findChild<QPushButton *>("deleteFunc");
    QVERIFY(!deleteVar->isEnabled());
    QVERIFY(!deleteFunc->isEnabled());

    // Changes made since the dialog opened show when the tab is chosen.
    service->setVar("B", 3);
    service->setFunc("g", "1");
    tabs->setCurrentIndex(2);
    // Capital B comes before e, so the order goes by character code. Item 4, clicked below, is
    // therefore x.
    QCOMPARE(itemTexts(varsList), (QStringList{"B", "e", "phi", "pi", "x", "y"}));
    QCOMPARE(itemTexts(funcsList), (QStringList{"f", "g"}));

    // One selected item enables the button; deselecting it again does not disable it.
    QTest::mouseClick(varsList->viewport(), Qt::LeftButton, {},
                      varsList->visualItemRect(varsList->item(4)).center());
    QVERIFY(deleteVar->isEnabled());
    QVERIFY(!deleteFunc->isEnabled());
    QTest::mouseClick(varsList->viewport(), Qt::LeftButton, {},
                      varsList->visualItemRect(varsList->item(4)).center());
    // The second click on the same item takes it out of the selection again, so the list toggles
    // items on a click.
    QVERIFY(varsList->selectedItems().isEmpty());
    QVERIFY(deleteVar->isEnabled());

    // Pressing it with nothing selected deletes nothing and disables it.
    QSignalSpy deleted(dialog, &varsFuncsDialog::deleteVar);
    QTest::mouseClick(deleteVar, Qt::LeftButton);
    QCOMPARE(deleted.count(), 0);
    QVERIFY(!deleteVar->isEnabled());
    QCOMPARE(itemTexts(varsList).size(), 6);

    // Selecting from code, without a mouse click, must enable the button too.
    funcsList->item(1)->setSelected(true);
    QVERIFY(deleteFunc->isEnabled());
}

void tst_VarsFuncsDialog::deletingVariablesAndFunctions() {
    auto *tabs = dialog->findChild<QTabWidget *>("varsFuncsTab");
    tabs->setCurrentIndex(2);
    auto *varsList = dialog->findChild<QListWidget *>("varsList");
    auto *funcsList = dialog->findChild<QListWidget *>("funcsList");
    auto *deleteVar = dialog->findChild<QPushButton *>("deleteVar");
    auto *deleteFunc = dialog->findChild<QPushButton *>("deleteFunc");

    QSignalSpy varsDeleted(dialog, &varsFuncsDialog::deleteVar);
    // The list reads e, phi, pi, x, y here, so positions 3 and 4 are the two variables that are
    // not constants.
    varsList->item(3)->setSelected(true); // x
    varsList->item(4)->setSelected(true); // y
    QTest::mouseClick(deleteVar, Qt::LeftButton);
    // The dialog sends one signal for each selected name, in list order.
    QCOMPARE(varsDeleted.count(), 2);
    QCOMPARE(varsDeleted.at(0).at(0).toString(), QString("x"));
    QCOMPARE(varsDeleted.at(1).at(0).toString(), QString("y"));
    QVERIFY(!deleteVar->isEnabled());
    QCOMPARE(itemTexts(varsList), (QStringList{"e", "phi", "pi"}));
    // The rows on the variables tab must follow a deletion made on the delete tab.
    QCOMPARE(rowNames<varWidget>(page("scrollVariables")), (QStringList{"e", "phi", "pi"}));
    QCOMPARE(service->getVars().count("x"), size_t(0));
    QCOMPARE(calculate("x"), QString("Unknown variable: x"));

    QSignalSpy funcsDeleted(dialog, &varsFuncsDialog::deleteFunc);
    // This is the only function, so both its list and its page must end up empty.
    funcsList->item(0)->setSelected(true);
    QTest::mouseClick(deleteFunc, Qt::LeftButton);
    QCOMPARE(funcsDeleted.count(), 1);
    QVERIFY(!deleteFunc->isEnabled());
    QVERIFY(itemTexts(funcsList).isEmpty());
    QVERIFY(rowNames<funcWidget>(page("scrollFunctions")).isEmpty());
    QCOMPARE(calculate("f(1)"), QString("Unknown function: f"));
}

void tst_VarsFuncsDialog::deletedConstantComesBackWithItsValue() {
    // A wrong value is set first; otherwise a pi that was never restored would pass the check at
    // the end.
    service->setVar("pi", 3);
    dialog->reload();
    dialog->findChild<QTabWidget *>("varsFuncsTab")->setCurrentIndex(2);
    auto *varsList = dialog->findChild<QListWidget *>("varsList");
    varsList->item(2)->setSelected(true);
    QCOMPARE(varsList->item(2)->text(), QString("pi"));
    QTest::mouseClick(dialog->findChild<QPushButton *>("deleteVar"), Qt::LeftButton);
    QCOMPARE(itemTexts(varsList), (QStringList{"e", "phi", "pi", "x", "y"}));
    varWidget *piRow = page("scrollVariables")->findChildren<varWidget *>().at(2);
    QCOMPARE(piRow->name(), QString("pi"));
    // Pi to twelve decimals: 3.14159265358979 rounds to 3.141592653590. QCOMPARE allows doubles a
    // tiny relative difference.
    QCOMPARE(piRow->findChild<QDoubleSpinBox *>("valueBox")->value(), 3.141592653590);
}

void tst_VarsFuncsDialog::reloadShowsAVariableAssignedByACalculation() {
    // The delete tab is chosen before the calculation, so the new name can't get into its list
    // through a tab change; reload has to bring it.
    dialog->findChild<QTabWidget *>("varsFuncsTab")->setCurrentIndex(2);
    QCOMPARE(calculate("a=4"), QString("4"));
    dialog->reload();
    QCOMPARE(rowNames<varWidget>(page("scrollVariables")),
             (QStringList{"a", "e", "phi", "pi", "x", "y"}));
    QCOMPARE(itemTexts(dialog->findChild<QListWidget *>("varsList")),
             (QStringList{"a", "e", "phi", "pi", "x", "y"}));
    // The first child must be the row of a, so the child order has to follow the names even for a
    // variable that arrived later.
    varWidget *row = page("scrollVariables")->findChildren<varWidget *>().first();
    QCOMPARE(row->findChild<QDoubleSpinBox *>("valueBox")->value(), 4.0);
}

void tst_VarsFuncsDialog::addingScrollsTheTabToTheNewRow() {
    auto *varsArea = dialog->findChild<QScrollArea *>("scrollVariables");
    auto *funcsArea = dialog->findChild<QScrollArea *>("scrollFunctions");
    auto *addVar = varsArea->widget()->findChild<QPushButton *>("addButton");
    for (int i = 0; i < 25; ++i) {
        QTest::mouseClick(addVar, Qt::LeftButton);
        // Lets the layout and any queued scrolling finish before the next click, as the button
        // moves when a row is added.
        QCoreApplication::processEvents();
    }
    // Checked first because without a scroll range the position could not leave 0.
    QVERIFY(varsArea->verticalScrollBar()->maximum() > 0);
    QVERIFY(varsArea->verticalScrollBar()->value() > 0);
    QCOMPARE(funcsArea->verticalScrollBar()->value(), 0);

    dialog->findChild<QTabWidget *>("varsFuncsTab")->setCurrentIndex(1);
    auto *addFunc = funcsArea->widget()->findChild<QPushButton *>("addButton");
    // Kept to show that adding functions does not move the variables tab.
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
    // Not the tab the dialog opens on, so finding it again after showing shows that the state was
    // kept.
    tabs->setCurrentIndex(1);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QTest::mouseClick(dialog->findChild<QPushButton *>("buttonClose"), Qt::LeftButton);
    // Close goes through accept, which hides the dialog without deleting it.
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog->isVisible());
    dialog->show();
    QCOMPARE(tabs->currentIndex(), 1);
}

void tst_VarsFuncsDialog::languageChangeRetextsTheDialog() {
    QTranslator dutch;
    // The build must define TARNIVOX_RUN_DIR as the directory holding the language file.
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
    // This pointer is used again after the translator is removed, so a language change must
    // re-text the existing row and not replace it.
    auto *funcRow = page("scrollFunctions")->findChild<funcWidget *>();
    QCOMPARE(funcRow->findChild<QLineEdit *>("contentEdit")->toolTip(),
             QString("Wat de functie doet"));

    // Removing the translator sends a second language change, which must bring the source texts
    // back in the same widgets.
    QCoreApplication::removeTranslator(&dutch);
    QCoreApplication::processEvents();
    QCOMPARE(tabs->tabText(0), QString("&Variables"));
    QCOMPARE(funcRow->findChild<QLineEdit *>("contentEdit")->toolTip(),
             QString("What the function does"));
}

// Supplies a main that creates the application and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_VarsFuncsDialog)
#include "tst_varsfuncsdialog.moc"
