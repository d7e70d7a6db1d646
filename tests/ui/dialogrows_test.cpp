// The variables and functions dialog open beside the real window, offscreen: a calculation,
// an assignment or a definition made with Return touches only the rows and delete-list items
// of the names it changed. Every other row stays the same widget, showing the same text, and
// every other item of the delete lists stays the same item. Names deleted in the delete tab by
// clicks and keys leave the other names in the list and in the state file.
#include "engine/calculator.h"
#include "tests/support/enginetables.h"
#include "tests/support/qtsupport.h"
#include "tests/support/rowsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/dialogs/funcswidget.h"
#include "ui/dialogs/funcwidget.h"
#include "ui/dialogs/varsfuncsdialog.h"
#include "ui/dialogs/varswidget.h"
#include "ui/dialogs/varwidget.h"

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <string>

namespace {

using testsupport::readFile;

constexpr int variables = 120;
constexpr int functions = 12;

// What a row showed before the calculation: the row itself and the text of every line edit in
// it.
struct rowShot {
    QPointer<QWidget> row;
    QStringList texts;
};

QStringList editorTexts(const QWidget *row) {
    QStringList texts;
    for (const QLineEdit *edit : row->findChildren<QLineEdit *>()) {
        texts.append(edit->text());
    }
    return texts;
}

template <typename Row> std::map<QString, rowShot> shotOf(const QWidget *list) {
    std::map<QString, rowShot> shots;
    for (Row *row : testsupport::rowsOf<Row>(list)) {
        shots[row->knownName()] = {row, editorTexts(row)};
    }
    return shots;
}

// The rows of a delete list by their names; a row that stays keeps its index valid.
std::map<QString, QPersistentModelIndex> itemsOf(const QListView *list) {
    std::map<QString, QPersistentModelIndex> items;
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        const QModelIndex index = list->model()->index(i, 0);
        items[index.data().toString()] = index;
    }
    return items;
}

QString itemText(const QListView *list, int row) {
    return list->model()->index(row, 0).data().toString();
}

// Every name of a delete list, and the names on show.
QStringList namesOf(const QListView *list, bool shownOnly) {
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (!shownOnly || !list->isRowHidden(row)) {
            names.append(itemText(list, row));
        }
    }
    return names;
}

// The keys of a state file: the version byte, then key, 0, value, 0 per entry.
QStringList stateKeys(const QByteArray &file) {
    const QList<QByteArray> fields = file.mid(1).split('\0');
    QStringList keys;
    for (qsizetype field = 0; field + 1 < fields.size(); field += 2) {
        keys.append(QString::fromUtf8(fields.at(field)));
    }
    return keys;
}

} // namespace

class tst_DialogRows : public QObject, private testsupport::windowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void returnTouchesOnlyChangedRows_data();
    void returnTouchesOnlyChangedRows();
    void deletionByClicksAndKeys_data();
    void deletionByClicksAndKeys();

private:
    // Opens the dialog from the window's button, with every row built, and gives the keyboard
    // back to the input line.
    void openDialog();

    QDialog *dialog = nullptr;
};

