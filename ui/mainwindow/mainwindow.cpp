#include "ui/mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "desktop/languageswitch.h"
#include "ui/dialogs/dialogabout.h"
#include "ui/dialogs/varsfuncsdialog.h"
#include "ui/mainwindow/bracketpartners.h"
#include "ui/mainwindow/calculationflow.h"
#include "ui/mainwindow/decimalmarkswitch.h"
#include "ui/mainwindow/liveresult.h"
#include "ui/mainwindow/mainwindowform.h"
#include "ui/mainwindow/namecompletion.h"
#include "ui/mainwindow/plaincopy.h"
#include "ui/mainwindow/resultspanel.h"
#include "ui/mainwindow/windowplace.h"
#include "ui/mainwindow/windowsettings.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QShowEvent>
#include <QUrl>

namespace {

// Milliseconds the save at close waits while another program holds the state file's lock.
const int closingLockWait = 5000;

} // namespace

MainWindow::MainWindow(QWidget *parent, const QString &dataFolderPath, const fileLocations &files,
                       stateSharing::readAhead &&stateAhead)
    : QMainWindow(parent), ui(new Ui::MainWindow), calcService(outputAuto, angleRadians),
      varsFuncs(nullptr), updater(programVersion), prompt(nullptr), about(nullptr),
      history(100, this), dataFolder(dataFolderPath), userFiles(files) {
    ui->setupUi(this);
    completeForm(ui, this);
    prompt = new updatePrompt(&updater, ui->actionCheck_for_updates,
                              ui->actionAutocheck_for_updates, this);
    const QList<QAction *> languageMenu = languageEntries(this);
    languages = new languageSwitch(languageMenu, dataFolder);
    for (std::size_t row = 0; row < languageCount; ++row) {
        connect(languageMenu.at(static_cast<qsizetype>(row)), &QAction::triggered, this,
                [this, row] { chooseLanguage(languageRows[row]); });
    }
    auto *place = new windowPlace(this);
    auto *results = new resultsPanel(this, ui->verticalLayout, ui->actionShow_results);
    flow = new calculationFlow(this, ui->calcInput, ui->buttonOk, ui->actionCopy_result, &history,
                               results, &calcService);
    live = new liveResult(ui->calcInput, ui->errorMessage, &calcService, ui->actionLive_result);
    // Variables another program saved may change what the line gives.
    connect(&calcService, &QTCalc::stateTakenIn, live, &liveResult::refresh);
    // Typing a name offers the names it may become; the caret's bracket shows its partner.
    auto *completion = new nameCompletion(ui->calcInput, &calcService);
    connect(&calcService, &QTCalc::result, completion, &nameCompletion::calculated);
    connect(&calcService, &QTCalc::stateTakenIn, completion, &nameCompletion::namesChanged);
    new bracketPartners(ui->calcInput);
    // The history and the results list keep the point form and show the mark in force.
    marks = new decimalMarkSwitch(
        ui->actionDecimal_mark_automatic, ui->actionDecimal_mark_point,
        ui->actionDecimal_mark_comma, ui->calcInput, &calcService,
        [this] { return settingsIni->file().language(); }, this);
    const auto shownForm = [this](const QString &stored) { return calcService.shownForm(stored); };
    history.setShownForm(shownForm);
    results->setShownForm(shownForm);
    connect(marks, &decimalMarkSwitch::markChanged, this, [this, results] {
        history.showAnew();
        results->showAnew();
        live->refresh();
        if (varsFuncs != nullptr) {
            varsFuncs->reload();
        }
    });
    settingsIni =
        new windowSettings(files.settingsFile(), {this, ui, &calcService, &history, prompt,
                                                  languages, results, place, marks});
    connect(marks, &decimalMarkSwitch::chosen, this, [this](decimalMarkChoice choice) {
        settingsIni->file().setDecimalMark(choice);
        settingsIni->changed();
    });
    connect(results, &resultsPanel::shownChanged, this, [this, place](bool shown) {
        settingsIni->file().setResultsShown(shown);
        place->limitsChanged();
    });
    connect(flow, &calculationFlow::calculateAsked, this, &MainWindow::calculate);
    connect(flow, &calculationFlow::refused, this, &MainWindow::displayErrorMessage);
    connect(settingsIni, &windowSettings::problem, this, &MainWindow::displayErrorMessage);
    // Narrower than its rows' minimum the window would lay the input line, "Ok", the fx
    // button and the error line over each other; the height stays fixed.
    setMinimumWidth(ui->centralWidget->minimumSizeHint().width());

    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    // A copied result carries no grouping marks.
    new plainCopy(ui->calcInput);
    // Screen readers hear an error sentence with the focused input line.
    ui->errorMessage->setDescribed(ui->calcInput);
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
    calcService.sharing().setReadAhead(std::move(stateAhead));
    // The window never waits for another program's lock: its saves are retried shortly
    // instead. Its data folder is its own to make, and what another program saves in the
    // state file is taken in and shown.
    calcService.setLockWait(0);
    calcService.setMakeFolders(true);
    // What a save cannot write (at close above all) is kept where the next start finds it.
    calcService.sharing().setKeepsUnsaved(true);
    connect(&calcService, &QTCalc::stateTakenIn, this, [this] {
        if (varsFuncs != nullptr) {
            varsFuncs->reload();
        }
    });
    restoreSettings();
    calcService.watchStateFile();
}

