#pragma once

#include "desktop/decimalmarkchoice.h"

#include <QObject>

#include <functional>
#include <string>

class QAction;
class QEvent;
class QLineEdit;
class QTCalc;

// The decimal mark of the main window: the Settings menu's three exclusive entries
// (automatic, point, comma), the mark in force that the service reads and writes (automatic
// follows the window's language), and the numpad's decimal key, which types the mark in force
// into the input line whatever mark the keyboard layout gives it.
class decimalMarkSwitch : public QObject {
    Q_OBJECT

public:
    // The entries are checkable and grouped exclusively by the form; languageWord gives the
    // window's language as settings.ini stores it ("en", "nl", ...).
    decimalMarkSwitch(QAction *automaticEntry, QAction *pointEntry, QAction *commaEntry,
                      QLineEdit *input, QTCalc *service, std::function<std::string()> languageWord,
                      QObject *parent);

    // The choice the entries show.
    decimalMarkChoice choice() const;
    // Checks the entry of choice and puts its mark in force, as a choice from the menu does,
    // but emits no chosen().
    void setChoice(decimalMarkChoice choice);
    // Gives the service the mark in force now (after a language switch, for automatic);
    // markChanged() when it differs from the one before.
    void update();

signals:
    // The user chose an entry of the menu.
    void chosen(decimalMarkChoice choice);
    // The mark in force changed: what shows stored expressions and results shows them anew.
    void markChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *automaticEntry;
    QAction *pointEntry;
    QAction *commaEntry;
    QLineEdit *input;
    QTCalc *service;
    std::function<std::string()> languageWord;
    // A key press of the numpad's decimal key is being passed on with the mark in force.
    bool typing = false;
};
