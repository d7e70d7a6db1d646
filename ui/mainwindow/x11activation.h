#pragma once

class QByteArray;
class QWidget;

// Under X11, asks for window (shown) to become the active window with the keyboard, stamped
// with the X server's time now. A window asked for by another program (a later start, a key the
// desktop handles) has seen no recent event of its own, so its own request carries an old time:
// the server ignores a focus change older than the last one, and window managers take an old
// request for focus stealing. A non-empty startupId, the start-up id of the launcher that asked
// for the window, is reported complete, which ends the launcher's feedback. Does nothing on
// other platforms.
void activateOnX11(QWidget *window, const QByteArray &startupId);
