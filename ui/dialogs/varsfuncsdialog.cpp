#include "ui/dialogs/varsfuncsdialog.h"

#include "service/qtcalc.h"
#include "ui/dialogs/funcswidget.h"
#include "ui/dialogs/namelistmodel.h"
#include "ui/dialogs/varswidget.h"
#include "ui_varsfuncsdialog.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>

#include <algorithm>

namespace {

// The index of the tab that holds the two delete lists.
constexpr int deleteTab = 2;
// The width of the dialog when its tab titles need no more.
constexpr int defaultWidth = 400;

// The names of entries, in ascending order.
template <typename Value> QStringList namesOf(const std::map<QString, Value> &entries) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto &entry : entries) {
        names.append(entry.first);
    }
    return names;
}

} // namespace

varsFuncsDialog::varsFuncsDialog(QTCalc *service, QWidget *parent)
    : QDialog(parent), ui(new Ui::varsFuncsDialog), qtCalc(service),
      vars(new varsWidget(qtCalc->getVars(), nullptr)),
      funcs(new funcsWidget(shownFuncs(), nullptr)), varNames(new nameListModel(this)),
      funcNames(new nameListModel(this)) {
    vars->setDecimalMark(qtCalc->decimalMark());
    ui->setupUi(this);
    // Names are one line each (uniform item sizes in the form): the delete lists lay out
    // thousands of them without measuring each, and a name that comes or goes is one row
    // inserted or removed, so that adding or removing one costs no more than a frame.
    ui->varsList->setModel(varNames);
    ui->funcsList->setModel(funcNames);
    // A click on Delete leaves the keyboard in the list, where the deletion puts it anyway: a
    // push button that takes or gives up the keyboard has the dialog look through all its
    // widgets for its default button, more than a frame with thousands of rows. Tab still
    // reaches the buttons.
    ui->deleteVar->setFocusPolicy(Qt::TabFocus);
    ui->deleteFunc->setFocusPolicy(Qt::TabFocus);
    // One selected name enables the list's button; an emptied selection leaves it enabled,
    // only a deletion disables it.
    connect(ui->varsList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (ui->varsList->selectionModel()->hasSelection()) {
            ui->deleteVar->setEnabled(true);
        }
    });
    connect(ui->funcsList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (ui->funcsList->selectionModel()->hasSelection()) {
            ui->deleteFunc->setEnabled(true);
        }
    });
    // All three tab titles stay in view: the dialog is made wide enough for them.
    ui->varsFuncsTab->setUsesScrollButtons(false);
    fitTabs();

    // The scroll areas take the list widgets in place of the form's empty contents.
    ui->scrollVariables->setWidget(vars);
    connect(vars, &varsWidget::varAdded, this, &varsFuncsDialog::variableAdded);
    connect(vars, &varsWidget::varAdded, qtCalc, &QTCalc::setVar);
    connect(vars, &varsWidget::varRenamed, this, &varsFuncsDialog::variableRenamed);
    connect(vars, &varsWidget::varValueChanged, qtCalc, &QTCalc::setVar);

    ui->scrollFunctions->setWidget(funcs);
    connect(funcs, &funcsWidget::funcAdded, this, &varsFuncsDialog::functionAdded);
    connect(funcs, &funcsWidget::funcAdded, qtCalc, &QTCalc::setFunc);
    connect(funcs, &funcsWidget::funcRenamed, this, &varsFuncsDialog::functionRenamed);
    // A body is written with the mark in force and kept in the point form.
    connect(funcs, &funcsWidget::funcContentChanged, this,
            [this](const QString &name, const QString &content) {
                qtCalc->setFunc(name, qtCalc->storedForm(content));
            });
    connect(ui->filterNames, &QLineEdit::textChanged, this, &varsFuncsDialog::filterNames);
    connect(this, &varsFuncsDialog::deleteVar, qtCalc, &QTCalc::deleteVar);
    connect(this, &varsFuncsDialog::deleteFunc, qtCalc, &QTCalc::deleteFunc);
    connect(qtCalc, &QTCalc::namesChanged, this, &varsFuncsDialog::showChanges);
}