void tst_DialogRows::init() {
    // The engine's tables outlive each window.
    testsupport::clearEngineTables();
    enterTemporaryFolder();
    // A portable start, with v0 ... v119 and f0 ... f11 in the state file beside settings.ini.
    QFile settings(directory->filePath("settings.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[main]\nautoCheckForUpdates=false\n");
    settings.close();
    calc::stateFile state;
    for (int i = 0; i < variables; ++i) {
        state.entries["vv" + std::to_string(i)] = std::to_string(i);
    }
    for (int i = 0; i < functions; ++i) {
        state.entries["ff" + std::to_string(i)] = "ARG0*" + std::to_string(i);
    }
    state.writeFile(directory->filePath("calcsettings").toStdString());
}

void tst_DialogRows::cleanup() {
    leaveTemporaryFolder();
}

void tst_DialogRows::openDialog() {
    QTest::mouseClick(child<QPushButton>("showVarsFuncs"), Qt::LeftButton);
    dialog = window->findChild<QDialog *>(QStringLiteral("varsFuncsDialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The rows beyond the first screen are built in the background.
    auto *rows = dialog->findChild<varsWidget *>();
    QVERIFY(rows != nullptr);
    const int allRows = variables + 4; // and ans, pi, e and phi
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::rowsOf<varWidget>(rows).size(), allRows, 30000);
    // The dialog takes the keyboard first; the user then goes back to the main window.
    QTRY_VERIFY(dialog->isActiveWindow());
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    input()->setFocus();
}

void tst_DialogRows::returnTouchesOnlyChangedRows_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("deleteTab");
    QTest::addColumn<QStringList>("changedVariables");
    QTest::addColumn<QStringList>("changedFunctions");
    // The rows of names whose entries change, and what the changed variable rows show then.
    QTest::addColumn<QStringList>("shownValues");
    for (const bool deleteTab : {false, true}) {
        const char *tab = deleteTab ? ", delete tab shown" : "";
        QTest::addRow("a sum changes ans alone%s", tab)
            << "1+1" << deleteTab << QStringList{"ans"} << QStringList{} << QStringList{"2"};
        QTest::addRow("an assignment to a new variable%s", tab)
            << "w=5" << deleteTab << QStringList{"ans", "w"} << QStringList{}
            << QStringList{"5", "5"};
        QTest::addRow("an assignment to an existing variable%s", tab)
            << "v42=7" << deleteTab << QStringList{"ans", "v42"} << QStringList{}
            << QStringList{"7", "7"};
        QTest::addRow("a definition of a new function%s", tab)
            << "g(x)=x*2" << deleteTab << QStringList{} << QStringList{"g"} << QStringList{};
        QTest::addRow("a definition replacing a function%s", tab)
            << "f3(x)=x+3" << deleteTab << QStringList{} << QStringList{"f3"} << QStringList{};
        QTest::addRow("an expression that fails%s", tab)
            << "1/" << deleteTab << QStringList{} << QStringList{} << QStringList{};
    }
}

void tst_DialogRows::returnTouchesOnlyChangedRows() {
    QFETCH(QString, expression);
    QFETCH(bool, deleteTab);
    QFETCH(QStringList, changedVariables);
    QFETCH(QStringList, changedFunctions);
    QFETCH(QStringList, shownValues);
    start();
    openDialog();
    if (QTest::currentTestFailed()) {
        return;
    }
    auto *varRows = dialog->findChild<varsWidget *>();
    auto *funcRows = dialog->findChild<funcsWidget *>();
    auto *varsList = dialog->findChild<QListView *>(QStringLiteral("varsList"));
    auto *funcsList = dialog->findChild<QListView *>(QStringLiteral("funcsList"));
    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("varsFuncsTab"));
    QVERIFY(varRows != nullptr && funcRows != nullptr && varsList != nullptr &&
            funcsList != nullptr && tabs != nullptr);
    if (deleteTab) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tabs->count() - 1).center());
        QCOMPARE(varsList->model()->rowCount(), variables + 4);
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        input()->setFocus();
    }
    const std::map<QString, rowShot> varsBefore = shotOf<varWidget>(varRows);
    const std::map<QString, rowShot> funcsBefore = shotOf<funcWidget>(funcRows);
    const std::map<QString, QPersistentModelIndex> varItemsBefore = itemsOf(varsList);
    const std::map<QString, QPersistentModelIndex> funcItemsBefore = itemsOf(funcsList);

    QTest::keyClicks(input(), expression);
    QTest::keyClick(input(), Qt::Key_Return);
    QVERIFY(input()->text() != expression || expression == QLatin1String("1/"));
    QTest::qWait(0);

    // Every row of a name left alone is the same widget, showing the same texts.
    const auto unchangedRowsStay = [](const std::map<QString, rowShot> &before,
                                      const std::map<QString, rowShot> &after,
                                      const QStringList &changed) {
        for (const auto &[name, shot] : before) {
            if (changed.contains(name)) {
                continue;
            }
            const auto now = after.find(name);
            QVERIFY2(now != after.end(), qPrintable(name));
            QVERIFY2(!shot.row.isNull() && now->second.row == shot.row, qPrintable(name));
            QCOMPARE(now->second.texts, shot.texts);
        }
    };
    const std::map<QString, rowShot> varsAfter = shotOf<varWidget>(varRows);
    const std::map<QString, rowShot> funcsAfter = shotOf<funcWidget>(funcRows);
    unchangedRowsStay(varsBefore, varsAfter, changedVariables);
    if (QTest::currentTestFailed()) {
        return;
    }
    unchangedRowsStay(funcsBefore, funcsAfter, changedFunctions);
    if (QTest::currentTestFailed()) {
        return;
    }
    // The rows of the changed names show the new entries; no other row came or went.
    for (int i = 0; i < shownValues.size(); ++i) {
        const auto row = varsAfter.find(changedVariables[i]);
        QVERIFY2(row != varsAfter.end(), qPrintable(changedVariables[i]));
        QVERIFY(row->second.texts.contains(shownValues[i]));
    }
    std::size_t added = 0;
    for (const QString &name : changedVariables) {
        added += varsBefore.count(name) == 0 ? 1 : 0;
    }
    QCOMPARE(varsAfter.size(), varsBefore.size() + added);
    added = 0;
    for (const QString &name : changedFunctions) {
        added += funcsBefore.count(name) == 0 ? 1 : 0;
    }
    QCOMPARE(funcsAfter.size(), funcsBefore.size() + added);

    // The items of the delete lists stay the same items; a new name has joined in name order.
    const std::map<QString, QPersistentModelIndex> varItemsAfter = itemsOf(varsList);
    const std::map<QString, QPersistentModelIndex> funcItemsAfter = itemsOf(funcsList);
    for (const auto &[name, item] : varItemsBefore) {
        QVERIFY2(item.isValid() && item.data().toString() == name, qPrintable(name));
        QCOMPARE(varItemsAfter.at(name), item);
    }
    for (const auto &[name, item] : funcItemsBefore) {
        QVERIFY2(item.isValid() && item.data().toString() == name, qPrintable(name));
        QCOMPARE(funcItemsAfter.at(name), item);
    }
    if (deleteTab) {
        QCOMPARE(varItemsAfter.size(), varsAfter.size());
        QCOMPARE(funcItemsAfter.size(), funcsAfter.size());
        for (QListView *list : {varsList, funcsList}) {
            for (int i = 1; i < list->model()->rowCount(); ++i) {
                QVERIFY(itemText(list, i - 1) < itemText(list, i));
            }
        }
    }
}

