#pragma once

#include "desktop/datapaths.h"
#include "desktop/filelocations.h"
#include "desktop/settingsinifile.h"
#include "service/qtcalc.h"
#include "ui/historydialog.h"
#include "updates/lazychecker.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QColor;
class QCloseEvent;
class QEvent;
class QShowEvent;
class QMessageBox;

class QTimer;
class QTranslator;
class dialogAbout;
class modeIndicator;
class resultsList;
class varsFuncsDialog;

namespace Ui {
class MainWindow;
}

// The program's only top-level window: one input line whose expression goes to the calculator
// service on Return, the result or a fading error line below it with the output type and
// angle unit beside it, the list of this session's results (hidden at first), and the menus. It
// owns the service, the update checker, the user's settings (read at construction and written at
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
    // Return and Enter: calculates at once; the Ok button shows itself pressed for a moment.
    void returnPressed();
    // Calculates pasted lines one after the other; the first that fails stops, left in the
    // line with its error.
    void calculateLines(const QStringList &lines);
    // Says that a paste was refused because the expression would be too long.
    void pasteTooLong();
    // Puts text (from the results list) into the input line, the caret at its end.
    void useText(const QString &text);
    // Shows or hides the results list; the window grows by the list's height or goes back to
    // its fixed height.
    void showResults(bool shown);
    void copyLastResult();
    void switchAngleUnit();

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
    // Selects the token or name that the last error points at, when the line still holds the
    // expression that failed.
    void markError();
    // Adds the indicator to the form and wires it and the results list's menu entry.
    void addResultsAndIndicator();
    // The results list, made with the rows collected so far when it is first shown: a start
    // that never shows it builds no list.
    resultsList *resultsView();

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
    resultsList *results = nullptr; // null until first shown
    // The rows of this session's results while the list has not been made.
    QList<QPair<QString, QString>> pendingResults;
    modeIndicator *indicator = nullptr;
    // Releases the Ok button that Return shows pressed.
    QTimer *okRelease = nullptr;
    // The expression last sent to the service, and whether it was a result left unchanged.
    QString lastExpression;
    bool resultRepeated = false;
    // The last result shown, for Copy last result, and whether the last evaluation failed.
    QString lastResult;
    bool lastCalculationFailed = false;
    // The window's fixed height without the results list, and the height the shown list adds
    // to it.
    int compactHeight = 0;
    int resultsHeight = 0;
};