varsFuncsDialog::~varsFuncsDialog() {
    delete vars;
    delete funcs;
    delete ui;
}

void varsFuncsDialog::reload() {
    if (isVisible()) {
        refresh();
    } else {
        stale = true;
    }
}

void varsFuncsDialog::showChanges(const QStringList &variables, const QStringList &functions) {
    if (!isVisible()) {
        stale = true;
        return;
    }
    // The delete lists are kept in line only while on show, as in refresh().
    const bool listsShown = ui->varsFuncsTab->currentIndex() == deleteTab;
    for (const QString &name : variables) {
        calc::real value = 0;
        const bool exists = qtCalc->variable(name, value);
        vars->updateVar(name, exists ? &value : nullptr);
        if (listsShown) {
            const int row = varNames->showName(name, exists);
            if (row >= 0) {
                ui->varsList->setRowHidden(row, !vars->passesFilter(name));
            }
        }
    }
    for (const QString &name : functions) {
        QString content;
        const bool exists = qtCalc->function(name, content);
        // Bodies are shown with the mark in force, as refresh() shows them.
        content = qtCalc->shownForm(content);
        funcs->updateFunc(name, exists ? &content : nullptr);
        if (listsShown) {
            const int row = funcNames->showName(name, exists);
            if (row >= 0) {
                ui->funcsList->setRowHidden(row, !vars->passesFilter(name));
            }
        }
    }
}

void varsFuncsDialog::refresh() {
    stale = false;
    const std::map<QString, calc::real> currentVars = qtCalc->getVars();
    const std::map<QString, QString> currentFuncs = shownFuncs();
    vars->setDecimalMark(qtCalc->decimalMark());
    vars->updateVars(currentVars);
    funcs->updateFuncs(currentFuncs);
    // The delete lists are refilled whenever their tab is chosen; only a list on show is kept
    // in line (laying out a list view of 1,000 names again costs several frames).
    if (ui->varsFuncsTab->currentIndex() == deleteTab) {
        varNames->setNames(namesOf(currentVars));
        funcNames->setNames(namesOf(currentFuncs));
        filterDeleteList(ui->varsList);
        filterDeleteList(ui->funcsList);
    }
}

std::map<QString, QString> varsFuncsDialog::shownFuncs() const {
    std::map<QString, QString> shown = qtCalc->getFuncs();
    for (auto &entry : shown) {
        entry.second = qtCalc->shownForm(entry.second);
    }
    return shown;
}

void varsFuncsDialog::fitTabs() {
    ui->varsFuncsTab->updateGeometry();
    ui->verticalLayout->invalidate();
    const int width = qMax(defaultWidth, minimumSizeHint().width());
    setMinimumWidth(width);
    setMaximumWidth(width);
}

void varsFuncsDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fitTabs();
    }
}

void varsFuncsDialog::showEvent(QShowEvent *event) {
    if (stale) {
        refresh();
    }
    QDialog::showEvent(event);
}

bool varsFuncsDialog::focusNextPrevChild(bool next) {
    // Widgets made or moved into the dialog join the end of the chain, behind Close: while
    // Close is still last, the order fixed before holds, and a press costs no walk through
    // every row.
    if (previousInFocusChain() != ui->buttonClose) {
        fixTabOrder();
    }
    return QDialog::focusNextPrevChild(next);
}

void varsFuncsDialog::fixTabOrder() {
    // Qt's chain holds widgets in the order they were made or moved into the dialog: each
    // list's add button was made before its rows, and the rows long after Close. The add
    // buttons are moved behind their lists' last rows and Close to the end first.
    const auto lastInChain = [this](const QWidget *within, const QWidget *other) {
        QWidget *last = nullptr;
        for (QWidget *widget = nextInFocusChain(); widget != this;
             widget = widget->nextInFocusChain()) {
            if (widget != other && (within == this || within->isAncestorOf(widget))) {
                last = widget;
            }
        }
        return last;
    };
    for (QWidget *list : {static_cast<QWidget *>(vars), static_cast<QWidget *>(funcs)}) {
        auto *add =
            list->findChild<QPushButton *>(QStringLiteral("addButton"), Qt::FindDirectChildrenOnly);
        QWidget *lastRow = lastInChain(list, add);
        if (add != nullptr && lastRow != nullptr && lastRow->nextInFocusChain() != add) {
            QWidget::setTabOrder(lastRow, add);
        }
    }
    QWidget *last = lastInChain(this, ui->buttonClose);
    if (last != nullptr && last->nextInFocusChain() != ui->buttonClose) {
        QWidget::setTabOrder(last, ui->buttonClose);
    }
}

