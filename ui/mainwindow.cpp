#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "desktop/languageswitch.h"
#include "desktop/windowplacement.h"
#include "ui/dialogabout.h"
#include "ui/mainwindowform.h"
#include "ui/modeindicator.h"
#include "ui/plaincopy.h"
#include "ui/resultslist.h"
#include "ui/varsfuncsdialog.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWindow>

#include <cstddef>

namespace {

// How long the Ok button shows itself pressed after Return, in milliseconds.
const int okPressedTime = 100;
// The height the results list adds to the window when it is first shown, and the least the
// list may be given.
const int defaultResultsHeight = 150;
const int leastResultsHeight = 40;

// Milliseconds the save at close waits while another program holds the state file's lock.
const int closingLockWait = 5000;
// Milliseconds from a change of a setting or the history to the save of settings.ini.
const int settingsSaveDelay = 3000;

} // namespace

MainWindow::MainWindow(QWidget *parent, const QString &dataFolderPath, const fileLocations &files)
    : QMainWindow(parent), ui(new Ui::MainWindow), calcService(outputAuto, angleRadians),
      varsFuncs(nullptr), updater(programVersion), prompt(nullptr), about(nullptr),
      settingsIni(files.settingsFile()), translatorEn(nullptr), translatorNl(nullptr),
      history(100, this), dataFolder(dataFolderPath), userFiles(files) {
    ui->setupUi(this);
    completeForm(ui, this);
    prompt = new updatePrompt(&updater, ui->actionCheck_for_updates,
                              ui->actionAutocheck_for_updates, this);

    addResultsAndIndicator();
    // Narrower than its rows' minimum the window would lay the input line, "Ok", the fx
    // button and the error line over each other; the height stays fixed.
    setMinimumWidth(ui->centralWidget->minimumSizeHint().width());

    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    // A copied result carries no grouping marks.
    new plainCopy(ui->calcInput);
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

    // Return calculates at once, not after the button's animated click.
    okRelease = new QTimer(this);
    okRelease->setSingleShot(true);
    okRelease->setInterval(okPressedTime);
    connect(okRelease, &QTimer::timeout, this, [this] { ui->buttonOk->setDown(false); });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::returnPressed);
    }
    connect(ui->calcInput, &expressionInput::linesPasted, this, &MainWindow::calculateLines);
    connect(ui->calcInput, &expressionInput::pasteTooLong, this, &MainWindow::pasteTooLong);
    connect(ui->actionCopy_result, &QAction::triggered, this, &MainWindow::copyLastResult);
    connect(ui->actionSwitch_angle_unit, &QAction::triggered, this, &MainWindow::switchAngleUnit);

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
        settingsIni.setWindowGeometry(geometryToStore());
        if (results != nullptr && results->isVisible()) {
            resultsHeight = height() - compactHeight;
        }
        if (resultsHeight >= leastResultsHeight) {
            settingsIni.setResultsHeight(resultsHeight);
        }
        return settingsIni.save();
    } catch (...) {
        return false;
    }
}

MainWindow::~MainWindow() {
    delete varsFuncs;
    delete about;
    // A translator removes itself from the application when it is deleted.
    delete translatorEn;
    delete translatorNl;
    delete ui;
}

void MainWindow::addResultsAndIndicator() {
    connect(ui->actionShow_results, &QAction::toggled, this, &MainWindow::showResults);

    indicator = new modeIndicator(ui->menuOutput_type, ui->centralWidget);
    indicator->setObjectName(QStringLiteral("modeIndicator"));
    ui->horizontalLayoutErrorMessage->addWidget(indicator);
    connect(indicator, &modeIndicator::angleClicked, this, &MainWindow::switchAngleUnit);
    // The indicator follows the check marks, whoever sets them.
    for (std::size_t i = 0; i < outputTypeCount; ++i) {
        const outputType type = outputTypeRows[i].type;
        connect(outputTypeEntry(this, type), &QAction::toggled, indicator,
                [this, type](bool checked) {
                    if (checked) {
                        indicator->showOutputType(type);
                    }
                });
    }
    connect(ui->action_Degrees, &QAction::toggled, indicator,
            [this](bool checked) { indicator->showAngle(checked ? angleDegrees : angleRadians); });
}

