#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QMenuBar;
class QWidget;

// Escape out of a menu of the menu bar gives the keyboard back to where it was before the menu
// opened, or else to home (the input line). Left alone, the bar stays in its keyboard mode,
// which most styles hardly show: a letter typed next opens the menu of that mnemonic, and
// Return then runs its entry (in the File menu, Exit). Owned by the bar; the bar's menus must
// be in it when it is made.
class menuEscape : public QObject {
    Q_OBJECT

public:
    menuEscape(QMenuBar *bar, QWidget *home);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenuBar *bar;
    QWidget *home;
    // The widget that had the keyboard when a menu opened; none when the bar had it.
    QPointer<QWidget> keyboardOwner;
    // The Escape being handed on to the menu itself.
    bool handingOn = false;
};
