#include "ui/mainwindow/calculationflow.h"

#include "service/qtcalc.h"
#include "ui/dialogs/historydialog.h"
#include "ui/mainwindow/expressioninput.h"
#include "ui/mainwindow/plaincopy.h"
#include "ui/mainwindow/resultspanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace {

// How long the Ok button shows itself pressed after Return, in milliseconds.
const int okPressedTime = 100;

} // namespace

calculationFlow::calculationFlow(QWidget *window, expressionInput *input, QAbstractButton *okButton,
                                 QAction *copyEntry, calcHistoryDialog *history,
                                 resultsPanel *results, const QTCalc *service)
    : QObject(window), input(input), okButton(okButton), copyEntry(copyEntry), history(history),
      service(service), results(results), okRelease(new QTimer(this)) {
    okRelease->setSingleShot(true);
    okRelease->setInterval(okPressedTime);
    connect(okRelease, &QTimer::timeout, this, [okButton] { okButton->setDown(false); });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &calculationFlow::returnPressed);
    }
    connect(input, &expressionInput::linesPasted, this, &calculationFlow::calculateLines);
    connect(input, &expressionInput::pasteTooLong, this, &calculationFlow::pasteTooLong);
    connect(copyEntry, &QAction::triggered, this, &calculationFlow::copyLastResult);
    connect(results, &resultsPanel::useText, this, &calculationFlow::useText);
}

QString calculationFlow::take() {
    const QString text = input->text();
    // A result left as it stands is no new entry: it is the result of the entry before.
    resultRepeated = input->holdsFreshResult();
    if (resultRepeated) {
        history->resetPos();
    } else {
        // Kept in the point form, so that it calculates the same whatever the mark is later.
        history->addExpression(service->storedForm(text));
    }
    lastExpression = text;
    return text;
}

void calculationFlow::answered(const QString &answer, bool failed) {
    lastFailed = failed;
    if (failed) {
        markError();
        return;
    }
    if (service->lastWasDefinition()) {
        // The line says what was defined, selected so that the next keystroke replaces it; a
        // definition is no result to list, carry on or copy.
        input->setText(answer);
        input->selectAll();
        return;
    }
    // Selected from the end back to the start: the cursor stands at 0 and the next keystroke
    // replaces the result, or carries it on with an operator.
    input->showResult(answer);
    if (!resultRepeated || answer != lastExpression) {
        results->add(service->storedForm(lastExpression), service->storedForm(answer));
    }
    lastResult = answer;
    copyEntry->setEnabled(true);
}

void calculationFlow::returnPressed() {
    okButton->setDown(true);
    okRelease->start();
    emit calculateAsked();
}

void calculationFlow::markError() {
    const QTCalc::errorPlace place = service->lastErrorPlace();
    if (place.text.isEmpty() || input->text() != lastExpression) {
        return;
    }
    if (place.position >= 0) {
        input->selectToken(place.text, place.position);
    } else {
        input->selectName(place.text);
    }
}

void calculationFlow::calculateLines(const QStringList &lines) {
    for (const QString &line : lines) {
        if (line.size() > input->maxLength()) {
            pasteTooLong();
            return;
        }
        input->setText(line);
        // The window calculates at once and the answer comes back before the signal returns.
        emit calculateAsked();
        if (lastFailed) {
            return;
        }
    }
}

void calculationFlow::pasteTooLong() {
    emit refused(tr("The expression is too long: the input line holds at most %1 characters")
                     .arg(input->maxLength()));
}

void calculationFlow::copyLastResult() {
    if (!lastResult.isEmpty()) {
        QGuiApplication::clipboard()->setText(plainCopy::withoutGroupMarks(lastResult));
    }
}

void calculationFlow::useText(const QString &text) {
    input->setText(text);
    history->resetPos();
    input->setFocus();
}
