/*
 * Shows calculator variables as entry rows and passes the user's changes on as signals. Maps and
 * single values go to entryList in the QVariant form its rows take, and createRow builds the
 * matching varWidget. The decimal mark is remembered here so that rows made later agree with those
 * already shown.
 */
#include "ui/dialogs/varswidget.h"

#include "ui/dialogs/numberbox.h"
#include "ui/dialogs/varwidget.h"

#include <QPushButton>

varsWidget::varsWidget(std::map<QString, calc::real> vars, QWidget *parent) : entryList(parent) {
    retranslate();
    connect(addButton, &QPushButton::clicked, this, &varsWidget::addVariable);
    // Filled here and not in entryList's constructor, because createRow is virtual and reaches
    // this class only once the base is built.
    setVars(std::move(vars));
}

void varsWidget::updateVars(const std::map<QString, calc::real> &vars) {
    updateEntries(entriesOf(vars));
}

void varsWidget::updateVar(const QString &name, const calc::real *value) {
    if (value == nullptr) {
        updateEntry(name, nullptr);
        return;
    }
    const QVariant shown = QVariant::fromValue(*value);
    updateEntry(name, &shown);
}

void varsWidget::setVars(std::map<QString, calc::real> newVars) {
    setEntries(entriesOf(newVars));
}

void varsWidget::setDecimalMark(calc::decimalMark newMark) {
    mark = newMark;
    for (numberBox *box : findChildren<numberBox *>()) {
        box->setDecimalMark(mark);
    }
}

entryRow *varsWidget::createRow(const QString &name, const QVariant &value) {
    auto *row = new varWidget(name, value.toDouble(), this, width());
    for (numberBox *box : row->findChildren<numberBox *>()) {
        box->setDecimalMark(mark);
    }
    // Connected last, so nothing done to the boxes during setup is reported as an edit.
    connect(row, &varWidget::valueChanged, this, &varsWidget::varValueChanged);
    return row;
}

void varsWidget::reportRename(const QString &oldName, const QString &newName) {
    emit varRenamed(oldName, newName);
}

void varsWidget::retranslate() {
    addButton->setText(tr("Add variable"));
}

void varsWidget::addVariable() {
    const QString name = addEntry(QStringLiteral("newVar"), 0.0);
    emit varAdded(name, 0);
}