resultsList *MainWindow::resultsView() {
    if (results == nullptr) {
        results = new resultsList(ui->centralWidget);
        results->setObjectName(QStringLiteral("resultsList"));
        results->setAccessibleName(tr("Results"));
        results->setMinimumHeight(leastResultsHeight);
        results->hide();
        results->addResults(pendingResults);
        pendingResults.clear();
        ui->verticalLayout->addWidget(results, 1);
        connect(results, &resultsList::useText, this, &MainWindow::useText);
    }
    return results;
}

void MainWindow::returnPressed() {
    ui->buttonOk->setDown(true);
    okRelease->start();
    calculate();
}

void MainWindow::calculate() {
    closeErrorMessage();
    const QString text = ui->calcInput->text();
    // A result left as it stands is no new entry: it is the result of the entry before.
    resultRepeated = ui->calcInput->holdsFreshResult();
    if (resultRepeated) {
        history.resetPos();
    } else {
        history.addExpression(text);
    }
    lastExpression = text;
    scheduleSettingsSave();
    emit calcString(text);
    ui->actionRecalculate->setEnabled(true);
    enableStepping(history.count() != 1);
}

void MainWindow::calculated(const QString &msg, const bool &errorOccurred) {
    lastCalculationFailed = errorOccurred;
    if (errorOccurred) {
        displayErrorMessage(msg);
        errorFromService = true;
        markError();
    } else {
        // Selected from the end back to the start: the cursor stands at 0 and the next
        // keystroke replaces the result, or carries it on with an operator.
        ui->calcInput->showResult(msg);
        if (!resultRepeated || msg != lastExpression) {
            if (results != nullptr) {
                results->addResult(lastExpression, msg);
            } else {
                pendingResults.append({lastExpression, msg});
            }
        }
        lastResult = msg;
        ui->actionCopy_result->setEnabled(true);
    }
    // A variable assigned by the expression shows in the open dialog at once.
    if (varsFuncs != nullptr) {
        varsFuncs->reload();
    }
}

void MainWindow::markError() {
    const QTCalc::errorPlace place = calcService.lastErrorPlace();
    if (place.text.isEmpty() || ui->calcInput->text() != lastExpression) {
        return;
    }
    if (place.position >= 0) {
        ui->calcInput->selectToken(place.text, place.position);
    } else {
        ui->calcInput->selectName(place.text);
    }
}

void MainWindow::calculateLines(const QStringList &lines) {
    for (const QString &line : lines) {
        if (line.size() > ui->calcInput->maxLength()) {
            pasteTooLong();
            return;
        }
        ui->calcInput->setText(line);
        calculate();
        if (lastCalculationFailed) {
            return;
        }
    }
}

void MainWindow::pasteTooLong() {
    displayErrorMessage(tr("The expression is too long: the input line holds at most %1 "
                           "characters")
                            .arg(ui->calcInput->maxLength()));
}

void MainWindow::useText(const QString &text) {
    ui->calcInput->setText(text);
    history.resetPos();
    ui->calcInput->setFocus();
}

void MainWindow::showResults(bool shown) {
    if (shown != ui->actionShow_results->isChecked()) {
        ui->actionShow_results->setChecked(shown); // comes back here
        return;
    }
    if (shown == (results != nullptr && !results->isHidden())) {
        return;
    }
    const int spacing = ui->verticalLayout->spacing();
    if (shown) {
        // The fixed height of the compact window, whatever the form or the desktop made it.
        compactHeight = maximumHeight();
        if (resultsHeight < leastResultsHeight) {
            resultsHeight = defaultResultsHeight;
        }
        resultsView()->show();
        setMinimumHeight(compactHeight + spacing + leastResultsHeight);
        setMaximumHeight(QWIDGETSIZE_MAX);
        resize(width(), compactHeight + resultsHeight);
        results->scrollToBottom();
    } else {
        if (results->isVisible()) {
            resultsHeight = height() - compactHeight;
        }
        results->hide();
        setMinimumHeight(compactHeight);
        setMaximumHeight(compactHeight);
        resize(width(), compactHeight);
    }
    settingsIni.setResultsShown(shown);
}

