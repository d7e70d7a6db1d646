// The English and Dutch manuals against the calculator service's catalogue: every sentence the
// service can show (its translation in lang_en.ts and in lang_nl.ts) must
// stand in the manual of that language, with an example in place of each placeholder, so that a
// new message cannot be left out of either manual. The pages name their language, every picture
// they show exists, and the run directory holds the pages and pictures as they are in the sources.
#include "tests/support/qtsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

namespace {

const QString helpSourceDir = QString(TARNIVOX_SOURCE_DIR) + "/help/";
const QString helpRunDir = QString(TARNIVOX_RUN_DIR) + "/help/";

using testsupport::readFile;

// The service's sentences of a catalogue: the source texts, or their translations.
QStringList serviceSentences(const QString &catalogue, bool translations) {
    QStringList sentences;
    QFile file(QString(TARNIVOX_SOURCE_DIR) + "/translations/" + catalogue + ".ts");
    if (!file.open(QIODevice::ReadOnly)) {
        return sentences;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (context == "QTCalc" &&
                   xml.name() == QLatin1String(translations ? "translation" : "source")) {
            sentences << xml.readElementText();
        }
    }
    return sentences;
}

// The text a reader sees, one line per paragraph or table cell, blanks collapsed.
QString readableText(const QByteArray &html) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    QStringList lines = document.toPlainText().replace(QChar::Nbsp, ' ').split('\n');
    for (QString &line : lines) {
        line = line.simplified();
    }
    return lines.join('\n');
}

// A sentence as it may appear in the manual: each placeholder stands for an example within
// the same line.
QRegularExpression shownAs(const QString &sentence) {
    const QStringList pieces = sentence.simplified().split(QRegularExpression("%\\d"));
    QStringList escaped;
    for (const QString &piece : pieces) {
        escaped << QRegularExpression::escape(piece);
    }
    return QRegularExpression(escaped.join("[^\\n]+?"));
}

// The lines of one section (.SH NAME) of a manual page source, up to the next section.
QStringList manSection(const QString &page, const QString &name) {
    const QStringList lines =
        QString::fromUtf8(readFile(QString(TARNIVOX_SOURCE_DIR) + "/dist/" + page)).split('\n');
    QStringList section;
    bool inside = false;
    for (const QString &line : lines) {
        if (line.startsWith(".SH ")) {
            inside = line.mid(4).trimmed() == name;
        } else if (inside) {
            section << line;
        }
    }
    return section;
}

// The headings of a section's tagged paragraphs: the line after each .TP or .TQ, without its
// font request and roff escapes.
QStringList manHeadings(const QStringList &section) {
    QStringList headings;
    for (qsizetype at = 0; at + 1 < section.size(); ++at) {
        if (section[at] == ".TP" || section[at] == ".TQ") {
            QString heading = section[at + 1];
            heading.remove(QRegularExpression("^\\.[BI]R? "));
            headings << heading.remove('\\').trimmed();
        }
    }
    return headings;
}

// The part of a manual page from the heading with the given id up to the next heading.
QString manualSection(const QString &page, const QString &id) {
    const QString html = QString::fromUtf8(readFile(helpSourceDir + page));
    const qsizetype start = html.indexOf("<h2 id=\"" + id + "\">");
    if (start < 0) {
        return QString();
    }
    const qsizetype end = html.indexOf("<h2", start + 1);
    return html.mid(start, end < 0 ? -1 : end - start);
}

QStringList captures(const QString &text, const QString &pattern) {
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) {
        const QString match = QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText();
        if (!found.contains(match)) {
            found << match;
        }
    }
    return found;
}

} // namespace

class tst_Manuals : public QObject {
    Q_OBJECT

private slots:
    void everyServiceSentenceIsDocumented_data();
    void everyServiceSentenceIsDocumented();
    void pagesNameTheirLanguageAndShowExistingPictures_data();
    void pagesNameTheirLanguageAndShowExistingPictures();
    void runDirectoryHoldsThePagesAsInTheSources_data();
    void runDirectoryHoldsThePagesAsInTheSources();
    void manPageListsTheManualsKeys();
    void manPageListsTheManualsFiles();
};

