#include "ui/dialogs/varsfuncsdialog.h"

#include "service/qtcalc.h"
#include "ui/dialogs/funcswidget.h"
#include "ui/dialogs/varswidget.h"
#include "ui_varsfuncsdialog.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>

namespace {

// The index of the tab that holds the two delete lists.
constexpr int deleteTab = 2;
// The width of the dialog when its tab titles need no more.
constexpr int defaultWidth = 400;

// Brings a delete list (names in ascending order) in line with the names of entries, keeping
// the items and the selection of names that stay.
template <typename Value>
void syncNames(QListWidget *list, const std::map<QString, Value> &entries) {
    int index = 0;
    for (const auto &entry : entries) {
        while (index < list->count() && list->item(index)->text() < entry.first) {
            delete list->takeItem(index);
        }
        if (index == list->count() || list->item(index)->text() != entry.first) {
            list->insertItem(index, entry.first);
        }
        ++index;
    }
    while (index < list->count()) {
        delete list->takeItem(index);
    }
}

// Brings the item of name in a delete list (names in ascending order) in line with whether
// the service has it; a new item is hidden when hidden is true.
void syncName(QListWidget *list, const QString &name, bool exists, bool hidden) {
    // The first item whose name is not below name.
    int low = 0;
    int high = list->count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (list->item(middle)->text() < name) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    const bool listed = low < list->count() && list->item(low)->text() == name;
    if (listed && !exists) {
        delete list->takeItem(low);
    } else if (!listed && exists) {
        auto *item = new QListWidgetItem(name);
        list->insertItem(low, item);
        item->setHidden(hidden);
    }
}

} // namespace

varsFuncsDialog::varsFuncsDialog(QTCalc *service, QWidget *parent)
    : QDialog(parent), ui(new Ui::varsFuncsDialog), qtCalc(service),
      vars(new varsWidget(qtCalc->getVars(), nullptr)),
      funcs(new funcsWidget(shownFuncs(), nullptr)) {
    vars->setDecimalMark(qtCalc->decimalMark());
    ui->setupUi(this);
    // Names are one line each: the delete lists lay out thousands of them without measuring
    // each, so that adding or removing one costs no more than a frame.
    ui->varsList->setUniformItemSizes(true);
    ui->funcsList->setUniformItemSizes(true);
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
            syncName(ui->varsList, name, exists, !vars->passesFilter(name));
        }
    }
    for (const QString &name : functions) {
        QString content;
        const bool exists = qtCalc->function(name, content);
        // Bodies are shown with the mark in force, as refresh() shows them.
        content = qtCalc->shownForm(content);
        funcs->updateFunc(name, exists ? &content : nullptr);
        if (listsShown) {
            syncName(ui->funcsList, name, exists, !vars->passesFilter(name));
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
        syncNames(ui->varsList, currentVars);
        syncNames(ui->funcsList, currentFuncs);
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
        auto *add = list->findChild<QPushButton *>(QStringLiteral("addButton"));
        QWidget *lastRow = lastInChain(list, add);
        if (add != nullptr && lastRow != nullptr && lastRow->nextInFocusChain() != add) {
            QWidget::setTabOrder(lastRow, add);
        }
    }
    QWidget *last = lastInChain(this, ui->buttonClose);
    if (last != nullptr && last->nextInFocusChain() != ui->buttonClose) {
        QWidget::setTabOrder(last, ui->buttonClose);
    }
    return QDialog::focusNextPrevChild(next);
}

void varsFuncsDialog::on_buttonClose_clicked() {
    accept();
}

void varsFuncsDialog::on_deleteFunc_clicked() {
    // The service removes each function before the next is handled (direct connection), and
    // its item goes with it: the names are taken first.
    QStringList names;
    for (const QListWidgetItem *item : ui->funcsList->selectedItems()) {
        names.append(item->text());
    }
    for (const QString &name : names) {
        emit deleteFunc(name);
    }
    // The rows and the list followed each deletion (showChanges). The keyboard stays in the
    // list: a disabled button that kept it would pass it on through every row of the dialog.
    ui->funcsList->setFocus();
    ui->deleteFunc->setEnabled(false);
}

void varsFuncsDialog::on_deleteVar_clicked() {
    // The service removes each variable before the next is handled (direct connection), and
    // its item goes with it: the names are taken first.
    QStringList names;
    for (const QListWidgetItem *item : ui->varsList->selectedItems()) {
        names.append(item->text());
    }
    for (const QString &name : names) {
        emit deleteVar(name);
    }
    ui->varsList->setFocus();
    ui->deleteVar->setEnabled(false);
}

void varsFuncsDialog::on_funcsList_itemSelectionChanged() {
    // An emptied selection leaves the button enabled; only a deletion disables it.
    if (!ui->funcsList->selectedItems().isEmpty()) {
        ui->deleteFunc->setEnabled(true);
    }
}

void varsFuncsDialog::on_varsList_itemSelectionChanged() {
    if (!ui->varsList->selectedItems().isEmpty()) {
        ui->deleteVar->setEnabled(true);
    }
}

void varsFuncsDialog::on_varsFuncsTab_currentChanged(int index) {
    if (index == deleteTab) {
        fillVarsList();
        fillFuncsList();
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

void varsFuncsDialog::fillVarsList() {
    ui->varsList->clear();
    for (const auto &entry : qtCalc->getVars()) {
        ui->varsList->addItem(entry.first);
    }
    filterDeleteList(ui->varsList);
}

void varsFuncsDialog::fillFuncsList() {
    ui->funcsList->clear();
    for (const auto &entry : qtCalc->getFuncs()) {
        ui->funcsList->addItem(entry.first);
    }
    filterDeleteList(ui->funcsList);
}

void varsFuncsDialog::filterNames(const QString &text) {
    vars->setFilter(text);
    funcs->setFilter(text);
    filterDeleteList(ui->varsList);
    filterDeleteList(ui->funcsList);
}

void varsFuncsDialog::filterDeleteList(QListWidget *list) {
    // The row lists decide what passes; both use the same rule.
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        item->setHidden(!vars->passesFilter(item->text()));
    }
}
