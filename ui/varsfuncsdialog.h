#pragma once

#include "engine/calculator.h"

#include <QDialog>
#include <QString>

class QEvent;
class QListWidget;
class QTCalc;
class funcsWidget;
class varsWidget;

namespace Ui {
class varsFuncsDialog;
}

// The window in which the user sees and edits the calculator's variables and user-defined
// functions: a tab of variable rows, a tab of function rows and a tab with two lists to delete
// from. Every change goes at once to the calculator service; the dialog keeps no data of its
// own beyond its widgets and refills them from the service on reload().
class varsFuncsDialog : public QDialog {
    Q_OBJECT

public:
    // Fills the rows from service, which must outlive the dialog; the delete lists fill when
    // their tab is shown, on reload() and after a deletion.
    varsFuncsDialog(QTCalc *service, QWidget *parent);
    ~varsFuncsDialog() override;

signals:
    void deleteVar(QString var);
    void deleteFunc(QString func);

public slots:
    // Rebuilds both row lists and both delete lists from the service.
    void reload();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_buttonClose_clicked();
    void on_deleteFunc_clicked();
    void on_deleteVar_clicked();
    void on_funcsList_itemSelectionChanged();
    void on_varsList_itemSelectionChanged();
    void on_varsFuncsTab_currentChanged(int index);
    void variableAdded(QString name, calc::real value);
    void functionAdded(QString name, QString content);

private:
    void fillVarsList();
    void fillFuncsList();

    Ui::varsFuncsDialog *ui;
    QTCalc *qtCalc;
    varsWidget *vars;
    funcsWidget *funcs;
};
