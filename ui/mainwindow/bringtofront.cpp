#include "ui/mainwindow/bringtofront.h"

#include "ui/mainwindow/x11activation.h"

#include <QWidget>

void bringToFront(QWidget *window, const QByteArray &activationToken) {
    // Qt's Wayland window reads the token from the environment when it asks to be activated.
    if (!activationToken.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    }
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    activateOnX11(window, activationToken);
    if (!activationToken.isEmpty()) {
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }
}

void toggleInFront(QWidget *window, QWidget *focus, const QByteArray &activationToken) {
    if (window->isVisible() && !window->isMinimized() && window->isActiveWindow()) {
        window->hide();
        return;
    }
    bringToFront(window, activationToken);
    // The window gives the keyboard to the widget that had it last; a summoned one is for
    // typing.
    if (focus != nullptr) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}
