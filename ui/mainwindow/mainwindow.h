#pragma once

#include "desktop/datapaths.h"
#include "desktop/filelocations.h"
#include "service/qtcalc.h"
#include "service/statesharing.h"
#include "ui/dialogs/historydialog.h"
#include "ui/mainwindow/updateprompt.h"
#include "ui/mainwindow/windowsettings.h"
#include "updates/lazychecker.h"

#include <QMainWindow>
#include <QString>

class QAbstractButton;
class QAction;
class QCloseEvent;
class QEvent;
class QShowEvent;
class calculationFlow;
class decimalMarkSwitch;
class dialogAbout;
class languageSwitch;
class liveResult;
class varsFuncsDialog;
struct language;

namespace Ui {
class MainWindow;
}

// The program's only top-level window: one input line whose expression goes to the calculator
// service on Return, the result or a fading error line below it with the output type and
// angle unit beside it, the list of this session's results (hidden at first), and the menus.
// It owns the service, the update checker and its prompt, the user's settings (read at
// construction, written a few seconds after each change and at close), the translators and
// the expression history, and connects them; the work is theirs.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Builds the form, wires the service and restores the stored settings. The catalogues and
    // the manual are read from dataFolderPath (by default the program's own data folder); the
    // user's files are those of files (by default as decided for the current folder now).
    // stateAhead, when reading files' state file already, serves its load.
    explicit MainWindow(QWidget *parent = nullptr, const QString &dataFolderPath = dataDirectory(),
                        const fileLocations &files = fileLocations::atStartUp(),
                        stateSharing::readAhead &&stateAhead = stateSharing::readAhead());
    // Writes nothing; the last save is closeEvent's.
    ~MainWindow() override;
    // The input line, which takes the keyboard when the window is summoned.
    QWidget *inputLine() const;

signals:
    void calcString(const QString &expression);
    void saveCalculator();
    void loadCalculator();
    void recalculate();

public slots:
    // Fades out any error, adds the input to the history (unless it is the newest entry, or a
    // result left as it stands) and asks the service to evaluate it.
    void calculate();
    // Shows a result selected in the input line and adds it to the results list, or fades in
    // an error sentence and selects in the line what the error points at.
    void calculated(const QString &msg, const bool &errorOccurred);
    // Fades msg in below the input line, 10 % every 75 ms.
    void displayErrorMessage(const QString &msg);

protected:
    // Saves the service state, the history and settings.ini in one silent guard, then closes.
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The first showing starts the automatic update check, once the event loop is idle.
    void showEvent(QShowEvent *event) override;

private slots:
    // The error line's fade steps and its fade-out.
    void errorMessageTimerEnded();
    void errorMessageCloseTimerEnded();
    void closeErrorMessage();
    // The main window's Up and Down: the history's step, shown in the input line.
    void previousExpression();
    void nextExpression();
    void setExpression(const QString &newExpr);
    void calcHistoryCleared() {
        enableStepping(false);
        settingsIni->changed();
    }
    // Creates the variables and functions dialog on first use and shows it, modeless; the
    // fx button and the menu entry (Ctrl+Shift+F) stay disabled until the dialog is closed.
    void on_showVarsFuncs_clicked();
    void varsFuncsDialogClosed();
    void settingLoadError(const QString &msg);

    void on_actionShow_history_triggered() { history.show(); }
    // The output-type and angle entries: the service and the settings take the choice.
    void on_actionScientific_triggered() { chooseOutputType(outputScientific); }
    void on_actionHexadecimal_triggered() { chooseOutputType(outputHexadecimal); }
    void on_actionBinary_triggered() { chooseOutputType(outputBinary); }
    void on_actionOctal_triggered() { chooseOutputType(outputOctal); }
    void on_actionDecimal_triggered() { chooseOutputType(outputDecimal); }
    void on_action_Radians_triggered() { chooseAngleType(angleRadians); }
    void on_action_Degrees_triggered() { chooseAngleType(angleDegrees); }
    void on_action_Auto_detect_triggered() { chooseOutputType(outputAuto); }
    void on_actionTime_triggered() { chooseOutputType(outputTime); }
    void on_actionAutocheck_for_updates_triggered(bool checked) {
        settingsIni->file().setAutoCheckForUpdates(checked);
        settingsIni->changed();
    }
    // Digit grouping: the service shows it from the next result, the settings keep it.
    void on_actionGroup_digits_triggered(bool checked);
    void on_actionLive_result_triggered(bool checked);
    // The update prompt's work: a check asked for, the automatic one, and the answers.
    void on_actionCheck_for_updates_triggered() { prompt->checkAsked(); }
    void startAutomaticUpdateCheck() { prompt->startAutomaticCheck(); }
    void updatesChecked(bool newVersionAvailable) { prompt->updatesChecked(newVersionAvailable); }
    void updateWindowButtonClicked(QAbstractButton *button) { prompt->buttonClicked(button); }
    void updateErrorOccurred(bool httpError) { prompt->errorOccurred(httpError); }

    // Creates the About box on first use and shows it; later choices show the same box.
    void on_actionAbout_triggered();
    // Opens the manual in the chosen language with the desktop's handler; when the desktop
    // cannot open it, a box names the file.
    void on_actionHelp_triggered();

private:
    // Reads the service's state file and settings.ini and applies the stored choices; called
    // once by the constructor.
    void restoreSettings();
    // Passes code to the service and stores it in the settings.
    void chooseOutputType(outputType code);
    void chooseAngleType(angleType type);
    // The language menu makes the language the window's; the settings store the choice.
    void chooseLanguage(const language &chosen);
    // Enables Up and Down while the history has something to step through.
    void enableStepping(bool enabled);

    Ui::MainWindow *ui;
    QTCalc calcService;
    varsFuncsDialog *varsFuncs;
    updates::lazyUpdateChecker updater;
    updatePrompt *prompt;
    dialogAbout *about;
    calcHistoryDialog history;
    QString dataFolder; // the catalogues and help/
    fileLocations userFiles;
    languageSwitch *languages = nullptr;
    windowSettings *settingsIni = nullptr; // settings.ini
    calculationFlow *flow = nullptr;
    liveResult *live = nullptr;
    decimalMarkSwitch *marks = nullptr;
    // Whether the error line shows the service's sentence, which a language switch renders
    // anew; false for a sentence given to displayErrorMessage by anyone else.
    bool errorFromService = false;
};
