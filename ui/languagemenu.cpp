/*
 * Maps the chosen language to its menu entry and translator, and hands both helpers the chosen one
 * first, the other second.
 */
#include "ui/languagemenu.h"

#include "desktop/languageswitch.h"

#include <QAction>
#include <QTranslator>

languageMenu::languageMenu(QAction *englishEntry, QAction *dutchEntry, const QString &catalogueDir)
    : englishEntry(englishEntry), dutchEntry(dutchEntry), catalogueDir(catalogueDir) {}

languageMenu::~languageMenu() {
    // A translator removes itself from the application when it is deleted.
    delete englishTexts;
    delete dutchTexts;
}

void languageMenu::choose(const language &chosen) {
    // Compared by address: a copy of dutch would count as English.
    const bool isDutch = &chosen == &dutch;
    QAction *entry = isDutch ? dutchEntry : englishEntry;
    entry->setChecked(true);
    markActiveLanguage(entry, isDutch ? englishEntry : dutchEntry);
    if (isDutch) {
        // dutchTexts goes by reference, so the translator made on first use stays here for reuse
        // and deletion.
        switchLanguage(chosen, dutchTexts, englishTexts, catalogueDir);
    } else {
        switchLanguage(chosen, englishTexts, dutchTexts, catalogueDir);
    }
}
