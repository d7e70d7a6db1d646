#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

class QEvent;
class QLineEdit;

// One editable row of the variables and functions dialog: a name editor on the left and the
// editor of what the name stands for on the right (a variable's value, a function's
// expression). The row keeps the name rule of ui/names.h as the user types, reports every
// change of the name by renamed() and never talks to the calculator itself. What differs
// between a variable row and a function row (the value editor, its signals, the texts) is
// supplied by varWidget and funcWidget.
class entryRow : public QWidget {
    Q_OBJECT

public:
    // The name as the editor shows it now.
    QString name() const;
    // The name under which the entry is known outside the row: the name it was created with,
    // or the one last reported by renamed().
    QString knownName() const { return currentName; }
    // The value last put in by showValue(), or last reported by the row's value signal.
    const QVariant &value() const { return shownValue; }

    // Puts value into the editor when it differs from value(); emits nothing, and leaves the
    // editor's caret alone when the value is the same.
    void showValue(const QVariant &value);
    // Shows name and takes it as the known name without reporting it (a rename the
    // calculator refused leaves the entry under the name it kept).
    void showName(const QString &name);

signals:
    void renamed(QString oldName, QString newName, entryRow *self);

public slots:
    // Shows cleanName(newName); when that differs from the known name (forceOldName, when
    // given, replaces that name first), reports it with renamed().
    void rename(QString newName, QString forceOldName = "");

protected:
    // Shows shownName in the name editor and takes name as the known name. The row takes
    // valueEditor into its layout after the name editor, with the given stretch factors, and
    // is at least minWidth wide. Construction emits nothing.
    entryRow(const QString &name, const QString &shownName, const QVariant &value,
             QWidget *valueEditor, int nameStretch, int valueStretch, QWidget *parent,
             int minWidth);

    void changeEvent(QEvent *event) override;

    // Puts value into the value editor without any signal.
    virtual void displayValue(const QVariant &value) = 0;
    // Sets the tool tips and the accessible names (which hold the known name) again.
    virtual void retranslate() = 0;
    // Records a value the user gave the editor, before the subclass reports it.
    void valueEdited(const QVariant &value) { shownValue = value; }

    QLineEdit *nameEdit;

private slots:
    void nameEdited(const QString &text);

private:
    QString currentName;
    QVariant shownValue;
};
