#pragma once

#include <cstddef>
#include <string>

// Everything about one language of the window program, in one row of languageRows.
struct language {
    // The value of the "language" setting, which is also the language's code in the
    // system's locale names ("de" for de_DE.UTF-8).
    const char *word;
    // The Language menu's entry: the language's name in that language, with its mnemonic.
    // It is never translated, so that users find their own language whatever is shown.
    const char *name;
    // The object name of the entry.
    const char *actionName;
    // The entry's picture among the compiled-in resources.
    const char *icon;
    // The catalogue's base name, looked up with Qt's standard suffix and fallbacks.
    const char *catalogue;
    // Qt's own catalogue of the language (the texts of standard buttons, context menus and
    // dialogs), looked up among Qt's installed translations; null for English, Qt's source
    // language.
    const char *qtCatalogue;
    // The manual's page in the data folder's help/ folder; languages without a manual of
    // their own name the English one.
    const char *manual;
};

// The languages in the order of the Language menu, English first; languageCount rows.
extern const language languageRows[];
extern const std::size_t languageCount;

// English, the first row: the language of the source texts.
const language &englishLanguage();

// The row whose word is exactly word, letter case included; English for any other word.
const language &languageOfWord(const std::string &word);

// The language of a first start: the first of the user's languages, as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, that has a row; English when none has.
const language &systemLanguage();

// The position of chosen, a row of languageRows, in the table.
std::size_t languageIndex(const language &chosen);
