#pragma once

#include <QMessageBox>
#include <QObject>

class QAbstractButton;
class QAction;
class QWidget;

namespace updates {
class lazyUpdateChecker;
}

// The main window's side of the update check: starts checks, the automatic one once the
// window has been shown, and answers them in one modeless box with Yes and No. It knows
// whether the running check was asked for from the Help menu (then its failures are
// reported; an automatic check reports only a newer version) and whether the automatic check
// is still to come. While a box is open, further answers are dropped. Its texts belong to
// the main window in the catalogues.
class updatePrompt : public QObject {
    Q_OBJECT

public:
    // Checks with checker; checkEntry is the menu entry that starts a check (disabled while
    // one runs), autoCheckEntry the setting that allows the automatic one. The prompt and its
    // box belong to window.
    updatePrompt(updates::lazyUpdateChecker *checker, QAction *checkEntry, QAction *autoCheckEntry,
                 QWidget *window);
    ~updatePrompt() override;

    // Whether the stored settings ask for a check at start-up that has not been started yet.
    void setAutomaticCheckPending(bool pending) { automaticCheckPending = pending; }
    // The window has been shown (by the program): a pending automatic check starts a few
    // seconds later, so that it never delays the first showing.
    void windowShown();

    // A check the user asked for: its failures are reported.
    void checkAsked();
    // The check at start-up, unless the user turned it off or started one meanwhile.
    void startAutomaticCheck();

    // The checker's answers, and the user's click in the box.
    void updatesChecked(bool newVersionAvailable);
    void errorOccurred(bool httpError);
    void buttonClicked(QAbstractButton *button);

private:
    // Disables the entry and starts a check; asked tells whether the user asked for it.
    void start(bool asked);
    void showBox(QMessageBox::Icon icon, const QString &title, const QString &text);

    updates::lazyUpdateChecker *checker;
    QAction *checkEntry;
    QAction *autoCheckEntry;
    QWidget *window;
    // The open answer box; null while none is open.
    QMessageBox *updateMessageBox = nullptr;
    // The running check was asked for from the Help menu, so its failures are reported.
    bool updateCheckAsked = false;
    bool automaticCheckPending = false;
};
