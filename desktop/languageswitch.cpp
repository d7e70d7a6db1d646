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

} // namespace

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

void markActiveLanguage(QAction *chosenEntry, QAction *otherEntry) {
    QFont font = chosenEntry->font();
    font.setWeight(QFont::Bold);
    chosenEntry->setFont(font);
    font.setWeight(QFont::Normal);
    otherEntry->setFont(font);
}
