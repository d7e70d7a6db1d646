#pragma once

#include "engine/calculator.h"
#include "ui/dialogs/entryrow.h"

#include <QString>

class numberBox;
class QEvent;
class QObject;

// One variable as an editable row: its name, then its value in a number box (ui/numberbox.h),
// which shows the value as the calculator writes it and never changes it unasked. Every edit of the
// name and every change of the value is reported at once by a signal. The mouse wheel changes
// the value only while the box has the keyboard focus; otherwise it scrolls the list around
// the row.
class varWidget : public entryRow {
    Q_OBJECT

public:
    // Shows cleanName(name) and value; construction emits nothing. The row is at least
    // minWidth wide.
    varWidget(QString name, calc::real value, QWidget *parent, int minWidth);

signals:
    // name is the name under which the variable is known (see knownName()).
    void valueChanged(QString name, calc::real newValue);

public slots:
    // Sets the value; a changed value is reported with valueChanged().
    void changeValue(calc::real newValue);

protected:
    void displayValue(const QVariant &value) override;
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void valueHasChanged(calc::real newValue);

private:
    numberBox *valueBox;
};
