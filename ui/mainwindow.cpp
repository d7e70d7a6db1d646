#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "desktop/languageswitch.h"
#include "ui/dialogabout.h"
#include "ui/varsfuncsdialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QColor>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QMessageBox>
#include <QPixmap>
#include <QShowEvent>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <cmath>
#include <iterator>

namespace {

// Milliseconds from the first showing of the window to the automatic update check.
const int automaticCheckDelay = 3000;
// Milliseconds the save at close waits while another program holds the state file's lock.
const int closingLockWait = 5000;
// Milliseconds from a change of a setting or the history to the save of settings.ini.
const int settingsSaveDelay = 3000;

// A PNG picture from the resources. Read with its format named, it needs none of the image
// plugins, which Qt would otherwise load (all of them) to ask each whether it reads the file:
// the window starts without them.
QPixmap resourcePng(const QString &path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The pictures of the window's own controls, and the program's icon in each size it is drawn
// in; the window's dialogs have no icon of their own and show this one.
void setPictures(Ui::MainWindow *ui, QMainWindow *window) {
    QIcon programIcon;
    for (int size : {16, 24, 32, 48, 64}) {
        programIcon.addPixmap(resourcePng(QStringLiteral(":/icons/tarnivox-%1.png").arg(size)));
    }
    window->setWindowIcon(programIcon);
    ui->showVarsFuncs->setIcon(resourcePng(QStringLiteral(":/icons/function.png")));
    ui->actionExit->setIcon(resourcePng(QStringLiteral(":/icons/exit.png")));
    ui->actionEnglish->setIcon(resourcePng(QStringLiteral(":/icons/en.png")));
    ui->actionDutch->setIcon(resourcePng(QStringLiteral(":/icons/nl.png")));
}

// The output-type entries with the type each chooses, in the order in which the check marks
// are set.
struct outputTypeEntry {
    QAction *Ui::MainWindow::*action;
    outputType type;
};

const outputTypeEntry outputTypeEntries[] = {
    {&Ui::MainWindow::action_Auto_detect, outputAuto},
    {&Ui::MainWindow::actionTime, outputTime},
    {&Ui::MainWindow::actionScientific, outputScientific},
    {&Ui::MainWindow::actionHexadecimal, outputHexadecimal},
    {&Ui::MainWindow::actionBinary, outputBinary},
    {&Ui::MainWindow::actionOctal, outputOctal},
    {&Ui::MainWindow::actionDecimal, outputDecimal},
};

const int fadeInterval = 75; // milliseconds per fade step of 10 %

// Relative luminance of a colour, 0 for black to 1 for white.
double luminance(const QColor &colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor &one, const QColor &other) {
    const double a = luminance(one);
    const double b = luminance(other);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// The red of the error sentence on the given background: pure red wherever it is the darker
// of the two, otherwise the first lighter red that stands out clearly (contrast 4.5 : 1), or
// the lightest one on backgrounds too light for any of them.
QColor errorRed(const QColor &background) {
    const QColor red(255, 0, 0);
    if (luminance(background) >= luminance(red)) {
        return red;
    }
    const QColor lighterReds[] = {red, QColor(255, 90, 90), QColor(255, 130, 130),
                                  QColor(255, 165, 165)};
    for (const QColor &candidate : lighterReds) {
        if (contrast(candidate, background) >= 4.5) {
            return candidate;
        }
    }
    return lighterReds[std::size(lighterReds) - 1];
}

// The style sheet of the error line in colour red at opacity alpha percent.
QString errorMessageStyle(const QColor &red, int alpha) {
    return QStringLiteral("color:rgba(%1,%2,%3,%4%);font-weight:bold;")
        .arg(red.red())
        .arg(red.green())
        .arg(red.blue())
        .arg(alpha);
}

} // namespace

MainWindow::MainWindow(QWidget *parent, const QString &dataFolderPath, const fileLocations &files)
    : QMainWindow(parent), ui(new Ui::MainWindow), calcService(outputAuto, angleRadians),
      errorMessageTimer(nullptr), errorMessageAlpha(0), varsFuncs(nullptr), updater(programVersion),
      updateMessageBox(nullptr), about(nullptr), settingsIni(files.settingsFile()),
      translatorEn(nullptr), translatorNl(nullptr), history(100, this), dataFolder(dataFolderPath),
      userFiles(files), updateCheckAsked(false), automaticCheckPending(false) {
    ui->setupUi(this);
    setPictures(ui, this);

    // Shortcuts that follow the platform or never change with the language.
    ui->actionExit->setShortcut(QKeySequence::Quit);
    ui->actionHelp->setShortcut(QKeySequence::HelpContents);
    ui->actionRecalculate->setShortcut(QKeySequence::Refresh);
    ui->actionPrevious_calculation->setShortcut(QKeySequence(QStringLiteral("Up")));
    ui->actionNext_calculation->setShortcut(QKeySequence(QStringLiteral("Down")));
    ui->actionShow_history->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    ui->actionVariables_and_functions->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    for (QAction *action :
         {ui->actionExit, ui->actionHelp, ui->actionRecalculate, ui->actionPrevious_calculation,
          ui->actionNext_calculation, ui->actionShow_history, ui->actionVariables_and_functions}) {
        action->setShortcutContext(Qt::WindowShortcut);
    }

    // Narrower than its rows' minimum the window would lay the input line, "Ok", the fx
    // button and the error line over each other; the height stays fixed.
    setMinimumWidth(ui->centralWidget->minimumSizeHint().width());

    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->buttonOk, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(ui->actionPrevious_calculation, &QAction::triggered, this,
            &MainWindow::previousExpression);
    connect(ui->actionNext_calculation, &QAction::triggered, this, &MainWindow::nextExpression);
    connect(ui->actionRecalculate, &QAction::triggered, this, &MainWindow::recalculate);
    connect(ui->calcInput, &QLineEdit::textEdited, &history, &calcHistoryDialog::resetPos);
    connect(&history, &calcHistoryDialog::useExpression, this, &MainWindow::setExpression);
    connect(&history, &calcHistoryDialog::cleared, this, &MainWindow::calcHistoryCleared);
    connect(ui->errorMessage, &QPushButton::clicked, this, &MainWindow::closeErrorMessage);
    connect(&updater, &updates::lazyUpdateChecker::updatesChecked, this,
            &MainWindow::updatesChecked);
    connect(&updater, &updates::lazyUpdateChecker::errorOccurred, this,
            &MainWindow::updateErrorOccurred);
    connect(this, &MainWindow::calcString, &calcService, &QTCalc::calculate);
    connect(&calcService, &QTCalc::result, this, &MainWindow::calculated);
    connect(this, &MainWindow::saveCalculator, &calcService, &QTCalc::saveSettings);
    connect(this, &MainWindow::loadCalculator, &calcService, &QTCalc::loadSettings);
    connect(&calcService, &QTCalc::error, this, &MainWindow::settingLoadError);
    connect(this, &MainWindow::recalculate, &calcService, &QTCalc::recalculate);
    connect(ui->actionVariables_and_functions, &QAction::triggered, this,
            &MainWindow::on_showVarsFuncs_clicked);

    calcService.setStateFile(files.stateFile());
    // The window never waits for another program's lock: its saves are retried shortly
    // instead. Its data folder is its own to make, and what another program saves in the
    // state file is taken in and shown.
    calcService.setLockWait(0);
    calcService.setMakeFolders(true);
    connect(&calcService, &QTCalc::stateTakenIn, this, [this] {
        if (varsFuncs != nullptr) {
            varsFuncs->reload();
        }
    });
    settingsSaveTimer = new QTimer(this);
    settingsSaveTimer->setSingleShot(true);
    settingsSaveTimer->setInterval(settingsSaveDelay);
    connect(settingsSaveTimer, &QTimer::timeout, this, [this] {
        if (saveSettingsFile()) {
            settingsSaveFailureShown = false;
        } else if (!settingsSaveFailureShown) {
            settingsSaveFailureShown = true;
            displayErrorMessage(tr("The settings and history could not be saved in %1.")
                                    .arg(QDir::toNativeSeparators(settingsIni.path())));
        }
    });
    restoring = true;
    restoreSettings();
    restoring = false;
    calcService.watchStateFile();
}

void MainWindow::scheduleSettingsSave() {
    if (!restoring && settingsSaveTimer != nullptr && !settingsSaveTimer->isActive()) {
        settingsSaveTimer->start();
    }
}

bool MainWindow::saveSettingsFile() {
    try {
        settingsIni.setHistory(history.toSection(QStringLiteral("history")));
        settingsIni.setWindowGeometry(saveGeometry());
        return settingsIni.save();
    } catch (...) {
        return false;
    }
}

MainWindow::~MainWindow() {
    delete errorMessageTimer;
    errorMessageTimer = nullptr;
    delete varsFuncs;
    delete updateMessageBox;
    delete about;
    // A translator removes itself from the application when it is deleted.
    delete translatorEn;
    delete translatorNl;
    delete ui;
}

void MainWindow::calculate() {
    closeErrorMessage();
    const QString text = ui->calcInput->text();
    history.addExpression(text);
    scheduleSettingsSave();
    emit calcString(text);
    ui->actionRecalculate->setEnabled(true);
    const bool canStep = history.count() != 1;
    ui->actionPrevious_calculation->setEnabled(canStep);
    ui->actionNext_calculation->setEnabled(canStep);
}

void MainWindow::calculated(const QString &msg, const bool &errorOccurred) {
    if (errorOccurred) {
        displayErrorMessage(msg);
        errorFromService = true;
    } else {
        // Selected from the end back to the start: the cursor stands at 0 and the next
        // keystroke replaces the result.
        ui->calcInput->setText(msg);
        ui->calcInput->setSelection(static_cast<int>(msg.size()), -static_cast<int>(msg.size()));
    }
    // A variable assigned by the expression shows in the open dialog at once.
    if (varsFuncs != nullptr) {
        varsFuncs->reload();
    }
}

void MainWindow::displayErrorMessage(const QString &msg) {
    errorFromService = false;
    ui->errorMessage->setSentence(msg);
    ui->errorMessage->setStyleSheet(errorMessageStyle(errorColour(), 0) +
                                    QStringLiteral("width:100%;"));
    errorMessageAlpha = 0;
    ui->errorMessage->setEnabled(true);
    startErrorMessageTimer(&MainWindow::errorMessageTimerEnded);
}

void MainWindow::errorMessageTimerEnded() {
    errorMessageAlpha += 10;
    ui->errorMessage->setStyleSheet(errorMessageStyle(errorColour(), qMin(errorMessageAlpha, 100)));
    if (errorMessageAlpha >= 100) {
        releaseErrorMessageTimer();
        errorMessageAlpha = 100;
    }
}

void MainWindow::closeErrorMessage() {
    startErrorMessageTimer(&MainWindow::errorMessageCloseTimerEnded);
    ui->errorMessage->setEnabled(false);
}

void MainWindow::errorMessageCloseTimerEnded() {
    errorMessageAlpha -= 10;
    ui->errorMessage->setStyleSheet(errorMessageStyle(errorColour(), qMax(errorMessageAlpha, 0)));
    if (errorMessageAlpha <= 0) {
        ui->errorMessage->setSentence(QString());
        errorFromService = false;
        releaseErrorMessageTimer();
        errorMessageAlpha = 0;
    }
}

void MainWindow::startErrorMessageTimer(void (MainWindow::*step)()) {
    releaseErrorMessageTimer();
    errorMessageTimer = new QTimer(this);
    connect(errorMessageTimer, &QTimer::timeout, this, step);
    errorMessageTimer->start(fadeInterval);
}

void MainWindow::releaseErrorMessageTimer() {
    if (errorMessageTimer == nullptr) {
        return;
    }
    // The step that ends a fade runs inside the timer's own notification, so the timer is
    // only stopped here and deleted once control is back in the event loop.
    errorMessageTimer->stop();
    errorMessageTimer->deleteLater();
    errorMessageTimer = nullptr;
}

void MainWindow::previousExpression() {
    if (history.older(ui->calcInput->text())) {
        ui->calcInput->setText(history.currentExpression());
    }
}

void MainWindow::nextExpression() {
    if (history.newer(ui->calcInput->text())) {
        ui->calcInput->setText(history.currentExpression());
    }
}

void MainWindow::setExpression(const QString &newExpr) {
    ui->calcInput->setText(newExpr);
}

void MainWindow::calcHistoryCleared() {
    scheduleSettingsSave();
    ui->actionPrevious_calculation->setEnabled(false);
    ui->actionNext_calculation->setEnabled(false);
}

void MainWindow::on_showVarsFuncs_clicked() {
    if (varsFuncs == nullptr) {
        varsFuncs = new varsFuncsDialog(&calcService, this);
        connect(varsFuncs, &QDialog::accepted, this, &MainWindow::varsFuncsDialogClosed);
        connect(varsFuncs, &QDialog::rejected, this, &MainWindow::varsFuncsDialogClosed);
    }
    ui->showVarsFuncs->setEnabled(false);
    ui->actionVariables_and_functions->setEnabled(false);
    varsFuncs->show();
    // Opened from the keyboard, the dialog takes the keyboard.
    varsFuncs->raise();
    varsFuncs->activateWindow();
}

void MainWindow::varsFuncsDialogClosed() {
    ui->showVarsFuncs->setEnabled(true);
    ui->actionVariables_and_functions->setEnabled(true);
}

void MainWindow::settingLoadError(const QString &msg) {
    QMessageBox::critical(this, tr("Error"), msg, QMessageBox::Ok, QMessageBox::NoButton);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    try {
        // The last save cannot be tried again later: it waits a while for another program.
        calcService.setLockWait(closingLockWait);
        emit saveCalculator();
        settingsSaveTimer->stop();
        saveSettingsFile();
    } catch (...) {
        // Saving at close never stops the program from ending.
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The service renders its last error again from the engine's error, in the new
        // language; the fade goes on where it stands.
        const QString sentence = calcService.lastErrorSentence();
        if (errorFromService && !ui->errorMessage->text().isEmpty() && !sentence.isEmpty()) {
            ui->errorMessage->setSentence(sentence);
        }
    } else if (event->type() == QEvent::PaletteChange && errorMessageAlpha > 0) {
        // A shown sentence takes the red that suits the new background.
        ui->errorMessage->setStyleSheet(errorMessageStyle(errorColour(), errorMessageAlpha));
    }
}

QColor MainWindow::errorColour() const {
    return errorRed(palette().color(QPalette::Window));
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // The check waits until the window has been on screen for a while: loading the network
    // libraries, the host lookup and the request never delay the first showing nor add to
    // what the start-up takes.
    if (automaticCheckPending && !event->spontaneous()) {
        automaticCheckPending = false;
        QTimer::singleShot(automaticCheckDelay, this, &MainWindow::startAutomaticUpdateCheck);
    }
}

void MainWindow::on_actionShow_history_triggered() {
    history.show();
}

void MainWindow::chooseOutputType(outputType code) {
    calcService.setOutputType(code);
    settingsIni.setOutputType(code);
    scheduleSettingsSave();
    checkOutputTypeActions();
}

void MainWindow::checkOutputTypeActions() {
    for (const outputTypeEntry &entry : outputTypeEntries) {
        ((*ui).*entry.action)->setChecked(settingsIni.outputTypeIs(entry.type));
    }
}

void MainWindow::on_action_Auto_detect_triggered() {
    chooseOutputType(outputAuto);
}
void MainWindow::on_actionBinary_triggered() {
    chooseOutputType(outputBinary);
}
void MainWindow::on_actionOctal_triggered() {
    chooseOutputType(outputOctal);
}
void MainWindow::on_actionDecimal_triggered() {
    chooseOutputType(outputDecimal);
}
void MainWindow::on_actionHexadecimal_triggered() {
    chooseOutputType(outputHexadecimal);
}
void MainWindow::on_actionScientific_triggered() {
    chooseOutputType(outputScientific);
}
void MainWindow::on_actionTime_triggered() {
    chooseOutputType(outputTime);
}

void MainWindow::on_action_Degrees_triggered() {
    ui->action_Degrees->setChecked(true);
    ui->action_Radians->setChecked(false);
    calcService.setAngleType(angleDegrees);
    settingsIni.setAngleType(angleDegrees);
    scheduleSettingsSave();
}

void MainWindow::on_action_Radians_triggered() {
    ui->action_Degrees->setChecked(false);
    ui->action_Radians->setChecked(true);
    calcService.setAngleType(angleRadians);
    settingsIni.setAngleType(angleRadians);
    scheduleSettingsSave();
}

void MainWindow::on_actionAutocheck_for_updates_triggered(bool checked) {
    settingsIni.setAutoCheckForUpdates(checked);
    scheduleSettingsSave();
}

void MainWindow::on_actionCheck_for_updates_triggered() {
    startUpdateCheck(true);
}

void MainWindow::startAutomaticUpdateCheck() {
    // The user may have turned the automatic check off, or started one, in the meantime.
    if (!ui->actionAutocheck_for_updates->isChecked() || updater.isChecking()) {
        return;
    }
    startUpdateCheck(false);
}

void MainWindow::startUpdateCheck(bool asked) {
    ui->actionCheck_for_updates->setEnabled(false);
    if (updater.checkForUpdates()) {
        updateCheckAsked = asked;
    }
}

void MainWindow::showUpdateMessageBox(int icon, const QString &title, const QString &text) {
    updateMessageBox = new QMessageBox(static_cast<QMessageBox::Icon>(icon), title, text,
                                       QMessageBox::Yes | QMessageBox::No, this,
                                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The answer box does not block: the calculator stays usable while it is open.
    updateMessageBox->setWindowModality(Qt::NonModal);
    updateMessageBox->show();
    connect(updateMessageBox, &QMessageBox::buttonClicked, this,
            &MainWindow::updateWindowButtonClicked);
}

void MainWindow::updatesChecked(bool newVersionAvailable) {
    if (newVersionAvailable && updateMessageBox == nullptr) {
        showUpdateMessageBox(QMessageBox::Information, tr("New version available"),
                             tr("A new version of Tarnivox is available.\nWould you like to go "
                                "to the download page to download and install the new version?"));
    }
    ui->actionCheck_for_updates->setEnabled(true);
}

void MainWindow::updateErrorOccurred(bool httpError) {
    if (updateMessageBox != nullptr) {
        return;
    }
    if (!updateCheckAsked) {
        // A failed check at start-up (no network, no such host, an error page) is no news
        // the user asked for.
        ui->actionCheck_for_updates->setEnabled(true);
        return;
    }
    if (httpError) {
        showUpdateMessageBox(
            QMessageBox::Warning, tr("Update HTTP Error"),
            tr("Tarnivox couldn't retrieve the latest version number from the internet.\nMake "
               "sure you have an internet connection and your firewall isn't blocking "
               "Tarnivox.\nDo you want to check for a new version manually?\nYou can find your "
               "current version by clicking Help > About..."));
    } else {
        showUpdateMessageBox(
            QMessageBox::Warning, tr("Update unknown error"),
            tr("An unknown error occurred while checking for updates.\nWould you like to check "
               "for a new version manually?\nYou can find your current version by clicking "
               "Help > About..."));
    }
    ui->actionCheck_for_updates->setEnabled(true);
}

void MainWindow::updateWindowButtonClicked(QAbstractButton *button) {
    if (updateMessageBox == nullptr) {
        return;
    }
    if (updateMessageBox->buttonRole(button) == QMessageBox::YesRole) {
        QDesktopServices::openUrl(updater.getDownloadUrl());
    }
    // The click arrives from the box's own signal, so it is deleted later.
    updateMessageBox->deleteLater();
    updateMessageBox = nullptr;
}

void MainWindow::on_actionAbout_triggered() {
    if (about == nullptr) {
        about = new dialogAbout(this);
        about->setFileLocations(userFiles.settingsFile(), userFiles.stateFile());
    }
    about->show();
}

void MainWindow::on_actionHelp_triggered() {
    // The manual in the chosen language; the English one when that page is missing.
    QString page = dataFolder + QStringLiteral("/help/index.html");
    if (settingsIni.language() == "nl") {
        const QString dutch = dataFolder + QStringLiteral("/help/index_nl.html");
        if (QFileInfo::exists(dutch)) {
            page = dutch;
        }
    }
    // A local path made into an address, so that a path beginning with "/" and blanks in it
    // give a proper file URL.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        QMessageBox::warning(
            this, tr("Help"),
            tr("The help page %1 could not be opened.").arg(QDir::toNativeSeparators(page)));
    }
}

void MainWindow::on_actionEnglish_triggered() {
    markActiveLanguage(ui->actionEnglish, ui->actionDutch);
    switchLanguage(english, translatorEn, translatorNl, dataFolder);
    settingsIni.setLanguage(english.word);
    scheduleSettingsSave();
}

void MainWindow::on_actionDutch_triggered() {
    markActiveLanguage(ui->actionDutch, ui->actionEnglish);
    switchLanguage(dutch, translatorNl, translatorEn, dataFolder);
    settingsIni.setLanguage(dutch.word);
    scheduleSettingsSave();
}

void MainWindow::restoreSettings() {
    emit loadCalculator();
    QString loadProblem;
    try {
        settingsIni.load();
        settingsIni.completeMain();
        if (!settingsIni.historySizeReadable()) {
            history.clear();
        }
        ui->actionAutocheck_for_updates->setChecked(settingsIni.autoCheckForUpdates());
        if (settingsIni.language() == dutch.word) {
            on_actionDutch_triggered();
        }
        // Started once the window is shown (showEvent).
        automaticCheckPending = settingsIni.autoCheckForUpdates();
        history.loadSection(settingsIni.history());
        if (history.count() >= 1) {
            ui->actionPrevious_calculation->setEnabled(true);
            ui->actionNext_calculation->setEnabled(true);
        }
        outputType storedType = outputAuto;
        if (settingsIni.storedOutputType(&storedType)) {
            for (const outputTypeEntry &entry : outputTypeEntries) {
                if (entry.type == storedType) {
                    ((*ui).*entry.action)->trigger();
                }
            }
        }
        if (settingsIni.storedAngleType() == angleDegrees) {
            ui->action_Degrees->trigger();
        } else {
            ui->action_Radians->trigger();
        }
    } catch (...) {
        // An unreadable file or a damaged history ends restoring; what was reached stays,
        // and the user learns which file it was.
        loadProblem = tr("The settings file %1 could not be read completely; the settings not "
                         "read from it have their defaults.")
                          .arg(QDir::toNativeSeparators(settingsIni.path()));
    }
    if (loadProblem.isEmpty() && history.droppedEntries() > 0) {
        loadProblem = tr("History entries longer than 32,767 characters were left out.");
    }
    if (!loadProblem.isEmpty()) {
        displayErrorMessage(loadProblem);
    }
    // The window's place comes back apart from the other choices, so that a damaged history
    // does not lose it. restoreGeometry moves a window that would lie off every screen
    // back onto one and ignores data it cannot read.
    try {
        const QByteArray geometry = settingsIni.windowGeometry();
        if (!geometry.isEmpty()) {
            restoreGeometry(geometry);
        }
    } catch (...) {
    }
}
