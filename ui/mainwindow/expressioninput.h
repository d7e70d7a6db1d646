#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

class QDropEvent;
class QEvent;
class QKeyEvent;
class QMouseEvent;

// The main window's input line. A result shown by showResult() stays "fresh" while it is
// wholly selected and unchanged: typing a binary operator then carries it on as "ans"
// followed by the operator, while anything else replaces it as in any line edit. Escape
// empties the line. Pasted or dropped text never changes the expression silently: several
// lines are handed on to be calculated one by one, and text that would make the line longer
// than it holds is refused as a whole. A double click on a number shown with digit grouping
// selects the whole number, its grouping marks included.
class expressionInput : public QLineEdit {
    Q_OBJECT

public:
    explicit expressionInput(QWidget *parent = nullptr);

    // Shows result selected from its end back to its start (the caret at 0), as fresh.
    void showResult(const QString &result);
    // Whether the line still shows the result of showResult(), unchanged and wholly selected.
    bool holdsFreshResult() const;
    // Selects the first occurrence of name that stands as a whole name; false when there is
    // none (the selection is left alone then).
    bool selectName(const QString &name);
    // Selects token where it stands at position (with the blanks a number may have inside),
    // or else its occurrence nearest to it; false when the line does not hold it.
    bool selectToken(const QString &token, int position);

    // The characters that continue a fresh result as binary operators.
    static bool continuesResult(QChar character);

signals:
    // Text with more than one non-empty line was pasted or dropped: these lines, in order,
    // are to be calculated one after the other. The line itself is unchanged.
    void linesPasted(const QStringList &lines);
    // Pasting or dropping would have made the expression longer than the line holds; the
    // line is unchanged.
    void pasteTooLong();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Takes text from the clipboard or a drop: inserts a single line where the caret or the
    // selection stands, or hands several lines on by linesPasted(). True when it used text.
    void takeText(const QString &text);

    bool fresh = false;
};
