// The catalogues against the program's sources: lupdate collects every translatable text of
// the window program afresh, and each must have a finished translation in every catalogue
// the build registers (and nothing else may stand there); the compiled catalogues in the run
// directory translate every entry, the translations keep the placeholders, mnemonics and tags
// of their sources, and every language of the Language menu has its catalogue, Qt's own
// catalogue and a manual.
#include "desktop/languages.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <tuple>

namespace {

// One entry of a .ts file. Until a translation element has been read, finished stays false, so an
// entry without one counts as untranslated.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = false;
};

using MessageKey = std::tuple<QString, QString, QString>;

// The same source text may stand under several contexts or comments with different translations,
// so all three parts make the key. An entry without a comment has an empty third part.
MessageKey keyOf(const Message &message) {
    return {message.context, message.source, message.comment};
}

// Names an entry in a failure message. The source is cut to 80 characters, as rich text can be
// long. The three values go into one arg call, which fills the marks in a single pass: a "%1"
// inside the source text itself is then left as it is instead of being taken for a mark.
QString describe(const MessageKey &key) {
    return QString("[%1] \"%2\"%3")
        .arg(std::get<0>(key), std::get<1>(key).left(80),
             std::get<2>(key).isEmpty() ? QString() : " (" + std::get<2>(key) + ")");
}

// Every message of a .ts file by context, source and disambiguation comment.
std::map<MessageKey, Message> readCatalogue(const QString &path) {
    // Built from a stream of XML events: the start tags fill one message, its end tag stores it. A
    // file that can't be opened gives an empty map, just as one without messages does, so a caller
    // that loops over the result should check for that first.
    std::map<MessageKey, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // Stored only at the end tag, when source, comment and translation have all been read.
            // A later entry with the same key replaces the earlier one.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages[keyOf(message)] = message;
            }
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            // A context's name stands before its messages, so it holds for each message up to the
            // next name element.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts afresh, or an entry without a comment would inherit that of the entry before
            // it and get a wrong key.
            message = Message();
            message.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes belong to the start tag, so they are read before readElementText
            // moves the reader on to the end tag. A finished translation carries no type
            // attribute: the value is then empty and passes all three comparisons.
            const QString type = xml.attributes().value("type").toString();
            message.finished = type != "unfinished" && type != "obsolete" && type != "vanished";
            message.translation = xml.readElementText();
        }
    }
    return messages;
}

// The path of the editable .ts file in the source tree, not of the compiled catalogue in the run
// directory.
QString catalogue(const QString &name) {
    return QString(TARNIVOX_SOURCE_DIR) + "/translations/" + name + ".ts";
}

// The mnemonic marks of a plain text: an ampersand before a letter or digit. A doubled one
// is a literal ampersand, and so is one before a blank ("Variables & Functions"), which a
// translation may well write out as a word.
int mnemonics(const QString &text) {
    int count = 0;
    // Stops one short of the end, as each test looks at the character behind the ampersand; a
    // trailing ampersand is therefore never counted.
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('&')) {
            continue;
        }
        if (text[at + 1] == QLatin1Char('&')) {
            // Steps over the second ampersand of the pair. In "&&File" it would otherwise be seen
            // again, now before the F, and count as a mnemonic; with the step the result is 0,
            // while "&&&File" gives 1.
            ++at;
        } else if (text[at + 1].isLetterOrNumber()) {
            ++count;
        }
    }
    return count;
}

// The catalogues the build compiles, by base name.
QStringList registeredCatalogues() {
    // The build passes the names as one string, separated by commas without blanks, since the
    // pieces aren't trimmed.
    return QString(TARNIVOX_CATALOGUES).split(QLatin1Char(','));
}

// The tags of a rich text, in their order.
QStringList tags(const QString &text) {
    // Whole tags are kept, attributes included, so a changed link target or style in a translation
    // shows up as a difference as well.
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression("<[^>]*>").globalMatch(text);
    while (it.hasNext()) {
        found.append(it.next().captured());
    }
    return found;
}

// Sorted, because a translation may put its placeholders in another order: "%2 of %1" and "%1 of
// %2" both give %1, %2. Repeats stay in the list, so using one twice where the source has it once
// is noticed.
QStringList placeholders(const QString &text) {
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression("%\\d").globalMatch(text);
    while (it.hasNext()) {
        found.append(it.next().captured());
    }
    found.sort();
    return found;
}

} // namespace

