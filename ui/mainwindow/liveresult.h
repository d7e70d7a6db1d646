#pragma once

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QTCalc;
class errorLine;
class expressionInput;

// Shows what Return would give while the user types: the service's preview of the input
// line, in muted text in the error line's place, and as the input line's accessible
// description. An error sentence has that place first: the live result shows only while the
// error line shows none. Nothing shows while the line is empty, holds a fresh result, holds an
// expression without a result (incomplete, wrong, or calling rand), or while the switch is
// off. Asking changes nothing: no variable, "ans", history entry or result row.
class liveResult : public QObject {
    Q_OBJECT

public:
    liveResult(expressionInput *input, errorLine *line, QTCalc *service, QAction *switchEntry);

    // The text shown now; empty when nothing is shown.
    QString shown() const;

public slots:
    // Asks the service again for the line as it stands (after a keystroke, or a change of
    // output type, angle unit, grouping or variables).
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows text, or nothing, where and while the error line leaves room for it.
    void show(const QString &text);
    // The label and the description follow whether an error sentence is shown.
    void follow();

    expressionInput *input;
    errorLine *line;
    QTCalc *service;
    QAction *switchEntry;
    QLabel *label;
    QString text;
};
