#pragma once

#include <QString>
#include <QWidget>

class QEvent;
class QLineEdit;

// One user-defined function as an editable row: its name, then the expression it computes over
// ARG0, ARG1, ... Every edit of either is reported at once by a signal.
class funcWidget : public QWidget {
    Q_OBJECT

public:
    // Shows name and content as given (the name is cleaned only once it is edited);
    // construction emits nothing. The row is at least minWidth wide.
    funcWidget(QString name, QString content, QWidget *parent, int minWidth);

    // The name as the editor shows it now.
    QString name() const;

signals:
    void renamed(QString oldName, QString newName, funcWidget *self);
    // name is the current text of the name editor.
    void contentChanged(QString name, QString newContent);

public slots:
    // As varWidget::rename.
    void rename(QString newName, QString forceOldName = "");
    // Sets the expression; a changed text is reported with contentChanged().
    void changeContent(QString newContent);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void nameEdited(QString newName);
    void contentHasChanged(QString newContent);

private:
    void retranslate();

    QLineEdit *nameEdit;
    QLineEdit *contentEdit;
    QString currentName;
};
