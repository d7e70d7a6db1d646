#pragma once

#include <QList>
#include <QListWidget>
#include <QPair>
#include <QString>

#include <functional>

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
    // How rows are shown: they keep the expression and result as given, and show them (and
    // offer them for use and copying) as form writes them; as given at first. The window keeps
    // the point form and shows it with the decimal mark in force.
    void setShownForm(std::function<QString(const QString &)> form);
    // Shows every row anew through the shown form, after the form changed.
    void showAnew();
    // The expression and the result of row as given (empty for a row that does not exist).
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
    QListWidgetItem *row(const QString &expression, const QString &result) const;
    // The text a row shows for expression and result.
    QString rowText(const QString &expression, const QString &result) const;

    std::function<QString(const QString &)> shownForm = [](const QString &text) { return text; };
};
