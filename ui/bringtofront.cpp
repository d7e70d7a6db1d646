/*
 * Clears only the minimised flag, so a maximised window stays maximised, then raises and activates
 * it.
 */
#include "ui/bringtofront.h"

#include <QWidget>

void bringToFront(QWidget *window) {
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
