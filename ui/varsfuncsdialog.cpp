#include "ui/varsfuncsdialog.h"

#include "service/qtcalc.h"
#include "ui/funcswidget.h"
#include "ui/varswidget.h"
#include "ui_varsfuncsdialog.h"

#include <QEvent>
#include <QListWidget>

namespace {

// The index of the tab that holds the two delete lists.
constexpr int deleteTab = 2;

} // namespace

varsFuncsDialog::varsFuncsDialog(QTCalc *service, QWidget *parent)
    : QDialog(parent), ui(new Ui::varsFuncsDialog), qtCalc(service),
      vars(new varsWidget(qtCalc->getVars(), nullptr)),
      funcs(new funcsWidget(qtCalc->getFuncs(), nullptr)) {
    ui->setupUi(this);

    // The scroll areas take the list widgets in place of the form's empty contents.
    ui->scrollVariables->setWidget(vars);
    connect(vars, &varsWidget::varAdded, this, &varsFuncsDialog::variableAdded);
    connect(vars, &varsWidget::varAdded, qtCalc, &QTCalc::setVar);
    connect(vars, &varsWidget::varRenamed, qtCalc, &QTCalc::renameVar);
    connect(vars, &varsWidget::varValueChanged, qtCalc, &QTCalc::setVar);

    ui->scrollFunctions->setWidget(funcs);
    connect(funcs, &funcsWidget::funcAdded, this, &varsFuncsDialog::functionAdded);
    connect(funcs, &funcsWidget::funcAdded, qtCalc, &QTCalc::setFunc);
    connect(funcs, &funcsWidget::funcRenamed, qtCalc, &QTCalc::renameFunc);
    connect(funcs, &funcsWidget::funcContentChanged, qtCalc, &QTCalc::setFunc);
    connect(this, &varsFuncsDialog::deleteVar, qtCalc, &QTCalc::deleteVar);
    connect(this, &varsFuncsDialog::deleteFunc, qtCalc, &QTCalc::deleteFunc);
}

varsFuncsDialog::~varsFuncsDialog() {
    delete vars;
    delete funcs;
    delete ui;
}

void varsFuncsDialog::reload() {
    vars->setVars(qtCalc->getVars());
    funcs->setFuncs(qtCalc->getFuncs());
    fillVarsList();
    fillFuncsList();
}

void varsFuncsDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void varsFuncsDialog::on_buttonClose_clicked() {
    accept();
}

void varsFuncsDialog::on_deleteFunc_clicked() {
    // The service removes each function before the next is handled (direct connection).
    const QList<QListWidgetItem *> selected = ui->funcsList->selectedItems();
    for (const QListWidgetItem *item : selected)
        emit deleteFunc(item->text());
    ui->deleteFunc->setEnabled(false);
    fillFuncsList();
    funcs->setFuncs(qtCalc->getFuncs());
}

void varsFuncsDialog::on_deleteVar_clicked() {
    // The service removes each variable before the next is handled (direct connection).
    const QList<QListWidgetItem *> selected = ui->varsList->selectedItems();
    for (const QListWidgetItem *item : selected)
        emit deleteVar(item->text());
    ui->deleteVar->setEnabled(false);
    fillVarsList();
    vars->setVars(qtCalc->getVars());
}

void varsFuncsDialog::on_funcsList_itemSelectionChanged() {
    // An emptied selection leaves the button enabled; only a deletion disables it.
    if (!ui->funcsList->selectedItems().isEmpty())
        ui->deleteFunc->setEnabled(true);
}

void varsFuncsDialog::on_varsList_itemSelectionChanged() {
    if (!ui->varsList->selectedItems().isEmpty())
        ui->deleteVar->setEnabled(true);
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

void varsFuncsDialog::fillVarsList() {
    ui->varsList->clear();
    for (const auto &entry : qtCalc->getVars())
        ui->varsList->addItem(entry.first);
}

void varsFuncsDialog::fillFuncsList() {
    ui->funcsList->clear();
    for (const auto &entry : qtCalc->getFuncs())
        ui->funcsList->addItem(entry.first);
}