void varsFuncsDialog::on_buttonClose_clicked() {
    accept();
}

void varsFuncsDialog::on_deleteFunc_clicked() {
    deleteSelected(ui->funcsList, ui->deleteFunc, &varsFuncsDialog::deleteFunc);
}

void varsFuncsDialog::on_deleteVar_clicked() {
    deleteSelected(ui->varsList, ui->deleteVar, &varsFuncsDialog::deleteVar);
}

QStringList varsFuncsDialog::selectedNames(const QListView *list) const {
    const auto *names = static_cast<const nameListModel *>(list->model());
    QModelIndexList rows = list->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList selected;
    for (const QModelIndex &row : rows) {
        selected.append(names->name(row.row()));
    }
    return selected;
}

void varsFuncsDialog::deleteSelected(QListView *list, QPushButton *button,
                                     void (varsFuncsDialog::*deleted)(QString)) {
    // The service removes each name before the next is handled (direct connection), and its
    // row goes with it: the names are taken first.
    for (const QString &name : selectedNames(list)) {
        emit(this->*deleted)(name);
    }
    // The rows and the list followed each deletion (showChanges). The keyboard stays in the
    // list: a disabled button that kept it would pass it on through every row of the dialog.
    list->setFocus();
    button->setEnabled(false);
}

void varsFuncsDialog::on_varsFuncsTab_currentChanged(int index) {
    if (index == deleteTab) {
        fillDeleteLists();
    }
}

void varsFuncsDialog::variableAdded(QString, calc::real) {
    // The new row stands just above the add button, at the bottom of the rows.
    ui->scrollVariables->ensureVisible(0, vars->height(), 0, 0);
}

void varsFuncsDialog::functionAdded(QString, QString) {
    ui->scrollFunctions->ensureVisible(0, funcs->height(), 0, 0);
}

void varsFuncsDialog::variableRenamed(QString oldName, QString newName) {
    // A refused rename puts the old name back into the row.
    if (!qtCalc->renameVar(oldName, newName)) {
        vars->restoreName(newName, oldName);
    }
    // A renamed constant is back under its own name at once (showChanges).
}

void varsFuncsDialog::functionRenamed(QString oldName, QString newName) {
    if (!qtCalc->renameFunc(oldName, newName)) {
        funcs->restoreName(newName, oldName);
    }
}

void varsFuncsDialog::fillDeleteLists() {
    // The lists start afresh whenever their tab is chosen: no name is selected.
    ui->varsList->selectionModel()->clear();
    ui->funcsList->selectionModel()->clear();
    varNames->setNames(namesOf(qtCalc->getVars()));
    funcNames->setNames(namesOf(qtCalc->getFuncs()));
    filterDeleteList(ui->varsList);
    filterDeleteList(ui->funcsList);
}

void varsFuncsDialog::filterNames(const QString &text) {
    vars->setFilter(text);
    funcs->setFilter(text);
    // The delete lists are filtered again whenever their tab is chosen.
    if (ui->varsFuncsTab->currentIndex() == deleteTab) {
        filterDeleteList(ui->varsList);
        filterDeleteList(ui->funcsList);
    }
}

void varsFuncsDialog::filterDeleteList(QListView *list) {
    // The row lists decide what passes; both use the same rule. Only rows whose state changes
    // are touched.
    const auto *names = static_cast<const nameListModel *>(list->model());
    for (int row = 0; row < names->rowCount(); ++row) {
        const bool hidden = !vars->passesFilter(names->name(row));
        if (list->isRowHidden(row) != hidden) {
            list->setRowHidden(row, hidden);
        }
    }
}