void MainWindow::copyLastResult() {
    if (!lastResult.isEmpty()) {
        QGuiApplication::clipboard()->setText(plainCopy::withoutGroupMarks(lastResult));
    }
}

void MainWindow::switchAngleUnit() {
    if (ui->action_Degrees->isChecked()) {
        ui->action_Radians->trigger();
    } else {
        ui->action_Degrees->trigger();
    }
}

void MainWindow::displayErrorMessage(const QString &msg) {
    errorFromService = false;
    ui->errorMessage->fadeIn(msg);
    // The error line never takes focus, and screen readers are not told of its changes; the
    // focused input line carries the sentence as its description while it is shown, which
    // they read out.
    ui->calcInput->setAccessibleDescription(msg);
}

void MainWindow::errorMessageTimerEnded() {
    ui->errorMessage->fadeInStep();
}

void MainWindow::closeErrorMessage() {
    ui->errorMessage->fadeOut();
    // The input line is described by its tool tip again.
    ui->calcInput->setAccessibleDescription(QString());
}

void MainWindow::errorMessageCloseTimerEnded() {
    ui->errorMessage->fadeOutStep();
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

void MainWindow::enableStepping(bool enabled) {
    ui->actionPrevious_calculation->setEnabled(enabled);
    ui->actionNext_calculation->setEnabled(enabled);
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
        if (results != nullptr) {
            results->setAccessibleName(tr("Results"));
        }
        // The service renders its last error again from the engine's error, in the new
        // language; the fade goes on where it stands.
        const QString sentence = calcService.lastErrorSentence();
        if (errorFromService && !ui->errorMessage->text().isEmpty() && !sentence.isEmpty()) {
            ui->errorMessage->setSentence(sentence);
            if (ui->errorMessage->isEnabled()) {
                ui->calcInput->setAccessibleDescription(sentence);
            }
        }
        // A new minimum width gives the platform window the contents' limits again.
        QTimer::singleShot(0, this, &MainWindow::announceDecoratedHeight);
    } else if (event->type() == QEvent::PaletteChange) {
        ui->errorMessage->backgroundChanged();
    }
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        prompt->windowShown();
    }
    // The decorations are made with the platform window; their size is known once it shows.
    QTimer::singleShot(0, this, &MainWindow::announceDecoratedHeight);
    if (!storedGeometry.isEmpty() && !event->spontaneous() && !placeFitted) {
        placeFitted = true;
        QTimer::singleShot(0, this, &MainWindow::fitFrameToScreen);
    }
}

void MainWindow::fitFrameToScreen() {
    // The restored place was fitted before the window had a frame; with the frame known, the
    // whole window, frame included, is brought within the screen.
    const QScreen *onScreen = screen();
    if (onScreen == nullptr) {
        return;
    }
    const QRect frame = frameGeometry();
    const QRect available = onScreen->availableGeometry();
    if (available.contains(frame)) {
        return;
    }
    const QRect fitted = fittedToScreen(frame, available, 0);
    resize(qMax(minimumWidth(), width() - (frame.width() - fitted.width())), height());
    move(fitted.topLeft());
}

void MainWindow::announceDecoratedHeight() {
    // On Wayland Qt draws the title bar and borders inside the window's own surface, but
    // announces the height limit of the contents alone; a compositor that enforces it would
    // cut the window off. The limit it is told includes the decorations.
    QWindow *handle = windowHandle();
    if (handle == nullptr ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    const QMargins frame = handle->frameMargins();
    if (frame.top() + frame.bottom() <= 0 || maximumHeight() >= QWIDGETSIZE_MAX) {
        return;
    }
    QSize limit = handle->maximumSize();
    limit.setHeight(maximumHeight() + frame.top() + frame.bottom());
    handle->setMaximumSize(limit);
}

QByteArray MainWindow::geometryToStore() const {
    // Wayland never tells a program where its window lies (Qt reports the origin), so a run
    // there keeps the stored position and stores only the size.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return withStoredPosition(saveGeometry(), storedGeometry);
    }
    return saveGeometry();
}

