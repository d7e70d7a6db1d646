// The English and Dutch manuals against the calculator service's catalogue: every sentence the
// service can show (the QTCalc context of lang_en.ts, and its translation in lang_nl.ts) must
// stand in the manual of that language, with an example in place of each placeholder, so that a
// new message cannot be left out of either manual. The pages name their language, every picture
// they show exists, and the run directory holds the pages and pictures as they are in the sources.
#include "tests/support/qtsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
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
};

void tst_Manuals::everyServiceSentenceIsDocumented_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("translations");
    QTest::newRow("English") << "index.html"
                             << "lang_en" << false;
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

QTEST_MAIN(tst_Manuals)
#include "manuals_test.moc"
