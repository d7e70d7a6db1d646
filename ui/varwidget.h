#pragma once

#include "engine/calculator.h"

#include <QString>
#include <QWidget>

class QDoubleSpinBox;
class QLineEdit;

// One variable as an editable row: its name on the left, its value on the right. Every edit
// of the name and every change of the value is reported at once by a signal; the row never
// talks to the calculator itself.
class varWidget : public QWidget {
    Q_OBJECT

public:
    // Shows cleanName(name) and value; construction emits nothing. The row is at least
    // minWidth wide.
    varWidget(QString name, calc::real value, QWidget *parent, int minWidth);

    // The name as the editor shows it now.
    QString name() const;

signals:
    void renamed(QString oldName, QString newName, varWidget *self);
    // name is the current text of the name editor.
    void valueChanged(QString name, calc::real newValue);

public slots:
    // Shows cleanName(newName); when that differs from the name last reported (forceOldName,
    // when given, replaces that name first), reports it with renamed().
    void rename(QString newName, QString forceOldName = "");
    // Sets the value; a changed value is reported with valueChanged().
    void changeValue(calc::real newValue);

private slots:
    void nameEdited(QString newName);
    void valueHasChanged(double newValue);

private:
    QLineEdit *nameEdit;
    QDoubleSpinBox *valueBox;
    QString currentName;
};