// Names deleted in the delete tab as the user does it: a filter typed into the field, names
// clicked in the list (a second click unselects), keys pressed in the list, then a click on
// Delete. The list keeps every other name in order, the keyboard stays in it, the button is
// disabled, and the state file written at close holds every other name.
void tst_DialogRows::deletionByClicksAndKeys_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("functionsList");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("deleted");
    QTest::newRow("one variable clicked")
        << QString() << false << QStringList{"v57"} << QList<int>{} << QStringList{"v57"};
    QTest::newRow("a second click unselects a name")
        << QString() << false << QStringList{"v3", "v100", "v100", "v101", "v119"} << QList<int>{}
        << QStringList{"v101", "v119", "v3"};
    QTest::newRow("Space selects the name the arrow key moved to")
        << QString() << false << QStringList{"v0"} << QList<int>{Qt::Key_Down, Qt::Key_Space}
        << QStringList{"v0", "v1"};
    QTest::newRow("a variable found with the filter")
        << QStringLiteral("V11") << false << QStringList{"v114"} << QList<int>{}
        << QStringList{"v114"};
    QTest::newRow("two functions, the last one reached with End")
        << QString() << true << QStringList{"f0"} << QList<int>{Qt::Key_End, Qt::Key_Space}
        << QStringList{"f0", "f9"};
}

void tst_DialogRows::deletionByClicksAndKeys() {
    QFETCH(QString, filter);
    QFETCH(bool, functionsList);
    QFETCH(QStringList, clicked);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, deleted);
    start();
    openDialog();
    if (QTest::currentTestFailed()) {
        return;
    }
    dialog->activateWindow();
    QTRY_VERIFY(dialog->isActiveWindow());
    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("varsFuncsTab"));
    auto *list = dialog->findChild<QListView *>(functionsList ? QStringLiteral("funcsList")
                                                              : QStringLiteral("varsList"));
    auto *button = dialog->findChild<QPushButton *>(functionsList ? QStringLiteral("deleteFunc")
                                                                  : QStringLiteral("deleteVar"));
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("filterNames"));
    QVERIFY(tabs != nullptr && list != nullptr && button != nullptr && field != nullptr);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(tabs->count() - 1).center());
    if (!filter.isEmpty()) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, filter);
    }
    const QStringList before = namesOf(list, false);
    const QStringList shownBefore = namesOf(list, true);
    QVERIFY(!button->isEnabled());

    for (const QString &name : clicked) {
        const QModelIndexList found = list->model()->match(
            list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        QVERIFY2(found.size() == 1 && !list->isRowHidden(found.front().row()), qPrintable(name));
        list->scrollTo(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(found.front()).center());
    }
    for (const int key : keys) {
        QTest::keyClick(list, Qt::Key(key));
    }
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    QStringList remaining = before;
    QStringList shownRemaining = shownBefore;
    for (const QString &name : deleted) {
        QVERIFY2(remaining.removeOne(name) && shownRemaining.removeOne(name), qPrintable(name));
    }
    QCOMPARE(namesOf(list, false), remaining);
    QCOMPARE(namesOf(list, true), shownRemaining);
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    QVERIFY(!button->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));

    // Closed, the window writes the state file: the deleted names are gone, the rest stay.
    restart();
    const QStringList stored = stateKeys(readFile(directory->filePath("calcsettings")));
    for (int i = 0; i < variables; ++i) {
        const QString name = QStringLiteral("v%1").arg(i);
        QVERIFY2(stored.contains("v" + name) != deleted.contains(name), qPrintable(name));
    }
    for (int i = 0; i < functions; ++i) {
        const QString name = QStringLiteral("f%1").arg(i);
        QVERIFY2(stored.contains("f" + name) != deleted.contains(name), qPrintable(name));
    }
}

QTEST_MAIN(tst_DialogRows)
#include "dialogrows_test.moc"