// Qt Test calls initTestCase before the other slots and runs none of them if it fails, so the
// tests can rely on sourceTexts being filled. Each slot ending in _data supplies the rows for the
// test of the same name.
class tst_Translations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cataloguesHoldExactlyTheSourceTexts_data();
    void cataloguesHoldExactlyTheSourceTexts();
    void translationsKeepPlaceholdersMnemonicsAndTags_data();
    void translationsKeepPlaceholdersMnemonicsAndTags();
    void everyLanguageHasItsCataloguesAndManual_data();
    void everyLanguageHasItsCataloguesAndManual();
    void everyCatalogueIsALanguageOfTheMenu();
    void compiledCataloguesTranslateEveryEntry_data();
    void compiledCataloguesTranslateEveryEntry();
    void englishCatalogueCorrectsTheSourceTexts_data();
    void englishCatalogueCorrectsTheSourceTexts();
    void englishCatalogueLeavesNoKnownMistake();

private:
    // Holds the freshly collected file and is removed with the test object.
    QTemporaryDir scratch;
    // Filled once by initTestCase and only read afterwards. The keys are what matters: the
    // translations in it are still unfinished.
    std::map<MessageKey, Message> sourceTexts;
};

void tst_Translations::initTestCase() {
    // Collect the texts of the window program's sources as they stand now.
    QVERIFY(scratch.isValid());
    const QString collected = scratch.filePath("collected.ts");
    const QString root = TARNIVOX_SOURCE_DIR;
    QProcess lupdate;
    // Error output joins normal output, so readAll below can show whatever lupdate reported.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The folders are searched for sources, -I lets includes written from the root be found, and
    // the name after -ts is the file to write. Translatable text in a new top-level folder is
    // collected only once that folder is added here.
    lupdate.start(TARNIVOX_LUPDATE,
                  {"-silent", "-I", root, root + "/ui", root + "/desktop", root + "/service",
                   root + "/app", "-no-obsolete", "-locations", "none", "-ts", collected});
    // Allows two minutes in place of the default 30 seconds. The result is also false if the
    // program could not be started, so the exit code is looked at only after a real run.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    // The lower limit checked next matters: with few or no texts collected, the search for missing
    // translations would have nothing to find and would pass.
    sourceTexts = readCatalogue(collected);
    // The main window, the service's sentences, both dialogs and the editor widgets.
    QVERIFY2(sourceTexts.size() > 90, QByteArray::number(qulonglong(sourceTexts.size())));
}

