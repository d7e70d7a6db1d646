#include "ui/mainwindow/windowsettings.h"
#include "ui_mainwindow.h"

#include "desktop/delayedsave.h"
#include "desktop/expressionhistory.h"
#include "desktop/languageswitch.h"
#include "service/qtcalc.h"
#include "ui/dialogs/historydialog.h"
#include "ui/mainwindow/decimalmarkswitch.h"
#include "ui/mainwindow/mainwindowform.h"
#include "ui/mainwindow/resultspanel.h"
#include "ui/mainwindow/updateprompt.h"
#include "ui/mainwindow/windowplace.h"
#include "zini/errors.h"

#include <QDir>
#include <QMainWindow>

namespace {

// Milliseconds from a change of a setting or the history to the save of settings.ini.
const int saveDelay = 1000;

} // namespace

windowSettings::windowSettings(const QString &path, const windowParts &window)
    : QObject(window.window), document(path), parts(window),
      delayed(new delayedSave([this] { return save(); }, saveDelay, this)) {
    connect(delayed, &delayedSave::failed, this, [this] {
        emit problem(tr("The settings and history could not be saved in %1.")
                         .arg(QDir::toNativeSeparators(document.path())));
    });
    // The results list's rows of earlier sessions stay in the document until the list is first
    // shown or its rows are saved: a start with the list hidden converts none of them.
    parts.results->setEarlierRows([this] { return document.results(); });
    connect(parts.results, &resultsPanel::cleared, this, &windowSettings::changed);
}

void windowSettings::changed() {
    delayed->changed();
}

bool windowSettings::saveNow() {
    return delayed->saveNow();
}

bool windowSettings::save() {
    try {
        document.setHistory(parts.history->toSection(QStringLiteral("history")));
        document.setWindowGeometry(parts.place->toStore());
        if (parts.results->addedHeight() >= resultsPanel::leastHeight()) {
            document.setResultsHeight(parts.results->addedHeight());
        }
        if (parts.results->rowsChanged()) {
            document.setResults(parts.results->rows());
        }
        return document.save();
    } catch (...) {
        return false;
    }
}

bool windowSettings::restore() {
    delayed->setHeld(true);
    const bool historyUsable = restoreChoices();
    // The window's place comes back apart from the other choices, so that a damaged history
    // does not lose it.
    try {
        parts.results->setAddedHeight(document.resultsHeight());
        if (document.resultsShown()) {
            parts.ui->actionShow_results->setChecked(true);
        }
        parts.place->restore(document.windowGeometry());
    } catch (...) {
    }
    delayed->setHeld(false);
    return historyUsable;
}

bool windowSettings::restoreChoices() {
    Ui::MainWindow *ui = parts.ui;
    QString loadProblem;
    bool historyUsable = false;
    // The history waits in the document until it is first needed; what it would hold is
    // counted now, without converting its entries, so a damaged history is said at start-up as
    // before and ends restoring at the same place.
    expressionHistory::storedCount stored;
    try {
        document.load();
        document.completeMain();
        stored = expressionHistory::countStored(document.history(), parts.history->limit());
        if (!stored.sizeReadable) {
            parts.history->clear();
        }
        ui->actionAutocheck_for_updates->setChecked(document.autoCheckForUpdates());
        // The English catalogue holds the corrected English of the source texts; a stored
        // word the program does not know is kept as it is, and shows English.
        parts.languages->choose(languageOfWord(document.language()));
        // Started once the window is shown.
        parts.prompt->setAutomaticCheckPending(document.autoCheckForUpdates());
        if (stored.sizeReadable) {
            parts.history->setStoredEntries([this] { return document.history(); });
        } else {
            parts.history->clear();
        }
        if (!stored.complete) {
            // A missing entry ends restoring here, keeping the entries before it.
            throw zini::unknownName{"history"};
        }
        historyUsable = stored.entries > 0;
        outputType storedType = outputAuto;
        if (document.storedOutputType(&storedType)) {
            outputTypeEntry(parts.window, storedType)->trigger();
        }
        (document.storedAngleType() == angleDegrees ? ui->action_Degrees : ui->action_Radians)
            ->trigger();
        ui->actionGroup_digits->setChecked(document.digitGrouping());
        parts.service->setDigitGrouping(document.digitGrouping());
        ui->actionLive_result->setChecked(document.liveResult());
        parts.marks->setChoice(document.decimalMark());
    } catch (...) {
        // An unreadable file or a damaged history ends restoring; what was reached stays,
        // and the user learns which file it was.
        loadProblem = tr("The settings file %1 could not be read completely; the settings not "
                         "read from it have their defaults.")
                          .arg(QDir::toNativeSeparators(document.path()));
    }
    if (loadProblem.isEmpty() && stored.dropped > 0) {
        loadProblem = tr("History entries longer than 32,767 characters were left out.");
    }
    if (!loadProblem.isEmpty()) {
        emit problem(loadProblem);
    }
    return historyUsable;
}
