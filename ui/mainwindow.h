#pragma once

#include "desktop/datapaths.h"
#include "desktop/filelocations.h"
#include "desktop/settingsinifile.h"
#include "service/qtcalc.h"
#include "ui/historydialog.h"
#include "ui/updateprompt.h"
#include "updates/lazychecker.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

class QAbstractButton;
class QAction;
class QCloseEvent;
class QEvent;
class QShowEvent;
class QTranslator;
class dialogAbout;
class varsFuncsDialog;
struct language;

namespace Ui {
class MainWindow;
}

// The program's only top-level window: one input line whose expression goes to the calculator
// service on Return, the result or a fading error line below it, and the menus. It owns the
// service, the update checker and its prompt, the user's settings (read at construction and
// written at close), the translators and the expression history, and connects them; the work
// is theirs.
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
        scheduleSettingsSave();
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
        settingsIni.setAutoCheckForUpdates(checked);
        scheduleSettingsSave();
    }
    // Digit grouping: the service shows it from the next result, the settings keep it.
    void on_actionGroup_digits_triggered(bool checked);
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
    // Check and mark the entry bold, install the chosen catalogue (created and loaded from the
    // data folder the first time), remove the other and store the choice in the settings.
    void on_actionEnglish_triggered();
    void on_actionDutch_triggered();

private:
    // Reads settings.ini and applies the stored choices; called once by the constructor.
    void restoreSettings();
    // Passes code to the service and stores it in the settings.
    void chooseOutputType(outputType code);
    void chooseAngleType(angleType type);
    void chooseLanguage(const language &chosen, QAction *entry, QAction *otherEntry,
                        QTranslator *&chosenTranslator, QTranslator *otherTranslator);
    // Enables Up and Down while the history has something to step through.
    void enableStepping(bool enabled);
    // The geometry saved at close: saveGeometry(), with the stored position kept where the
    // platform does not say where the window lies.
    QByteArray geometryToStore() const;
    // On Wayland, tells the compositor the window's height limit with its decorations.
    void announceDecoratedHeight();
    // Brings a restored window, frame included, within its screen once the frame is known.
    void fitFrameToScreen();

    Ui::MainWindow *ui;
    QTCalc calcService;
    varsFuncsDialog *varsFuncs;
    updates::lazyUpdateChecker updater;
    updatePrompt *prompt;
    dialogAbout *about;
    settingsIniFile settingsIni;
    QTranslator *translatorEn;
    QTranslator *translatorNl;
    calcHistoryDialog history;
    QString dataFolder; // the catalogues and help/
    fileLocations userFiles;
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
    // The geometry read from the settings at start-up, empty when there was none.
    QByteArray storedGeometry;
    // The restored place has been fitted again with the window's frame.
    bool placeFitted = false;
};