// One row per registered catalogue, so a failure names the catalogue and the others are still
// tested.
void tst_Translations::cataloguesHoldExactlyTheSourceTexts_data() {
    QTest::addColumn<QString>("name");
    for (const QString &name : registeredCatalogues()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// Compares the keys in both directions: first each source text is looked up in the catalogue, then
// each catalogue entry in the source texts. A reworded source text thus shows up twice, as absent
// under its new key and as obsolete under its old one.
void tst_Translations::cataloguesHoldExactlyTheSourceTexts() {
    QFETCH(QString, name);
    const std::map<MessageKey, Message> entries = readCatalogue(catalogue(name));
    QVERIFY(!entries.empty());

    // The findings are gathered before anything is asserted, as a failed QVERIFY2 leaves the
    // function at once and would report only the first.
    QStringList missing;
    for (const auto &[key, text] : sourceTexts) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) {
            // An empty translation counts as untranslated even when the entry is marked finished.
            missing.append("absent " + describe(key));
        } else if (!entry->second.finished || entry->second.translation.isEmpty()) {
            missing.append("untranslated " + describe(key));
        }
    }
    QStringList obsolete;
    for (const auto &[key, entry] : entries) {
        if (sourceTexts.count(key) == 0) {
            obsolete.append(describe(key));
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    QVERIFY2(obsolete.isEmpty(), qPrintable("no longer in the sources:\n" + obsolete.join('\n')));
}

void tst_Translations::translationsKeepPlaceholdersMnemonicsAndTags_data() {
    // The English catalogue corrects the source texts and may leave rich text as it is.
    QTest::addColumn<QString>("name");
    for (const QString &name : registeredCatalogues()) {
        // The comparison is with the catalogue named in the language table, so the name isn't
        // repeated here.
        if (name != QLatin1String(englishLanguage().catalogue)) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
}

// Only the number of mnemonics must agree, not the letter: "&File" and "&Bestand" both count 1.
void tst_Translations::translationsKeepPlaceholdersMnemonicsAndTags() {
    QFETCH(QString, name);
    QStringList wrong;
    const std::map<MessageKey, Message> entries = readCatalogue(catalogue(name));
    QVERIFY(!entries.empty());
    for (const auto &[key, entry] : entries) {
        if (placeholders(entry.source) != placeholders(entry.translation)) {
            wrong.append("placeholders " + describe(key));
        }
        // A text that begins with a tag is taken as rich text. Its ampersands start entities, and
        // "&nbsp;" would count as a mnemonic, so that check is left to plain texts.
        const bool richText = entry.source.startsWith('<');
        if (!richText && mnemonics(entry.source) != mnemonics(entry.translation)) {
            wrong.append("mnemonic " + describe(key));
        }
        // A plain text may well read the same in two languages, so equality is held against rich
        // text only.
        if (richText && entry.translation == entry.source) {
            wrong.append("rich text left in English " + describe(key));
        }
        if (richText && tags(entry.source) != tags(entry.translation)) {
            wrong.append("tags " + describe(key));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

// The rows carry an index instead of the entry, because the test also compares the entry with all
// the others in the table.
void tst_Translations::everyLanguageHasItsCataloguesAndManual_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < languageCount; ++row) {
        QTest::newRow(languageRows[row].word) << int(row);
    }
}

void tst_Translations::everyLanguageHasItsCataloguesAndManual() {
    QFETCH(int, row);
    const language &checked = languageRows[row];
    QVERIFY2(registeredCatalogues().contains(QLatin1String(checked.catalogue)), checked.catalogue);
    QTranslator texts;
    // The compiled catalogue is looked up by base name in the run directory; load adds the .qm
    // suffix itself.
    QVERIFY(texts.load(QLatin1String(checked.catalogue), TARNIVOX_RUN_DIR));
    QVERIFY(!texts.isEmpty());
    // Qt's own texts (standard buttons, context menus) come from Qt's installed catalogue.
    if (checked.qtCatalogue != nullptr) {
        QTranslator qtTexts;
        QVERIFY2(qtTexts.load(QLatin1String(checked.qtCatalogue),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 checked.qtCatalogue);
        // translate gives an empty string for a text it doesn't know, so this proves that the
        // loaded catalogue really holds Qt's own texts.
        QVERIFY(!qtTexts.translate("QPlatformTheme", "Cancel").isEmpty());
    }
    QVERIFY2(QFile::exists(QString(TARNIVOX_RUN_DIR) + "/help/" + checked.manual), checked.manual);
    // The entry is found by its mnemonic, which no other language's entry shares.
    const QString name = QString::fromUtf8(checked.name);
    const qsizetype mark = name.indexOf(QLatin1Char('&'));
    // Also makes sure that a character follows the mark, which at(mark + 1) needs in the loop
    // below.
    QVERIFY(mark >= 0 && mark + 1 < name.size());
    for (std::size_t other = 0; other < languageCount; ++other) {
        if (int(other) == row) {
            continue;
        }
        const QString otherName = QString::fromUtf8(languageRows[other].name);
        const qsizetype otherMark = otherName.indexOf(QLatin1Char('&'));
        // Compared in small letters, since a mnemonic works regardless of capitals: "&E" and "&e"
        // would clash.
        QVERIFY2(otherName.at(otherMark + 1).toLower() != name.at(mark + 1).toLower(),
                 qPrintable(name + " / " + otherName));
        // Wrapped in QLatin1String so that the characters are compared, not the pointers. The word
        // also serves as the row's name in the data function, where a duplicate would make results
        // ambiguous.
        QVERIFY(QLatin1String(languageRows[other].word) != QLatin1String(checked.word));
        QVERIFY(QLatin1String(languageRows[other].actionName) != QLatin1String(checked.actionName));
    }
}

// The other direction of the test before it: there each menu language needs a registered
// catalogue, here each registered catalogue needs a menu language.
void tst_Translations::everyCatalogueIsALanguageOfTheMenu() {
    QStringList menuCatalogues;
    for (std::size_t row = 0; row < languageCount; ++row) {
        menuCatalogues << QLatin1String(languageRows[row].catalogue);
    }
    for (const QString &name : registeredCatalogues()) {
        QVERIFY2(menuCatalogues.contains(name), qPrintable(name));
    }
}

void tst_Translations::compiledCataloguesTranslateEveryEntry_data() {
    // The same rows, the English catalogue included; called directly, the function fills the table
    // of the test now being prepared.
    cataloguesHoldExactlyTheSourceTexts_data();
}

// Asks the compiled catalogue for each entry of the .ts file, so a run directory left behind by an
// older build shows up as differing texts.
void tst_Translations::compiledCataloguesTranslateEveryEntry() {
    QFETCH(QString, name);
    QTranslator translator;
    QVERIFY2(translator.load(name, TARNIVOX_RUN_DIR), qPrintable(name));
    QStringList wrong;
    for (const auto &[key, entry] : readCatalogue(catalogue(name))) {
        // An entry without a comment is asked for with a null pointer, as a plain tr call does.
        // The temporary byte arrays live until the end of this statement, so their pointers hold
        // for the whole call.
        const QString translated = translator.translate(
            entry.context.toUtf8().constData(), entry.source.toUtf8().constData(),
            entry.comment.isEmpty() ? nullptr : entry.comment.toUtf8().constData());
        if (translated != entry.translation) {
            wrong.append(describe(key) + " gives \"" + translated + "\"");
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void tst_Translations::englishCatalogueCorrectsTheSourceTexts_data() {
    // The source texts stay as they are (they are the keys of both catalogues); what the user
    // reads in English is the English catalogue's translation.
    QTest::addColumn<QString>("context");
    // Must match the program's text letter for letter, mistakes included, since it is the key for
    // the lookup.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("corrected");
    QTest::newRow("language menu") << "MainWindow"
                                   << "&Lanuage"
                                   << "&Language";
    QTest::newRow("automatic check entry") << "MainWindow"
                                           << "&Autocheck for updates"
                                           << "&Automatically check for updates";
    QTest::newRow("automatic check tip")
        << "MainWindow"
        << "Check for searching automatically for new updates at the startup"
        << "Check automatically for a new version at start-up";
    QTest::newRow("auto-detect") << "MainWindow"
                                 << "&Auto detect"
                                 << "&Auto-detect";
    QTest::newRow("update error title") << "MainWindow"
                                        << "Update unknown error"
                                        << "Unknown update error";
    // The corrected sentences keep the placeholders of their sources, as the program fills them in
    // by number. The placeholder test has no row for English, so for these sentences the
    // comparison with the text given here covers it.
    QTest::newRow("too few arguments") << "QTCalc"
                                       << "To less arguments: %1 given, %2 expected in function %3"
                                       << "Too few arguments: %1 given, %2 expected in function %3";
    QTest::newRow("too many arguments")
        << "QTCalc"
        << "To many arguments: %1 given, %2 expected in function %3"
        << "Too many arguments: %1 given, %2 expected in function %3";
    QTest::newRow("recursion")
        << "QTCalc"
        << "A function may function may not (indirectly) call itself, %1 does"
        << "A function may not (indirectly) call itself, %1 does";
    QTest::newRow("settings load") << "QTCalc"
                                   << "An unexpected occurred error while loading the settings!"
                                   << "An unexpected error occurred while loading the settings!";
    QTest::newRow("brackets")
        << "QTCalc"
        << "You didn't close all brackets, %1 brackets still need to be closed!"
        << "Not all brackets are closed: %1 still open!";
    QTest::newRow("root") << "QTCalc"
                          << "Can't take root of %1"
                          << "Can't take the root of %1";
    QTest::newRow("modulo") << "QTCalc"
                            << "Can't modulo by 0!"
                            << "Can't take a remainder of division by 0!";
    QTest::newRow("history title") << "calcHistoryDialog"
                                   << "Calculations history"
                                   << "Calculation history";
}

// Follows one correction through three places: the collected source texts, the English .ts file
// and its compiled form. The empty third part of the key finds only entries without a
// disambiguation comment.
void tst_Translations::englishCatalogueCorrectsTheSourceTexts() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, corrected);
    // The source text is still what the program asks for.
    QVERIFY2(sourceTexts.count({context, source, QString()}) == 1, qPrintable(source));
    const std::map<MessageKey, Message> english = readCatalogue(catalogue("lang_en"));
    const auto entry = english.find({context, source, QString()});
    // Must come before the translation is read, as the end iterator points to no entry.
    QVERIFY(entry != english.end());
    QCOMPARE(entry->second.translation, corrected);
    // And the compiled catalogue that the programs load reads the same.
    QTranslator translator;
    QVERIFY(translator.load("lang_en", TARNIVOX_RUN_DIR));
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()),
             corrected);
}

void tst_Translations::englishCatalogueLeavesNoKnownMistake() {
    // Every English text, the rich-text About page included, free of the mistakes of the
    // source texts.
    const QStringList mistakes = {"Lanuage",
                                  "To less",
                                  "To many",
                                  "may function may",
                                  "occurred error",
                                  "Calculations history",
                                  "Check for searching",
                                  "brackets still need",
                                  "take root",
                                  "modulo by",
                                  "by clicking",
                                  "suggestions please"};
    QStringList found;
    for (const auto &[key, entry] : readCatalogue(catalogue("lang_en"))) {
        // A plain search that heeds capitals: "take root" doesn't hit the corrected "take the
        // root", and "To less" is found only with its capital. A fragment added to the list must
        // not occur in any correct English text.
        for (const QString &mistake : mistakes) {
            if (entry.translation.contains(mistake)) {
                found << mistake + " in " + describe(key);
            }
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

// Runs with a QCoreApplication and so needs no display; translators, files and the lupdate process
// work without a GUI.
QTEST_GUILESS_MAIN(tst_Translations)
#include "translations_test.moc"
