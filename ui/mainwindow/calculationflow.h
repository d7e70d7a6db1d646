#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAction;
class QTCalc;
class QTimer;
class QWidget;
class calcHistoryDialog;
class expressionInput;
class resultsPanel;

// One calculation from the main window's input line to its answer, and what the line does
// with the answer. Return and Enter ask for a calculation at once (the Ok button shows itself
// pressed for a moment, without the delay of its animated click); pasted lines are calculated
// one after the other; the expression enters the history unless it is the newest entry or a
// result left as it stands; a result is shown selected and added to the results list, an
// error selects in the line what it points at. The window sends the expression to the
// service and shows error sentences; this class keeps what the next step needs to know.
class calculationFlow : public QObject {
    Q_OBJECT

public:
    // Return and Enter are shortcuts of window; copyEntry copies the last result.
    calculationFlow(QWidget *window, expressionInput *input, QAbstractButton *okButton,
                    QAction *copyEntry, calcHistoryDialog *history, resultsPanel *results,
                    const QTCalc *service);

    // The expression to calculate now, the input line's text, entered into the history.
    QString take();
    // The service's answer to the expression last taken: a result, a function's definition
    // (shown in the line, not listed), or failed with an error sentence, which the window shows.
    void answered(const QString &answer, bool failed);

signals:
    // Return or Enter was pressed, or a pasted line stands in the input line: the window
    // calculates the line.
    void calculateAsked();
    // A sentence for the error line: what was refused.
    void refused(const QString &sentence);

private:
    void returnPressed();
    // Calculates lines one after the other; the first that fails stops, left in the line with
    // its error.
    void calculateLines(const QStringList &lines);
    void pasteTooLong();
    // Selects the token or name that the last error points at, when the line still holds the
    // expression that failed.
    void markError();
    void copyLastResult();
    // Puts text (from the results list) into the input line, the caret at its end.
    void useText(const QString &text);

    expressionInput *input;
    QAbstractButton *okButton;
    QAction *copyEntry;
    calcHistoryDialog *history;
    const QTCalc *service;
    resultsPanel *results;
    // Releases the Ok button that Return shows pressed.
    QTimer *okRelease;
    // The expression last taken, and whether it was a result left unchanged.
    QString lastExpression;
    bool resultRepeated = false;
    // The last result shown, for Copy last result, and whether the last answer was a failure.
    QString lastResult;
    bool lastFailed = false;
};
