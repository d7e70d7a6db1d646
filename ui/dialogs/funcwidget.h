#pragma once

#include "ui/dialogs/entryrow.h"

#include <QString>

class QLineEdit;

// One user-defined function as an editable row: its name, then the expression it computes over
// ARG0, ARG1, ... Every edit of either is reported at once by a signal.
class funcWidget : public entryRow {
    Q_OBJECT

public:
    // Shows name and content as given (the name is cleaned only once it is edited);
    // construction emits nothing. The row is at least minWidth wide.
    funcWidget(QString name, QString content, QWidget *parent, int minWidth);

signals:
    // name is the name under which the function is known (see knownName()).
    void contentChanged(QString name, QString newContent);

public slots:
    // Sets the expression; a changed text is reported with contentChanged().
    void changeContent(QString newContent);

protected:
    void displayValue(const QVariant &value) override;
    void retranslate() override;

private slots:
    void contentHasChanged(const QString &newContent);

private:
    QLineEdit *contentEdit;
};
