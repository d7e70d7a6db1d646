#pragma once

#include <QByteArray>
#include <QRect>

// Where the main window may stand on the screen, and which part of its stored place a run may
// change.

// The window rectangle (without its frame) moved and, where it is larger, shrunk so that it
// lies within available, the usable part of its screen, with room for a title bar of
// titleBarHeight above it. An empty available changes nothing.
QRect fittedToScreen(const QRect &window, const QRect &available, int titleBarHeight);

// The geometry current (as QWidget::saveGeometry writes it) with the position of stored: every
// rectangle keeps its size from current and takes its top left corner from stored. Used where
// the platform never tells the program where its window lies (Wayland). When stored cannot be
// read, current is returned; when current cannot be read, stored.
QByteArray withStoredPosition(const QByteArray &current, const QByteArray &stored);
