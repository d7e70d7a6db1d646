// The two catalogues against the program's sources: lupdate collects every translatable text
// of the window program afresh, and each must have a finished translation in both catalogues
// (and nothing else may stand there); the compiled catalogues in the run directory translate
// every entry, and the Dutch texts keep the placeholders and mnemonics of their sources.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <tuple>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = false;
};

using MessageKey = std::tuple<QString, QString, QString>;

MessageKey keyOf(const Message &message) {
    return {message.context, message.source, message.comment};
}

QString describe(const MessageKey &key) {
    return QString("[%1] \"%2\"%3")
        .arg(std::get<0>(key), std::get<1>(key).left(80),
             std::get<2>(key).isEmpty() ? QString() : " (" + std::get<2>(key) + ")");
}

// Every message of a .ts file by context, source and disambiguation comment.
std::map<MessageKey, Message> readCatalogue(const QString &path) {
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
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages[keyOf(message)] = message;
            }
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message();
            message.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            message.finished = type != "unfinished" && type != "obsolete" && type != "vanished";
            message.translation = xml.readElementText();
        }
    }
    return messages;
}

QString catalogue(const QString &name) {
    return QString(TARNIVOX_SOURCE_DIR) + "/translations/" + name + ".ts";
}

// The mnemonic marks of a plain text: an ampersand before a letter or digit. A doubled one
// is a literal ampersand, and so is one before a blank ("Variables & Functions"), which a
// translation may well write out as a word.
int mnemonics(const QString &text) {
    int count = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('&')) {
            continue;
        }
        if (text[at + 1] == QLatin1Char('&')) {
            ++at;
        } else if (text[at + 1].isLetterOrNumber()) {
            ++count;
        }
    }
    return count;
}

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

class tst_Translations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cataloguesHoldExactlyTheSourceTexts_data();
    void cataloguesHoldExactlyTheSourceTexts();
    void dutchKeepsPlaceholdersAndMnemonics();
    void compiledCataloguesTranslateEveryEntry_data();
    void compiledCataloguesTranslateEveryEntry();

private:
    QTemporaryDir scratch;
    std::map<MessageKey, Message> sourceTexts;
};

void tst_Translations::initTestCase() {
    // Collect the texts of the window program's sources as they stand now.
    QVERIFY(scratch.isValid());
    const QString collected = scratch.filePath("collected.ts");
    const QString root = TARNIVOX_SOURCE_DIR;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(TARNIVOX_LUPDATE,
                  {"-silent", "-I", root, root + "/ui", root + "/desktop", root + "/service",
                   root + "/app", "-no-obsolete", "-locations", "none", "-ts", collected});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    sourceTexts = readCatalogue(collected);
    // The main window, the service's sentences, both dialogs and the editor widgets.
    QVERIFY2(sourceTexts.size() > 90, QByteArray::number(qulonglong(sourceTexts.size())));
}

void tst_Translations::cataloguesHoldExactlyTheSourceTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Dutch") << "lang_nl";
    QTest::newRow("English") << "lang_en";
}

void tst_Translations::cataloguesHoldExactlyTheSourceTexts() {
    QFETCH(QString, name);
    const std::map<MessageKey, Message> entries = readCatalogue(catalogue(name));
    QVERIFY(!entries.empty());

    QStringList missing;
    for (const auto &[key, text] : sourceTexts) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) {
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

void tst_Translations::dutchKeepsPlaceholdersAndMnemonics() {
    QStringList wrong;
    for (const auto &[key, entry] : readCatalogue(catalogue("lang_nl"))) {
        if (placeholders(entry.source) != placeholders(entry.translation)) {
            wrong.append("placeholders " + describe(key));
        }
        const bool richText = entry.source.startsWith('<');
        if (!richText && mnemonics(entry.source) != mnemonics(entry.translation)) {
            wrong.append("mnemonic " + describe(key));
        }
        if (richText && entry.translation == entry.source) {
            wrong.append("rich text left in English " + describe(key));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void tst_Translations::compiledCataloguesTranslateEveryEntry_data() {
    cataloguesHoldExactlyTheSourceTexts_data();
}

void tst_Translations::compiledCataloguesTranslateEveryEntry() {
    QFETCH(QString, name);
    QTranslator translator;
    QVERIFY2(translator.load(name, TARNIVOX_RUN_DIR), qPrintable(name));
    QStringList wrong;
    for (const auto &[key, entry] : readCatalogue(catalogue(name))) {
        const QString translated = translator.translate(
            entry.context.toUtf8().constData(), entry.source.toUtf8().constData(),
            entry.comment.isEmpty() ? nullptr : entry.comment.toUtf8().constData());
        if (translated != entry.translation) {
            wrong.append(describe(key) + " gives \"" + translated + "\"");
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "translations_test.moc"
