#pragma once

#include <QString>

class QAction;
class QTranslator;

// One of the program's two languages: the catalogue its texts are read from and the word
// that stores the choice in the settings.
struct language {
    // The catalogue's base name, looked up with Qt's standard suffix and fallbacks.
    const char *catalogue;
    // The value of the "language" setting.
    const char *word;
    // Qt's own catalogue of the language (the texts of standard buttons, context menus and
    // dialogs), looked up among Qt's installed translations; null for English, Qt's source
    // language.
    const char *qtCatalogue;
};

inline constexpr language english{"lang_en", "en", nullptr};
inline constexpr language dutch{"lang_nl", "nl", "qtbase_nl"};

// The two entries of the Language menu and the translators behind them: choosing a language
// checks its entry, shows it bold and the other in normal weight, and installs its catalogue in
// place of the other's, which makes every window re-text itself (changeEvent). A language's
// translator is created and loaded from the catalogue folder the first time, together with a
// translator for Qt's own catalogue. A catalogue that is missing or unreadable leaves an empty
// translator: the English source texts stay, without a message.
class languageSwitch {
public:
    languageSwitch(QAction *englishEntry, QAction *dutchEntry, const QString &catalogueDir);
    // Removes and deletes the translators; every window re-texts itself once more, so the
    // windows must still be whole.
    ~languageSwitch();
    languageSwitch(const languageSwitch &) = delete;
    languageSwitch &operator=(const languageSwitch &) = delete;

    void choose(const language &chosen);

private:
    QAction *englishEntry;
    QAction *dutchEntry;
    QString catalogueDir;
    QTranslator *englishTexts = nullptr;
    QTranslator *dutchTexts = nullptr;
};
