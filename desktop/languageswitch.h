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

// Makes chosen the application's language. Its translator is created and loaded from
// catalogueDir the first time and kept in chosenTranslator, together with a translator for
// Qt's own catalogue (owned by it); both are installed and otherTranslator with its Qt
// catalogue, if any, removed, which makes every window re-text itself. A catalogue that is
// missing or unreadable leaves an empty translator: the English source texts stay, without a
// message.
void switchLanguage(const language &chosen, QTranslator *&chosenTranslator,
                    QTranslator *otherTranslator, const QString &catalogueDir);
// Shows the entry of the active language in bold and the other entry in normal weight.
void markActiveLanguage(QAction *chosenEntry, QAction *otherEntry);
