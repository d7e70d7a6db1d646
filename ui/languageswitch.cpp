#include "ui/languageswitch.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QTranslator>

void switchLanguage(const language &chosen, QTranslator *&chosenTranslator,
                    QTranslator *otherTranslator, const QString &catalogueDir) {
    if (chosenTranslator == nullptr) {
        chosenTranslator = new QTranslator;
        // The choice counts even when the catalogue cannot be read; it is stored for the
        // next start all the same.
        static_cast<void>(chosenTranslator->load(QLatin1String(chosen.catalogue), catalogueDir));
    }
    // Installing and removing make every window re-text itself (changeEvent).
    QCoreApplication::installTranslator(chosenTranslator);
    if (otherTranslator != nullptr)
        QCoreApplication::removeTranslator(otherTranslator);
}

void markActiveLanguage(QAction *chosenEntry, QAction *otherEntry) {
    QFont font = chosenEntry->font();
    font.setWeight(QFont::Bold);
    chosenEntry->setFont(font);
    font.setWeight(QFont::Normal);
    otherEntry->setFont(font);
}
