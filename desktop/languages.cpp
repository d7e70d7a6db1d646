/*
 * Keeps the table of languages and finds rows in it by stored word or by the user's system
 * preferences. Lookups return references into the table itself, with the first row as fallback,
 * and languageIndex depends on that identity.
 */
#include "desktop/languages.h"

#include <QLatin1String>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <iterator>

// A further language is one row here and its catalogue in translations/translations.cmake.
const language languageRows[] = {
    {"en", "&English", "actionEnglish", ":/icons/en.png", "lang_en", nullptr, "index.html"},
    {"nl", "&Nederlands", "actionDutch", ":/icons/nl.png", "lang_nl", "qtbase_nl", "index_nl.html"},
    {"de", "&Deutsch", "actionGerman", ":/icons/de.png", "lang_de", "qtbase_de", "index.html"},
    {"fr", "&Français", "actionFrench", ":/icons/fr.png", "lang_fr", "qtbase_fr", "index.html"},
    {"es", "E&spañol", "actionSpanish", ":/icons/es.png", "lang_es", "qtbase_es", "index.html"},
};

const std::size_t languageCount = std::size(languageRows);

const language &englishLanguage() {
    return languageRows[0];
}

const language &languageOfWord(const std::string &word) {
    for (const language &row : languageRows) {
        if (word == row.word) {
            return row;
        }
    }
    return englishLanguage();
}

const language &systemLanguage() {
    // Qt names a user's language "de", "de-DE" or "de_DE" depending on the platform.
    for (const QString &name : QLocale::system().uiLanguages()) {
        // Cutting at the first hyphen, then the first underscore, turns "de-DE" and "de_DE" into
        // "de".
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        // The user's order outranks the table's: "pt", "fr", "de" gives French.
        for (const language &row : languageRows) {
            if (code == QLatin1String(row.word)) {
                return row;
            }
        }
    }
    return englishLanguage();
}

std::size_t languageIndex(const language &chosen) {
    // Subtracting addresses counts rows, so German gives 2; a copied row would make this
    // undefined.
    return static_cast<std::size_t>(&chosen - languageRows);
}
