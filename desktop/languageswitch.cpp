#include "desktop/languageswitch.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The translator of Qt's own catalogue that belongs to a language's translator, if any.
QTranslator *qtTranslatorOf(const QTranslator *translator) {
    return translator->findChild<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
}

// Makes chosen the application's language: its translator (created and loaded the first time,
// kept in chosenTranslator) and that of Qt's catalogue are installed, otherTranslator and its
// Qt catalogue removed.
void switchLanguage(const language &chosen, QTranslator *&chosenTranslator,
                    QTranslator *otherTranslator, const QString &catalogueDir) {
    if (chosenTranslator == nullptr) {
        chosenTranslator = new QTranslator;
        // The choice counts even when a catalogue cannot be read; it is stored for the next
        // start all the same.
        static_cast<void>(chosenTranslator->load(QLatin1String(chosen.catalogue), catalogueDir));
        if (chosen.qtCatalogue != nullptr) {
            // A child: deleted, and so uninstalled, together with the program's translator.
            auto *qtTexts = new QTranslator(chosenTranslator);
            static_cast<void>(qtTexts->load(QLatin1String(chosen.qtCatalogue),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        }
    }
    // Installing and removing make every window re-text itself (changeEvent).
    if (QTranslator *qtTexts = qtTranslatorOf(chosenTranslator)) {
        QCoreApplication::installTranslator(qtTexts);
    }
    QCoreApplication::installTranslator(chosenTranslator);
    if (otherTranslator != nullptr) {
        QCoreApplication::removeTranslator(otherTranslator);
        if (QTranslator *qtTexts = qtTranslatorOf(otherTranslator)) {
            QCoreApplication::removeTranslator(qtTexts);
        }
    }
}

// Shows the entry of the active language in bold and the other entry in normal weight.
void markActiveLanguage(QAction *chosenEntry, QAction *otherEntry) {
    QFont font = chosenEntry->font();
    font.setWeight(QFont::Bold);
    chosenEntry->setFont(font);
    font.setWeight(QFont::Normal);
    otherEntry->setFont(font);
}

} // namespace

languageSwitch::languageSwitch(QAction *englishEntry, QAction *dutchEntry,
                               const QString &catalogueDir)
    : englishEntry(englishEntry), dutchEntry(dutchEntry), catalogueDir(catalogueDir) {}

languageSwitch::~languageSwitch() {
    // A translator removes itself from the application when it is deleted.
    delete englishTexts;
    delete dutchTexts;
}

void languageSwitch::choose(const language &chosen) {
    const bool isDutch = &chosen == &dutch;
    QAction *entry = isDutch ? dutchEntry : englishEntry;
    entry->setChecked(true);
    markActiveLanguage(entry, isDutch ? englishEntry : dutchEntry);
    if (isDutch) {
        switchLanguage(chosen, dutchTexts, englishTexts, catalogueDir);
    } else {
        switchLanguage(chosen, englishTexts, dutchTexts, catalogueDir);
    }
}
