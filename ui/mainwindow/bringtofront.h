#pragma once

#include <QByteArray>

class QWidget;

// Shows window in front of the others with the keyboard focus, restoring it when minimised.
// A desktop activation token (handed on by a later start) goes with the request, as a Wayland
// compositor raises a window only with one; it is used once and not passed on to programs
// started later. Under X11 the token is the launcher's start-up id, whose feedback (a busy
// cursor, a spinning entry in the task bar) ends.
void bringToFront(QWidget *window, const QByteArray &activationToken = QByteArray());

// What a key that summons the window does. When window is the active window it hides, as
// drop-down terminals and launchers do: it leaves the screen and the task bar, and keeps its
// place, its contents and the text being typed. Otherwise it comes to the front as by
// bringToFront, with the keyboard focus in focus (a widget of window), ready for typing.
void toggleInFront(QWidget *window, QWidget *focus,
                   const QByteArray &activationToken = QByteArray());