void MainWindow::chooseOutputType(outputType code) {
    calcService.setOutputType(code);
    settingsIni.setOutputType(code);
    scheduleSettingsSave();
}

void MainWindow::chooseAngleType(angleType type) {
    calcService.setAngleType(type);
    settingsIni.setAngleType(type);
    scheduleSettingsSave();
}

void MainWindow::on_actionGroup_digits_triggered(bool checked) {
    calcService.setDigitGrouping(checked);
    settingsIni.setDigitGrouping(checked);
    scheduleSettingsSave();
}

void MainWindow::on_actionAbout_triggered() {
    if (about == nullptr) {
        about = new dialogAbout(this);
        about->setFileLocations(userFiles.settingsFile(), userFiles.stateFile());
    }
    about->show();
}

void MainWindow::on_actionHelp_triggered() {
    const QString page = helpPage(dataFolder, settingsIni.language() == dutch.word);
    // A local path made into an address, so that a path beginning with "/" and blanks in it
    // give a proper file URL.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        QMessageBox::warning(
            this, tr("Help"),
            tr("The help page %1 could not be opened.").arg(QDir::toNativeSeparators(page)));
    }
}

void MainWindow::chooseLanguage(const language &chosen, QAction *entry, QAction *otherEntry,
                                QTranslator *&chosenTranslator, QTranslator *otherTranslator) {
    entry->setChecked(true);
    markActiveLanguage(entry, otherEntry);
    switchLanguage(chosen, chosenTranslator, otherTranslator, dataFolder);
    settingsIni.setLanguage(chosen.word);
    scheduleSettingsSave();
}

void MainWindow::on_actionEnglish_triggered() {
    chooseLanguage(english, ui->actionEnglish, ui->actionDutch, translatorEn, translatorNl);
}

void MainWindow::on_actionDutch_triggered() {
    chooseLanguage(dutch, ui->actionDutch, ui->actionEnglish, translatorNl, translatorEn);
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
        } else {
            // The English catalogue holds the corrected English of the source texts; any
            // other stored word is kept as it is.
            ui->actionEnglish->setChecked(true);
            markActiveLanguage(ui->actionEnglish, ui->actionDutch);
            switchLanguage(english, translatorEn, translatorNl, dataFolder);
        }
        // Started once the window is shown (showEvent).
        prompt->setAutomaticCheckPending(settingsIni.autoCheckForUpdates());
        history.loadSection(settingsIni.history());
        if (history.count() >= 1) {
            enableStepping(true);
        }
        outputType storedType = outputAuto;
        if (settingsIni.storedOutputType(&storedType)) {
            outputTypeEntry(this, storedType)->trigger();
        }
        (settingsIni.storedAngleType() == angleDegrees ? ui->action_Degrees : ui->action_Radians)
            ->trigger();
        ui->actionGroup_digits->setChecked(settingsIni.digitGrouping());
        calcService.setDigitGrouping(settingsIni.digitGrouping());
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
        resultsHeight = settingsIni.resultsHeight();
        if (settingsIni.resultsShown()) {
            ui->actionShow_results->setChecked(true);
        }
        storedGeometry = settingsIni.windowGeometry();
        if (!storedGeometry.isEmpty() && restoreGeometry(storedGeometry)) {
            // Qt keeps a stored width up to 32,767 pixels and brings back only windows that
            // lie wholly off the screens: the place is fitted to the screen it is on.
            const QScreen *onScreen = screen();
            if (onScreen != nullptr) {
                setGeometry(fittedToScreen(geometry(), onScreen->availableGeometry(),
                                           style()->pixelMetric(QStyle::PM_TitleBarHeight)));
            }
        }
    } catch (...) {
    }
}
