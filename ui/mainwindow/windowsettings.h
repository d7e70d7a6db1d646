#pragma once

#include "desktop/settingsinifile.h"

#include <QObject>
#include <QString>

class QMainWindow;
class QTCalc;
class calcHistoryDialog;
class decimalMarkSwitch;
class delayedSave;
class languageSwitch;
class resultsPanel;
class updatePrompt;
class windowPlace;

namespace Ui {
class MainWindow;
}

// The main window's settings.ini: the stored choices put back into the window at start-up,
// and the file written a few seconds after each change and at close, with the history, the
// window's geometry and the results list's height and rows as they are then. Whatever fails is said
// in a sentence naming the file (problem), once until a save succeeds again.
class windowSettings : public QObject {
    Q_OBJECT

public:
    // The parts of the main window whose state is stored.
    struct windowParts {
        QMainWindow *window;
        Ui::MainWindow *ui;
        QTCalc *service;
        calcHistoryDialog *history;
        updatePrompt *prompt;
        languageSwitch *languages;
        resultsPanel *results;
        windowPlace *place;
        decimalMarkSwitch *marks;
    };

    // The file at path (nothing is read until restore()); window's parts must outlive this.
    windowSettings(const QString &path, const windowParts &window);

    // The document, for the window's changes; each change is followed by changed().
    settingsIniFile &file() { return document; }
    // A setting or the history changed: the file is written a few seconds later.
    void changed();
    // Reads settings.ini and puts the stored choices into the window: the language, the
    // automatic update check, the history, the output type, angle unit, decimal mark and digit
    // grouping, the results list and the window's place. Putting them back is no change to
    // save. The history and the results list's rows are read when first needed. True when the
    // stored history is whole and holds an entry.
    bool restore();
    // Writes the file at once (at close); false on failure, which is not said.
    bool saveNow();

signals:
    // A sentence for the user saying what failed with which file.
    void problem(const QString &sentence);

private:
    // Puts the history, the geometry and the results list's height and rows into the document
    // and writes it; false on failure.
    bool save();
    // restore(), apart from the window's place.
    bool restoreChoices();

    settingsIniFile document;
    windowParts parts;
    delayedSave *delayed;
};
