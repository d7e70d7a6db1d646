#include "ui/mainwindow/updateprompt.h"

#include "updates/lazychecker.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// Milliseconds from the first showing of the window to the automatic update check.
const int automaticCheckDelay = 3000;

} // namespace

updatePrompt::updatePrompt(updates::lazyUpdateChecker *checker, QAction *checkEntry,
                           QAction *autoCheckEntry, QWidget *window)
    : QObject(window), checker(checker), checkEntry(checkEntry), autoCheckEntry(autoCheckEntry),
      window(window) {}

updatePrompt::~updatePrompt() {
    delete updateMessageBox;
}

void updatePrompt::windowShown() {
    // Loading the network libraries, the host lookup and the request never delay the first
    // showing nor add to what the start-up takes.
    if (automaticCheckPending) {
        automaticCheckPending = false;
        QTimer::singleShot(automaticCheckDelay, this, &updatePrompt::startAutomaticCheck);
    }
}

void updatePrompt::checkAsked() {
    start(true);
}

void updatePrompt::startAutomaticCheck() {
    if (!autoCheckEntry->isChecked() || checker->isChecking()) {
        return;
    }
    start(false);
}

void updatePrompt::start(bool asked) {
    checkEntry->setEnabled(false);
    if (checker->checkForUpdates()) {
        updateCheckAsked = asked;
    }
}

void updatePrompt::showBox(QMessageBox::Icon icon, const QString &title, const QString &text) {
    updateMessageBox = new QMessageBox(icon, title, text, QMessageBox::Yes | QMessageBox::No,
                                       window, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The answer box does not block: the calculator stays usable while it is open.
    updateMessageBox->setWindowModality(Qt::NonModal);
    updateMessageBox->show();
    connect(updateMessageBox, &QMessageBox::buttonClicked, this, &updatePrompt::buttonClicked);
}

void updatePrompt::updatesChecked(bool newVersionAvailable) {
    if (newVersionAvailable && updateMessageBox == nullptr) {
        showBox(QMessageBox::Information,
                QCoreApplication::translate("MainWindow", "New version available"),
                QCoreApplication::translate(
                    "MainWindow", "A new version of Tarnivox is available.\nWould you like to go "
                                  "to the download page to download and install the new version?"));
    }
    checkEntry->setEnabled(true);
}

void updatePrompt::errorOccurred(bool httpError) {
    if (updateMessageBox != nullptr) {
        return;
    }
    if (updateCheckAsked) {
        if (httpError) {
            showBox(QMessageBox::Warning,
                    QCoreApplication::translate("MainWindow", "Update HTTP Error"),
                    QCoreApplication::translate(
                        "MainWindow",
                        "Tarnivox couldn't retrieve the latest version number from the "
                        "internet.\nMake sure you have an internet connection and your "
                        "firewall isn't blocking Tarnivox.\nDo you want to check for a "
                        "new version manually?\nYou can find your current version by "
                        "clicking Help > About..."));
        } else {
            showBox(QMessageBox::Warning,
                    QCoreApplication::translate("MainWindow", "Update unknown error"),
                    QCoreApplication::translate(
                        "MainWindow",
                        "An unknown error occurred while checking for updates.\nWould "
                        "you like to check for a new version manually?\nYou can find "
                        "your current version by clicking Help > About..."));
        }
    }
    // A failed check at start-up (no network, no such host, an error page) is no news the
    // user asked for.
    checkEntry->setEnabled(true);
}

void updatePrompt::buttonClicked(QAbstractButton *button) {
    if (updateMessageBox == nullptr) {
        return;
    }
    const bool yes = updateMessageBox->buttonRole(button) == QMessageBox::YesRole;
    // The click arrives from the box's own signal, so it is deleted later.
    updateMessageBox->deleteLater();
    updateMessageBox = nullptr;
    const QUrl page = checker->getDownloadUrl();
    if (yes && !QDesktopServices::openUrl(page)) {
        // No browser could be started: the address, to be copied, instead of nothing.
        auto *box = new QMessageBox(
            QMessageBox::Information, QCoreApplication::translate("MainWindow", "Download page"),
            QCoreApplication::translate("MainWindow",
                                        "No web browser could be opened. The download page is:\n%1")
                .arg(page.toString()),
            QMessageBox::Ok, window);
        box->setObjectName(QStringLiteral("downloadAddressBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
}
