#pragma once

class QWidget;

// Shows window in front of the others with the keyboard focus, restoring it when minimised.
void bringToFront(QWidget *window);
