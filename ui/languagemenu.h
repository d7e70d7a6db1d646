#pragma once

#include <QString>

class QAction;
class QTranslator;
struct language;

// The two entries of the Language menu and the translators behind them: choosing a language
// checks its entry, shows it bold, and installs its catalogue (read from the data folder the
// first time) in place of the other's, which makes every window re-text itself.
class languageMenu {
public:
    languageMenu(QAction *englishEntry, QAction *dutchEntry, const QString &catalogueDir);
    // Removes and deletes the translators; every window re-texts itself once more, so the
    // windows must still be whole.
    ~languageMenu();
    languageMenu(const languageMenu &) = delete;
    languageMenu &operator=(const languageMenu &) = delete;

    void choose(const language &chosen);

private:
    QAction *englishEntry;
    QAction *dutchEntry;
    QString catalogueDir;
    QTranslator *englishTexts = nullptr;
    QTranslator *dutchTexts = nullptr;
};