void tst_Manuals::everyServiceSentenceIsDocumented_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("translations");
    // The English manual quotes the sentences as the English catalogue corrects them.
    QTest::newRow("English") << "index.html"
                             << "lang_en" << true;
    QTest::newRow("Dutch") << "index_nl.html"
                           << "lang_nl" << true;
}

void tst_Manuals::everyServiceSentenceIsDocumented() {
    QFETCH(QString, page);
    QFETCH(QString, catalogue);
    QFETCH(bool, translations);
    const QStringList sentences = serviceSentences(catalogue, translations);
    // The calculation errors, the number bases and the state file's load and save sentences.
    QVERIFY2(sentences.size() >= 24, qPrintable(QString::number(sentences.size())));
    const QString text = readableText(readFile(helpSourceDir + page));
    QVERIFY(!text.isEmpty());

    QStringList missing;
    for (const QString &sentence : sentences) {
        if (!shownAs(sentence).match(text).hasMatch()) {
            missing << sentence;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(page + " lacks:\n" + missing.join('\n')));
}

void tst_Manuals::pagesNameTheirLanguageAndShowExistingPictures_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "index.html"
                             << "en";
    QTest::newRow("Dutch") << "index_nl.html"
                           << "nl";
}

void tst_Manuals::pagesNameTheirLanguageAndShowExistingPictures() {
    QFETCH(QString, page);
    QFETCH(QString, language);
    const QString html = QString::fromUtf8(readFile(helpSourceDir + page));
    QVERIFY(html.contains("<html lang=\"" + language + "\">"));
    QStringList pictures;
    QRegularExpressionMatchIterator it =
        QRegularExpression("<img src=\"([^\"]+)\"").globalMatch(html);
    while (it.hasNext()) {
        pictures << it.next().captured(1);
    }
    QVERIFY2(!pictures.isEmpty(), "the window is shown in the quick start");
    for (const QString &picture : pictures) {
        QVERIFY2(QFile::exists(helpSourceDir + picture), qPrintable(picture));
    }
}

void tst_Manuals::runDirectoryHoldsThePagesAsInTheSources_data() {
    QTest::addColumn<QString>("name");
    const QStringList names =
        QDir(helpSourceDir).entryList({"*.html", "*.png"}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void tst_Manuals::runDirectoryHoldsThePagesAsInTheSources() {
    QFETCH(QString, name);
    const QByteArray source = readFile(helpSourceDir + name);
    QVERIFY(!source.isEmpty());
    QVERIFY2(readFile(helpRunDir + name) == source, qPrintable(helpRunDir + name));
}

void tst_Manuals::manPageListsTheManualsKeys() {
    // The keys of the manual's key table (first column), in both manuals' order.
    const QStringList manualKeys =
        captures(manualSection("index.html", "keys"), "<tr><td><kbd>([^<]+)</kbd>");
    QVERIFY2(manualKeys.contains("Ctrl+Shift+F"), qPrintable(manualKeys.join(' ')));
    const QStringList dutchKeys =
        captures(manualSection("index_nl.html", "keys"), "<tr><td><kbd>([^<]+)</kbd>");
    QCOMPARE(dutchKeys.size(), manualKeys.size());
    QCOMPARE(manHeadings(manSection("tarnivox.1", "KEYS")), manualKeys);
}

void tst_Manuals::manPageListsTheManualsFiles() {
    const QStringList section = manSection("tarnivox.1", "FILES");
    const QString manText = section.join(' ').remove('\\');
    const QString manual = manualSection("index.html", "files");
    QVERIFY(!manual.isEmpty());
    const QStringList manualNames = captures(manual, "<code>([^<]+)</code>");
    // Every file and folder the manual names is in the manual page, and the manual page
    // names no file the manual leaves out.
    QStringList missing;
    for (const QString &name : manualNames) {
        if (!manText.contains(name)) {
            missing << name;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable("the manual page lacks: " + missing.join(", ")));
    QStringList extra;
    for (QString heading : manHeadings(section)) {
        heading.remove(QRegularExpression("^\\.\\./"));
        if (!manualNames.contains(heading)) {
            extra << heading;
        }
    }
    QVERIFY2(extra.isEmpty(), qPrintable("the manual lacks: " + extra.join(", ")));
    // The page no longer places settings.ini in the current folder alone.
    QVERIFY(manText.contains("~/.config/tarnivox/"));
}

QTEST_MAIN(tst_Manuals)
#include "manuals_test.moc"
