#pragma once

#include "service/outputtype.h"

#include <QList>

class QAction;
class QMainWindow;

namespace Ui {
class MainWindow;
}

// Completes the main window's form beyond what the designer file holds: the program's
// pictures, the shortcuts that follow the platform or never change with the language, the
// Language menu's entries (one per row of languageRows), and the exclusive groups of the
// output-type, angle-unit and language entries, whose check
// marks Qt then keeps (and screen readers read), the indicator of the output type and angle
// unit, which follows those marks, Escape out of a menu giving the keyboard back, and the fx
// button's highlighted frame while it has the keyboard.
void completeForm(Ui::MainWindow *ui, QMainWindow *window);

// The Settings menu's entry of window that chooses type, found by the object name that the
// output type's row gives it.
QAction *outputTypeEntry(const QMainWindow *window, outputType type);

// The Language menu's entries of window, one per row of languageRows in the table's order.
QList<QAction *> languageEntries(const QMainWindow *window);
