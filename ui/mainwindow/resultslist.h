#pragma once

#include <QList>
#include <QListWidget>
#include <QPair>
#include <QString>

class QContextMenuEvent;
class QEvent;
class QListWidgetItem;

// The calculations, one row "expression = result" each, the newest at the bottom and in view.
// Activating a row (double click, Return) offers its result for the input line; the context
// menu also offers the expression, copies either to the clipboard and asks to clear the list.
// With the keyboard in the list, Up and Down move through its rows (the window's own Up and
// Down, which step the history, wait outside it).
class resultsList : public QListWidget {
    Q_OBJECT

public:
    explicit resultsList(QWidget *parent = nullptr);

    // Appends a row for one successful calculation and brings it into view.
    void addResult(const QString &expression, const QString &result);
    // Appends a row for each (expression, result), in order, the last one current.
    void addResults(const QList<QPair<QString, QString>> &rows);
    // The expression and the result of row (empty for a row that does not exist).
    QString expressionAt(int row) const;
    QString resultAt(int row) const;

signals:
    // The user asked to put text (a row's result or expression) into the input line.
    void useText(const QString &text);
    // The user asked to remove every row.
    void clearAsked();

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void rowActivated(QListWidgetItem *item);
    // A new row, not yet in the list.
    static QListWidgetItem *row(const QString &expression, const QString &result);
};
