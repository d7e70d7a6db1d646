#pragma once

#include <QByteArray>

class QWidget;

// Shows window in front of the others with the keyboard focus, restoring it when minimised.
// A desktop activation token (handed on by a later start) goes with the request, as a Wayland
// compositor raises a window only with one; it is used once and not passed on to programs
// started later.
void bringToFront(QWidget *window, const QByteArray &activationToken = QByteArray());
