#pragma once

#include "engine/calculator.h"
#include "ui/dialogs/entrylist.h"

#include <QString>

#include <map>

// The variable rows, in name order, above an "Add variable" button. Keeps the names unique
// among its rows and reports every addition, rename and value change by a signal.
class varsWidget : public entryList {
    Q_OBJECT

public:
    // Builds the button and shows one row per entry of vars; emits nothing.
    varsWidget(std::map<QString, calc::real> vars, QWidget *parent);

    // Shows the variables the calculator holds now, touching only the rows that differ
    // (see entryList::updateEntries); emits nothing.
    void updateVars(const std::map<QString, calc::real> &vars);
    // The decimal mark the value boxes read and write, the rows there are and those to come.
    void setDecimalMark(calc::decimalMark newMark);
    // Shows one variable: its value, or null when the calculator no longer has it (see
    // entryList::updateEntry); emits nothing.
    void updateVar(const QString &name, const calc::real *value);

signals:
    // The user added a row.
    void varAdded(QString name, calc::real value);
    // A row's name changed; newName is unique among the rows.
    void varRenamed(QString oldName, QString newName);
    void varValueChanged(QString name, calc::real newValue);

public slots:
    // Replaces every row by one row per entry, in the map's order; emits nothing.
    void setVars(std::map<QString, calc::real> newVars);

protected:
    entryRow *createRow(const QString &name, const QVariant &value) override;
    void reportRename(const QString &oldName, const QString &newName) override;
    void retranslate() override;

private slots:
    // Appends a row "newVar" (or newVar1, ...) with the value 0 and reports it.
    void addVariable();

private:
    calc::decimalMark mark = calc::decimalMark::point;
};