MainWindow::~MainWindow() {
    delete varsFuncs;
    delete about;
    // Removing the translators re-texts the window, which needs its form.
    delete languages;
    delete ui;
}

void MainWindow::calculate() {
    closeErrorMessage();
    const QString text = flow->take();
    settingsIni->changed();
    emit calcString(text);
    ui->actionRecalculate->setEnabled(true);
    enableStepping(history.count() != 1);
}

void MainWindow::calculated(const QString &msg, const bool &errorOccurred) {
    if (errorOccurred) {
        displayErrorMessage(msg);
        errorFromService = true;
    }
    flow->answered(msg, errorOccurred);
    live->refresh();
}

void MainWindow::displayErrorMessage(const QString &msg) {
    errorFromService = false;
    ui->errorMessage->fadeIn(msg);
}

void MainWindow::errorMessageTimerEnded() {
    ui->errorMessage->fadeInStep();
}

void MainWindow::closeErrorMessage() {
    ui->errorMessage->fadeOut();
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
        settingsIni->saveNow();
    } catch (...) {
        // Saving at close never stops the program from ending.
    }
    event->accept();
}

QWidget *MainWindow::inputLine() const {
    return ui->calcInput;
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
    } else if (event->type() == QEvent::PaletteChange) {
        ui->errorMessage->backgroundChanged();
    }
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        prompt->windowShown();
    }
}

void MainWindow::chooseOutputType(outputType code) {
    calcService.setOutputType(code);
    live->refresh();
    settingsIni->file().setOutputType(code);
    settingsIni->changed();
}

void MainWindow::chooseAngleType(angleType type) {
    calcService.setAngleType(type);
    live->refresh();
    settingsIni->file().setAngleType(type);
    settingsIni->changed();
}

void MainWindow::on_actionGroup_digits_triggered(bool checked) {
    calcService.setDigitGrouping(checked);
    live->refresh();
    settingsIni->file().setDigitGrouping(checked);
    settingsIni->changed();
}

void MainWindow::on_actionLive_result_triggered(bool checked) {
    settingsIni->file().setLiveResult(checked);
    settingsIni->changed();
}

void MainWindow::on_actionAbout_triggered() {
    if (about == nullptr) {
        about = new dialogAbout(this);
        about->setFileLocations(userFiles.settingsFile(), userFiles.stateFile());
    }
    about->show();
}

void MainWindow::on_actionHelp_triggered() {
    // A language without a manual of its own opens the English one.
    const QString page =
        helpPage(dataFolder, QLatin1String(languageOfWord(settingsIni->file().language()).manual));
    // A local path made into an address, so that a path beginning with "/" and blanks in it
    // give a proper file URL.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        QMessageBox::warning(
            this, tr("Help"),
            tr("The help page %1 could not be opened.").arg(QDir::toNativeSeparators(page)));
    }
}

void MainWindow::chooseLanguage(const language &chosen) {
    languages->choose(chosen);
    settingsIni->file().setLanguage(chosen.word);
    settingsIni->changed();
    // An automatic decimal mark follows the language.
    marks->update();
}

void MainWindow::restoreSettings() {
    emit loadCalculator();
    // Asking the history for its count would read it: restore() says whether it holds any.
    if (settingsIni->restore()) {
        enableStepping(true);
    }
    // A settings file read only in part leaves the automatic mark of the language.
    marks->update();
}
