#pragma once

#include "desktop/languages.h"

#include <QList>
#include <QString>

#include <vector>

class QAction;
class QTranslator;

// The entries of the Language menu and the translators behind them: choosing a language
// checks its entry, shows it bold and the others in normal weight, and installs its catalogue
// in place of the one installed before, which makes every window re-text itself
// (changeEvent). A language's translator is created and loaded from the catalogue folder the
// first time, together with a translator for Qt's own catalogue, and kept. A catalogue that is
// missing or unreadable leaves an empty translator: the English source texts stay, without a
// message.
class languageSwitch {
public:
    // entries holds one entry per row of languageRows, in the table's order.
    languageSwitch(const QList<QAction *> &entries, const QString &catalogueDir);
    // Removes and deletes the translators; every window re-texts itself once more, so the
    // windows must still be whole.
    ~languageSwitch();
    languageSwitch(const languageSwitch &) = delete;
    languageSwitch &operator=(const languageSwitch &) = delete;

    // chosen is a row of languageRows.
    void choose(const language &chosen);

private:
    QList<QAction *> entries;
    QString catalogueDir;
    // One per row of languageRows, null until the language is first chosen.
    std::vector<QTranslator *> translators;
    QTranslator *installed = nullptr;
};
