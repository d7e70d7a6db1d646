/*
 * Keeps the service's decimal mark in step with three menu entries and the window's language, and
 * makes the numpad's decimal key type that mark. A menu choice, setChoice and an outside call all
 * meet in update, which works out the mark and tells the service only when it differs. The key
 * filter asks the service for the mark at each press, so it needs no copy of its own.
 */
#include "ui/mainwindow/decimalmarkswitch.h"

#include "service/qtcalc.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

decimalMarkSwitch::decimalMarkSwitch(QAction *automaticEntry, QAction *pointEntry,
                                     QAction *commaEntry, QLineEdit *input, QTCalc *service,
                                     std::function<std::string()> languageWord, QObject *parent)
    : QObject(parent), automaticEntry(automaticEntry), pointEntry(pointEntry),
      commaEntry(commaEntry), input(input), service(service),
      languageWord(std::move(languageWord)) {
    for (QAction *entry : {automaticEntry, pointEntry, commaEntry}) {
        connect(entry, &QAction::triggered, this, [this] {
            // Runs before chosen is emitted, so its receivers find the service already on the new
            // mark.
            update();
            emit chosen(choice());
        });
    }
    input->installEventFilter(this);
}

decimalMarkChoice decimalMarkSwitch::choice() const {
    if (pointEntry->isChecked()) {
        return decimalMarkChoice::point;
    }
    if (commaEntry->isChecked()) {
        return decimalMarkChoice::comma;
    }
    // Also the answer when none of the entries is checked.
    return decimalMarkChoice::automatic;
}

void decimalMarkSwitch::setChoice(decimalMarkChoice choice) {
    QAction *entry = choice == decimalMarkChoice::point   ? pointEntry
                     : choice == decimalMarkChoice::comma ? commaEntry
                                                          : automaticEntry;
    entry->setChecked(true);
    // setChecked does not fire triggered, so the mark has to be updated here.
    update();
}

void decimalMarkSwitch::update() {
    const calc::decimalMark mark = markInForce(choice(), languageWord());
    if (mark != service->decimalMark()) {
        // Set before markChanged, so that receivers format with the new mark.
        service->setDecimalMark(mark);
        emit markChanged();
    }
}

bool decimalMarkSwitch::eventFilter(QObject *watched, QEvent *event) {
    if (watched != input || event->type() != QEvent::KeyPress || typing) {
        return QObject::eventFilter(watched, event);
    }
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool decimalKey = key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma;
    if (!decimalKey || !(key->modifiers() & Qt::KeypadModifier)) {
        return QObject::eventFilter(watched, event);
    }
    // The same key press with the mark in force as its text goes the way of any typed
    // character, so that the line treats it as typed.
    const bool comma = service->decimalMark() == calc::decimalMark::comma;
    QKeyEvent typed(QEvent::KeyPress, comma ? Qt::Key_Comma : Qt::Key_Period, key->modifiers(),
                    comma ? QStringLiteral(",") : QStringLiteral("."), key->isAutoRepeat());
    // The sent key press passes through this filter again and is a numpad decimal key too; without
    // the flag it would be replaced without end.
    typing = true;
    QCoreApplication::sendEvent(input, &typed);
    typing = false;
    // Swallows the original press, so only one mark is typed.
    return true;
}
