#pragma once

#include "engine/calculator.h"

#include <QDialog>
#include <QString>

class QEvent;
class QListView;
class QPushButton;
class QShowEvent;
class QTCalc;
class funcsWidget;
class nameListModel;
class varsWidget;

namespace Ui {
class varsFuncsDialog;
}

// The window in which the user sees and edits the calculator's variables and user-defined
// functions: a tab of variable rows, a tab of function rows and a tab with two lists to delete
// from, under a field that filters all of them by name. Every change goes at once to the calculator
// service; the dialog keeps no data of its own beyond its widgets. It follows the service's
// changes by the names they concern, touching only the rows and list items of those names, so a
// calculation costs it the same however many names there are; reload() brings everything in
// line. While hidden it does no work: it catches up when it is shown again.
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
    // Brings both row lists and both delete lists in line with the service: rows and items
    // of names the service no longer has go, changed values show, new names get a row and an
    // item in name order. The user's rows, focus, scroll positions and selections stay. A
    // hidden dialog only remembers that it has to catch up when shown.
    void reload();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Tab follows the reading order: the tabs, the rows of the open tab with its add button,
    // then Close. Rows are made after the form, so Close is moved behind them first.
    bool focusNextPrevChild(bool next) override;

private slots:
    void on_buttonClose_clicked();
    void on_deleteFunc_clicked();
    void on_deleteVar_clicked();
    void on_varsFuncsTab_currentChanged(int index);
    void variableAdded(QString name, calc::real value);
    void functionAdded(QString name, QString content);
    // Passes a row's rename on to the service; a rename the service refuses (the old name
    // unknown to it, or the new one taken, such as a constant's) leaves the row showing the
    // name the service kept.
    void variableRenamed(QString oldName, QString newName);
    void functionRenamed(QString oldName, QString newName);
    // Shows only the rows and delete-list names that contain text.
    void filterNames(const QString &text);
    // Brings the rows and delete-list items of these names in line with the service.
    void showChanges(const QStringList &variables, const QStringList &functions);

private:
    // Brings both delete lists in line with the service and the filter.
    void fillDeleteLists();
    // Hides the names of a delete list that do not pass the filter, and shows those that do.
    void filterDeleteList(QListView *list);
    // Deletes the names selected in list through deleted (deleteVar or deleteFunc), keeps the
    // keyboard in the list and disables button.
    void deleteSelected(QListView *list, QPushButton *button,
                        void (varsFuncsDialog::*deleted)(QString));
    // The selected names of a delete list, in list order.
    QStringList selectedNames(const QListView *list) const;
    // Puts each list's add button behind its last row and Close behind everything.
    void fixTabOrder();
    // What reload() does for a shown dialog.
    void refresh();
    // Fixes the dialog's width to the wider of 400 and what the tab titles need.
    void fitTabs();
    // The user's functions with their bodies written with the decimal mark in force.
    std::map<QString, QString> shownFuncs() const;

    Ui::varsFuncsDialog *ui;
    QTCalc *qtCalc;
    varsWidget *vars;
    funcsWidget *funcs;
    // The names of the delete lists, one model each.
    nameListModel *varNames;
    nameListModel *funcNames;
    // The service changed while the dialog was hidden.
    bool stale = false;
};
