#pragma once

#include "engine/calculator.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <map>

class QEvent;
class QPushButton;
class QVBoxLayout;
class varWidget;

// The variable rows, in name order, above an "Add variable" button. Keeps the names unique
// among its rows and reports every addition, rename and value change by a signal.
class varsWidget : public QWidget {
    Q_OBJECT

public:
    // Builds the button and shows one row per entry of vars; emits nothing.
    varsWidget(std::map<QString, calc::real> vars, QWidget *parent);

    // A name that none of the rows shows (see uniqueName in ui/names.h).
    QString uniqueName(const QString &base, bool allowOneMatch) const;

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
    void changeEvent(QEvent *event) override;

private slots:
    // Appends a row "newVar" (or newVar1, ...) with the value 0 and reports it.
    void addVariable();
    // Deletes every row at once.
    void clearLayout();
    // Reports a row's rename, first giving the row a unique name when newName clashes.
    void changeName(QString oldName, QString newName, varWidget *owner);

private:
    void appendRow(varWidget *row);

    QVBoxLayout *layout;
    QPushButton *addButton;
    QList<varWidget *> rows;
};
