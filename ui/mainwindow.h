#pragma once

#include "desktop/datapaths.h"
#include "desktop/filelocations.h"
#include "desktop/settingsinifile.h"
#include "service/qtcalc.h"
#include "ui/historydialog.h"
#include "updates/lazychecker.h"

#include <QMainWindow>
#include <QString>

class QAbstractButton;
class QColor;
class QCloseEvent;
class QEvent;
class QShowEvent;
class QMessageBox;
class QTimer;
class QTranslator;
class dialogAbout;
class varsFuncsDialog;

namespace Ui {
class MainWindow;
}

// The program's only top-level window: one input line whose expression goes to the calculator
// service on Return, the result or a fading error line below it, and the menus. It owns the
// service, the update checker, the user's settings (read at construction and written at
// close), the translators and the expression history.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Builds the form, wires the service and restores the stored settings. The catalogues and
    // the manual are read from dataFolderPath (by default the program's own data folder); the
    // user's files are those of files (by default as decided for the current folder now).
    explicit MainWindow(QWidget *parent = nullptr, const QString &dataFolderPath = dataDirectory(),
                        const fileLocations &files = fileLocations::atStartUp());
    // Writes nothing; the settings are written by closeEvent only.
    ~MainWindow() override;

signals:
    void calcString(const QString &expression);
    void saveCalculator();
    void loadCalculator();
    void recalculate();

public slots:
    // Fades out any error, adds the input to the history and asks the service to evaluate it.
    void calculate();
    // Shows a result selected in the input line, or fades in an error sentence.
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
    void errorMessageTimerEnded();
    void errorMessageCloseTimerEnded();
    void closeErrorMessage();
    void previousExpression();
    void nextExpression();
    void setExpression(const QString &newExpr);
    void calcHistoryCleared();
    // Creates the variables and functions dialog on first use and shows it, modeless; the
    // fx button and the menu entry (Ctrl+Shift+F) stay disabled until the dialog is closed.
    void on_showVarsFuncs_clicked();
    void varsFuncsDialogClosed();
    void settingLoadError(const QString &msg);

    void on_actionShow_history_triggered();
    void on_actionScientific_triggered();
    void on_actionHexadecimal_triggered();
    void on_actionBinary_triggered();
    void on_actionOctal_triggered();
    void on_actionDecimal_triggered();
    void on_action_Radians_triggered();
    void on_action_Degrees_triggered();
    void on_action_Auto_detect_triggered();
    void on_actionTime_triggered();
    void on_actionAutocheck_for_updates_triggered(bool checked);
    // A check the user asked for: its failures are reported.
    void on_actionCheck_for_updates_triggered();
    // The check at start-up: only a newer version is reported, failures stay silent.
    void startAutomaticUpdateCheck();
    void updatesChecked(bool newVersionAvailable);
    void updateWindowButtonClicked(QAbstractButton *button);
    void updateErrorOccurred(bool httpError);

    // Creates the About box on first use and shows it; later choices show the same box.
    void on_actionAbout_triggered();
    // Opens help/index.html of the data folder with the desktop's handler; when the desktop
    // cannot open it, a box names the file.
    void on_actionHelp_triggered();
    // Mark the entry bold, install the chosen catalogue (created and loaded from the data
    // folder the first time), remove the other and store the choice in the settings.
    void on_actionEnglish_triggered();
    void on_actionDutch_triggered();

private:
    // Reads settings.ini and applies the stored choices; called once by the constructor.
    void restoreSettings();
    // Checks exactly the output-type entry whose word the settings hold.
    void checkOutputTypeActions();
    // Passes code to the service, stores it in the settings and fixes the check marks.
    void chooseOutputType(outputType code);
    // Stops the fade timer and releases it once its current notification has returned.
    void releaseErrorMessageTimer();
    // Starts a new 75 ms fade timer whose steps run step.
    void startErrorMessageTimer(void (MainWindow::*step)());
    // Shows an update answer box with the given icon, title and text.
    void showUpdateMessageBox(int icon, const QString &title, const QString &text);
    // Disables the entry and starts a check; asked tells whether the user asked for it.
    void startUpdateCheck(bool asked);
    // The red of the error sentence: the usual pure red, lighter on a dark background.
    QColor errorColour() const;

    Ui::MainWindow *ui;
    QTCalc calcService;
    QTimer *errorMessageTimer;
    int errorMessageAlpha;
    varsFuncsDialog *varsFuncs;
    updates::lazyUpdateChecker updater;
    QMessageBox *updateMessageBox;
    dialogAbout *about;
    settingsIniFile settingsIni;
    QTranslator *translatorEn;
    QTranslator *translatorNl;
    calcHistoryDialog history;
    QString dataFolder; // the catalogues and help/
    fileLocations userFiles;
    // The running check was asked for from the Help menu, so its failures are reported.
    bool updateCheckAsked;
    // The stored settings ask for a check at start-up that has not been started yet.
    bool automaticCheckPending;
    // Whether the error line shows the service's sentence, which a language switch renders
    // anew; false for a sentence given to displayErrorMessage by anyone else.
    bool errorFromService = false;
    // Writes settings.ini a few seconds after each change of a setting or the history.
    QTimer *settingsSaveTimer = nullptr;
    // Set while the stored settings are put into the window, which changes nothing to save.
    bool restoring = false;
    // A failed save of settings.ini is said once, until a save succeeds again.
    bool settingsSaveFailureShown = false;
    void scheduleSettingsSave();
    // Puts the history and the geometry into the document and writes settings.ini; false on
    // failure.
    bool saveSettingsFile();
};
