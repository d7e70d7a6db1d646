#include "ui/mainwindow/menuescape.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

menuEscape::menuEscape(QMenuBar *bar, QWidget *home) : QObject(bar), bar(bar), home(home) {
    for (QAction *entry : bar->actions()) {
        if (QMenu *menu = entry->menu()) {
            menu->installEventFilter(this);
        }
    }
}

bool menuEscape::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show && QApplication::activePopupWidget() == nullptr) {
        // The first menu opens: who has the keyboard now gets it back.
        QWidget *focused = QApplication::focusWidget();
        const bool inWindow =
            focused != nullptr && focused != bar && focused->window() == bar->window();
        keyboardOwner = inWindow ? focused : nullptr;
        return false;
    }
    if (handingOn || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    // The menu closes as it always does, which leaves the bar in its keyboard mode; the bar's
    // own Escape then ends that mode.
    handingOn = true;
    QCoreApplication::sendEvent(watched, event);
    handingOn = false;
    if (QApplication::activePopupWidget() != nullptr) {
        return true;
    }
    if (bar->hasFocus()) {
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &leave);
    }
    QWidget *focused = QApplication::focusWidget();
    if (focused == nullptr || focused == bar || focused->window() != bar->window()) {
        QWidget *owner = keyboardOwner != nullptr ? keyboardOwner.data() : home;
        owner->setFocus(Qt::MenuBarFocusReason);
    }
    return true;
}
