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

// A translator loaded with chosen's catalogue from catalogueDir, with Qt's catalogue of the
// language as its child.
QTranslator *loadedTranslator(const language &chosen, const QString &catalogueDir) {
    auto *texts = new QTranslator;
    // The choice counts even when a catalogue cannot be read; it is stored for the next start
    // all the same.
    static_cast<void>(texts->load(QLatin1String(chosen.catalogue), catalogueDir));
    if (chosen.qtCatalogue != nullptr) {
        // A child: deleted, and so uninstalled, together with the program's translator.
        auto *qtTexts = new QTranslator(texts);
        static_cast<void>(qtTexts->load(QLatin1String(chosen.qtCatalogue),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
    return texts;
}

} // namespace

languageSwitch::languageSwitch(const QList<QAction *> &entries, const QString &catalogueDir)
    : entries(entries), catalogueDir(catalogueDir), translators(languageCount, nullptr) {}

languageSwitch::~languageSwitch() {
    // A translator removes itself from the application when it is deleted.
    for (QTranslator *texts : translators) {
        delete texts;
    }
}

void languageSwitch::choose(const language &chosen) {
    const std::size_t index = languageIndex(chosen);
    for (std::size_t row = 0; row < languageCount; ++row) {
        QAction *entry = entries.at(static_cast<qsizetype>(row));
        QFont font = entry->font();
        font.setWeight(row == index ? QFont::Bold : QFont::Normal);
        entry->setFont(font);
    }
    entries.at(static_cast<qsizetype>(index))->setChecked(true);

    QTranslator *&texts = translators[index];
    if (texts == nullptr) {
        texts = loadedTranslator(chosen, catalogueDir);
    }
    // Installing and removing make every window re-text itself (changeEvent). Installing the
    // active language again puts it in front once more.
    if (QTranslator *qtTexts = qtTranslatorOf(texts)) {
        QCoreApplication::installTranslator(qtTexts);
    }
    QCoreApplication::installTranslator(texts);
    if (installed != nullptr && installed != texts) {
        QCoreApplication::removeTranslator(installed);
        if (QTranslator *qtTexts = qtTranslatorOf(installed)) {
            QCoreApplication::removeTranslator(qtTexts);
        }
    }
    installed = texts;
}
