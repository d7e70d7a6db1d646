// How the main window fits the desktop: its width against long error sentences and narrow
// sizes, its place across restarts, the keyboard way to the variables and functions dialog,
// the names assistive tools read, the error line after a language switch and the error red
// on dark palettes. The real window runs offscreen in a temporary current directory, with the
// compiled catalogues of the run directory as its data folder.
#include "desktop/errorcolour.h"
#include "desktop/languages.h"
#include "tests/support/qtsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/mainwindow/errorline.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstddef>

#include <memory>

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// The translations of context in the catalogue lang_<word>.ts of the sources.
QStringList catalogueTexts(const QString &word, const QString &context) {
    // The state file's sentences that name files come in a message box, not in the error line.
    const QStringList inABox = {
        QStringLiteral("The file %1 "),
        QStringLiteral("The function %1 in %2 "),
        QStringLiteral("Variables and functions that could not be saved last time"),
    };
    QFile file(QStringLiteral(TARNIVOX_SOURCE_DIR "/translations/lang_%1.ts").arg(word));
    QStringList texts;
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    QXmlStreamReader xml(&file);
    QString current;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            current = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && current == context &&
                   std::none_of(inABox.begin(), inABox.end(),
                                [&](const QString &start) { return source.startsWith(start); })) {
            texts << xml.readElementText();
        }
    }
    return texts;
}

// The settings of every case: no update check goes out.
const QByteArray noAutoCheck = "[main]\nautoCheckForUpdates=false\n\n";

// A dark palette as desktops with a dark theme hand it to Qt's Fusion style.
QPalette darkPalette(const QColor &window) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, window.darker(125));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

} // namespace

class tst_WindowFit : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void errorSentenceNeverWidensTheWindow_data();
    void errorSentenceNeverWidensTheWindow();
    void narrowestWindowKeepsControlsApart();
    void geometryComesBack_data();
    void geometryComesBack();
    void geometryOffEveryScreenIsBroughtBack();
    void shortcutOpensVariablesAndFunctions_data();
    void shortcutOpensVariablesAndFunctions();
    void shortcutsAndAcceleratorsAreUnique_data();
    void shortcutsAndAcceleratorsAreUnique();
    void fxButtonShowsItsFocus();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void errorSentenceFollowsLanguage_data();
    void errorSentenceFollowsLanguage();
    void everyErrorSentenceIsReadWhole_data();
    void everyErrorSentenceIsReadWhole();
    void errorRedSuitsThePalette_data();
    void errorRedSuitsThePalette();

private:
    // The window with the compiled catalogues of the run folder as its data folder.
    void start() { windowFixture::start(QStringLiteral(TARNIVOX_RUN_DIR)); }
    void switchTo(const char *languageEntry);

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QPushButton *errorLine() const { return button("errorMessage"); }
    ::errorLine *errorDisplay() const { return window->findChild<::errorLine *>("errorMessage"); }
    // The style sheet that shows the sentence in red at full opacity.
    static QString fullRedStyle(const QColor &red) {
        return QStringLiteral("color:rgba(%1,%2,%3,100%);font-weight:bold;")
            .arg(red.red())
            .arg(red.green())
            .arg(red.blue());
    }
};

void tst_WindowFit::init() {
    enterTemporaryFolder();
    writeFile("settings.ini", noAutoCheck);
}

void tst_WindowFit::cleanup() {
    window.reset();
    QApplication::setPalette(QPalette());
    leaveTemporaryFolder();
}

void tst_WindowFit::switchTo(const char *languageEntry) {
    action(languageEntry)->trigger();
    QCoreApplication::processEvents();
}

void tst_WindowFit::errorSentenceNeverWidensTheWindow_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("sentence");
    const QString longName(200, QLatin1Char('a'));
    QTest::newRow("unknown 200-letter name") << longName << "Unknown variable: " + longName;
    QTest::newRow("unknown 200-letter function") << longName + "(1)"
                                                 << "Unknown function: " + longName;
    QTest::newRow("short sentence") << "1/0"
                                    << "Can't divide by 0!";
}

void tst_WindowFit::errorSentenceNeverWidensTheWindow() {
    QFETCH(QString, expression);
    QFETCH(QString, sentence);
    start();
    const int width = window->width();
    calculate(expression);
    QCOMPARE(errorLine()->text(), sentence);
    // Laid out again and the fade-in finished: the width is still the one before.
    QTest::qWait(900);
    QCOMPARE(window->width(), width);
    QVERIFY(window->minimumWidth() <= width);
    QVERIFY(errorLine()->geometry().right() < window->centralWidget()->width());
    // The whole sentence for the pointer and for assistive tools.
    QCOMPARE(errorLine()->toolTip(), sentence);
    QCOMPARE(errorLine()->accessibleDescription(), sentence);

    // Fading out clears all three.
    QTest::mouseClick(errorLine(), Qt::LeftButton);
    QTRY_COMPARE(errorLine()->text(), QString());
    QCOMPARE(errorLine()->toolTip(), QString());
    QCOMPARE(errorLine()->accessibleDescription(), QString());
    QCOMPARE(window->width(), width);
}

// Every sentence of the calculator in every language, with short values in its places, and
// the sentence of a real calculation: read whole at the window's first width.
void tst_WindowFit::everyErrorSentenceIsReadWhole_data() {
    QTest::addColumn<QString>("languageEntry");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("calculated: power with a fraction as exponent")
        << "actionEnglish"
        << "2^0.5"
        << "The exponent of a power must be a whole number; for roots use ~";
    QTest::newRow("calculated: Dutch, brackets left open") << "actionDutch"
                                                           << "((((1"
                                                           << "";
    for (std::size_t row = 0; row < languageCount; ++row) {
        const char *word = languageRows[row].word;
        const QStringList texts = catalogueTexts(QLatin1String(word), QStringLiteral("QTCalc"));
        QVERIFY(texts.size() > 10);
        for (const QString &text : texts) {
            const QString sentence = QString(text)
                                         .replace(QLatin1String("%1"), QLatin1String("x"))
                                         .replace(QLatin1String("%2"), QLatin1String("12"))
                                         .replace(QLatin1String("%3"), QLatin1String("f"));
            QTest::addRow("%s: %s", word, qPrintable(text))
                << QString::fromLatin1(languageRows[row].actionName) << "" << sentence;
        }
    }
}

void tst_WindowFit::everyErrorSentenceIsReadWhole() {
    QFETCH(QString, languageEntry);
    QFETCH(QString, expression);
    QFETCH(QString, sentence);
    start();
    switchTo(languageEntry.toLatin1().constData());
    const int height = window->height();
    if (expression.isEmpty()) {
        window->displayErrorMessage(sentence);
    } else {
        calculate(expression);
        if (sentence.isEmpty()) {
            sentence = errorLine()->text();
        }
    }
    QCOMPARE(errorLine()->text(), sentence);
    QTest::qWait(900);
    const QStringList lines = errorDisplay()->shownLines();
    QVERIFY(lines.size() <= 2);
    QCOMPARE(lines.join(QLatin1Char(' ')), sentence);
    const QFontMetrics metrics(errorDisplay()->shownFont());
    for (const QString &line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= errorLine()->width(), qPrintable(line));
    }
    QVERIFY(int(lines.size()) * metrics.lineSpacing() <= errorLine()->height());
    // As drawn: no stroke of the sentence reaches the line's left or right edge, where a
    // sentence too wide for it would be cut.
    const QImage drawn = errorLine()->grab().toImage();
    const QColor red = errorDisplay()->colour();
    const auto reddish = [&red](QRgb pixel) {
        return qAbs(qRed(pixel) - red.red()) < 40 && qAbs(qGreen(pixel) - red.green()) < 40 &&
               qAbs(qBlue(pixel) - red.blue()) < 40;
    };
    bool anyRed = false;
    for (int y = 0; y < drawn.height(); ++y) {
        QVERIFY(!reddish(drawn.pixel(0, y)) && !reddish(drawn.pixel(drawn.width() - 1, y)));
        for (int x = 0; x < drawn.width(); ++x) {
            anyRed = anyRed || reddish(drawn.pixel(x, y));
        }
    }
    QVERIFY(anyRed);
    // The window keeps its fixed height.
    QCOMPARE(window->height(), height);
    QCOMPARE(window->maximumHeight(), height);
}

void tst_WindowFit::narrowestWindowKeepsControlsApart() {
    start();
    QVERIFY(window->minimumWidth() > 0);
    QCOMPARE(window->minimumHeight(), 127);
    QCOMPARE(window->maximumHeight(), 127);
    calculate(QString(200, QLatin1Char('b')));
    window->resize(50, 127);
    QTRY_COMPARE(window->width(), window->minimumWidth());
    QCoreApplication::processEvents();

    // Each row's controls lie side by side inside the window, none over another.
    const QRect area = window->centralWidget()->rect();
    const QWidget *rows[][2] = {{input(), button("buttonOk")},
                                {button("showVarsFuncs"), errorLine()}};
    for (const auto &row : rows) {
        const QRect left = row[0]->geometry();
        const QRect right = row[1]->geometry();
        QVERIFY2(area.contains(left) && area.contains(right), row[1]->objectName().toLatin1());
        QVERIFY2(left.right() < right.left(), row[1]->objectName().toLatin1());
    }
    QVERIFY(input()->width() >= input()->minimumWidth());
    QVERIFY(button("buttonOk")->width() >= button("buttonOk")->minimumWidth());
    QCOMPARE(button("showVarsFuncs")->size(), QSize(30, 32));
    QVERIFY(errorLine()->width() > 0);
}

// Rows: what settings.ini holds for the window at start, and the width the window then has
// (0: its first width, as without any file).
void tst_WindowFit::geometryComesBack_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("restored");
    QTest::newRow("saved at the last close") << QByteArray() << true;
    QTest::newRow("older file without the section") << QByteArray("none") << false;
    QTest::newRow("unreadable geometry")
        << QByteArray("[window]\ngeometry=bm90IGEgZ2VvbWV0cnk\\=\n\n") << false;
    QTest::newRow("empty geometry") << QByteArray("[window]\ngeometry=\n\n") << false;
}

void tst_WindowFit::geometryComesBack() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, restored);
    start();
    const int firstWidth = window->width();
    const int wideWidth = firstWidth + 237;
    window->resize(wideWidth, 127);
    window->move(140, 90);
    QTRY_COMPARE(window->width(), wideWidth);
    const QPoint place = window->pos();
    window->close();
    const QByteArray written = readFile("settings.ini");
    QVERIFY2(written.contains("\n[window]\ngeometry="), written.constData());
    // Unknown to the geometry, the other sections are written as before.
    QVERIFY(written.startsWith(noAutoCheck.left(noAutoCheck.size() - 2)));
    if (!stored.isEmpty()) {
        writeFile("settings.ini", noAutoCheck + (stored == "none" ? QByteArray() : stored));
    }

    window.reset();
    start();
    if (restored) {
        QCOMPARE(window->width(), wideWidth);
        QCOMPARE(window->pos(), place);
    } else {
        QCOMPARE(window->width(), firstWidth);
    }
    QCOMPARE(window->height(), 127);
}

void tst_WindowFit::geometryOffEveryScreenIsBroughtBack() {
    start();
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens()) {
        desktop |= screen->geometry();
    }
    window->move(desktop.right() + 5000, desktop.bottom() + 5000);
    QTRY_VERIFY(!desktop.intersects(window->geometry()));
    restart();
    bool onAScreen = false;
    for (const QScreen *screen : QGuiApplication::screens()) {
        onAScreen = onAScreen || screen->availableGeometry().contains(window->geometry());
    }
    QVERIFY2(onAScreen, qPrintable(QStringLiteral("%1,%2 %3x%4")
                                       .arg(window->x())
                                       .arg(window->y())
                                       .arg(window->width())
                                       .arg(window->height())));
}

void tst_WindowFit::shortcutOpensVariablesAndFunctions_data() {
    QTest::addColumn<QByteArray>("languageEntry");
    QTest::addColumn<QString>("entryText");
    QTest::newRow("English") << QByteArray("actionEnglish") << "&Variables and functions";
    QTest::newRow("Dutch") << QByteArray("actionDutch") << "Variabelen en &functies";
    QTest::newRow("German") << QByteArray("actionGerman") << "Variablen und &Funktionen";
}

void tst_WindowFit::shortcutOpensVariablesAndFunctions() {
    QFETCH(QByteArray, languageEntry);
    QFETCH(QString, entryText);
    start();
    switchTo(languageEntry.constData());
    QAction *entry = action("actionVariables_and_functions");
    QCOMPARE(entry->text(), entryText);
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    QVERIFY(child<QMenu>("menuCalculations")->actions().contains(entry));

    input()->setFocus();
    QTest::keyClick(input(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("varsFuncsDialog"));
    QVERIFY(dialog != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    // As after the fx button: neither opens it again until it is closed.
    QVERIFY(!button("showVarsFuncs")->isEnabled());
    QVERIFY(!entry->isEnabled());
    dialog->reject();
    QVERIFY(button("showVarsFuncs")->isEnabled());
    QVERIFY(entry->isEnabled());

    // The button and the entry open the same dialog.
    QTest::mouseClick(button("showVarsFuncs"), Qt::LeftButton);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(window->findChildren<QDialog *>(QStringLiteral("varsFuncsDialog")).size(), 1);
    QVERIFY(!entry->isEnabled());
}

void tst_WindowFit::shortcutsAndAcceleratorsAreUnique_data() {
    shortcutOpensVariablesAndFunctions_data();
}

void tst_WindowFit::shortcutsAndAcceleratorsAreUnique() {
    QFETCH(QByteArray, languageEntry);
    start();
    switchTo(languageEntry.constData());

    // No two entries of the window answer the same key, and no entry takes a key the input
    // line uses for editing.
    QMap<QKeySequence, QString> owners;
    for (const QAction *entry : window->findChildren<QAction *>()) {
        for (const QKeySequence &key : entry->shortcuts()) {
            QVERIFY2(!owners.contains(key), qPrintable(key.toString() + ": " + owners[key] +
                                                       " and " + entry->objectName()));
            owners[key] = entry->objectName();
        }
    }
    const QKeySequence::StandardKey editingKeys[] = {
        QKeySequence::Copy,           QKeySequence::Cut,
        QKeySequence::Paste,          QKeySequence::Undo,
        QKeySequence::Redo,           QKeySequence::SelectAll,
        QKeySequence::Find,           QKeySequence::FindNext,
        QKeySequence::Deselect,       QKeySequence::MoveToNextWord,
        QKeySequence::SelectNextWord, QKeySequence::DeleteEndOfWord};
    for (QKeySequence::StandardKey standard : editingKeys) {
        for (const QKeySequence &key : QKeySequence::keyBindings(standard)) {
            QVERIFY2(!owners.contains(key), qPrintable(key.toString() + " " + owners[key]));
        }
    }

    // Within each menu every accelerator letter leads to one entry.
    for (const QMenu *menu : window->menuBar()->findChildren<QMenu *>()) {
        QMap<QChar, QString> letters;
        for (const QAction *entry : menu->actions()) {
            const QString text = entry->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (entry->isSeparator() || at < 0 || at + 1 >= text.size()) {
                continue;
            }
            const QChar letter = text.at(at + 1).toLower();
            QVERIFY2(!letters.contains(letter),
                     qPrintable(menu->objectName() + ": " + letters[letter] + " and " + text));
            letters[letter] = text;
        }
    }
}

void tst_WindowFit::fxButtonShowsItsFocus() {
    start();
    QPushButton *fx = button("showVarsFuncs");
    QVERIFY(fx->focusPolicy() & Qt::TabFocus);
    input()->setFocus();
    QTRY_VERIFY(input()->hasFocus());
    const QImage unfocused = fx->grab().toImage();

    // Tab from the input line passes "Ok" and reaches the fx button.
    QTest::keyClick(input(), Qt::Key_Tab);
    QTRY_VERIFY(button("buttonOk")->hasFocus());
    QTest::keyClick(button("buttonOk"), Qt::Key_Tab);
    QTRY_VERIFY(fx->hasFocus());
    const QImage focused = fx->grab().toImage();
    QVERIFY2(focused != unfocused, "the focused fx button looks the same as without focus");

    // Space on the focused button opens the dialog, as a click does.
    QTest::keyClick(fx, Qt::Key_Space);
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("varsFuncsDialog"));
    QVERIFY(dialog != nullptr);
    QTRY_VERIFY(dialog->isVisible());
}

void tst_WindowFit::controlsHaveAccessibleNames_data() {
    QTest::addColumn<QByteArray>("languageEntry");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("English") << QByteArray("actionEnglish")
                             << QStringList{"Expression to calculate", "Calculate expression",
                                            "Show variables and functions", "Error message"};
    QTest::newRow("Dutch") << QByteArray("actionDutch")
                           << QStringList{"Uit te rekenen expressie", "Expressie uitrekenen",
                                          "Variabelen en functies tonen", "Foutmelding"};
    QTest::newRow("German") << QByteArray("actionGerman")
                            << QStringList{"Zu berechnender Ausdruck", "Ausdruck berechnen",
                                           "Variablen und Funktionen anzeigen", "Fehlermeldung"};
}

void tst_WindowFit::controlsHaveAccessibleNames() {
    QFETCH(QByteArray, languageEntry);
    QFETCH(QStringList, names);
    start();
    switchTo(languageEntry.constData());
    calculate("1/0");
    const QWidget *controls[] = {input(), button("buttonOk"), button("showVarsFuncs"), errorLine()};
    for (int index = 0; index < int(std::size(controls)); ++index) {
        QAccessibleInterface *access =
            QAccessible::queryAccessibleInterface(const_cast<QWidget *>(controls[index]));
        QVERIFY(access != nullptr);
        QCOMPARE(access->text(QAccessible::Name), names[index]);
    }
    // The error line's sentence is its description.
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(errorLine());
    QCOMPARE(access->text(QAccessible::Description), errorLine()->text());
    QVERIFY(!errorLine()->text().isEmpty());
}

void tst_WindowFit::errorSentenceFollowsLanguage_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("dutch");
    QTest::newRow("fixed sentence") << "1/0"
                                    << "Can't divide by 0!"
                                    << "Kan niet delen door 0!";
    QTest::newRow("sentence with a name") << "zz+1"
                                          << "Unknown variable: zz"
                                          << "Onbekende variabele: zz";
}

void tst_WindowFit::errorSentenceFollowsLanguage() {
    QFETCH(QString, expression);
    QFETCH(QString, english);
    QFETCH(QString, dutch);
    start();
    calculate(expression);
    QCOMPARE(errorLine()->text(), english);

    // During the fade-in and once fully shown.
    switchTo("actionDutch");
    QCOMPARE(errorLine()->text(), dutch);
    QCOMPARE(errorLine()->toolTip(), dutch);
    QCOMPARE(errorLine()->accessibleDescription(), dutch);
    QTest::qWait(900);
    switchTo("actionEnglish");
    QCOMPARE(errorLine()->text(), english);
    QCOMPARE(errorLine()->accessibleDescription(), english);

    // A result ends the error: switching now brings no sentence back.
    calculate("1+1");
    QTRY_COMPARE(errorLine()->text(), QString());
    switchTo("actionDutch");
    QCOMPARE(errorLine()->text(), QString());
}

// Rows: the palette the window gets, and whether the error red must be the usual pure red.
void tst_WindowFit::errorRedSuitsThePalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("applicationWide");
    QTest::addColumn<bool>("pureRed");
    QTest::newRow("light default palette") << QPalette() << false << true;
    QTest::newRow("white window") << QPalette(QColor(Qt::white)) << false << true;
    QTest::newRow("dark grey window") << darkPalette(QColor(53, 53, 53)) << false << false;
    QTest::newRow("black window") << darkPalette(Qt::black) << false << false;
    QTest::newRow("dark palette for the whole program")
        << darkPalette(QColor(45, 45, 48)) << true << false;
}

void tst_WindowFit::errorRedSuitsThePalette() {
    QFETCH(QPalette, palette);
    QFETCH(bool, applicationWide);
    QFETCH(bool, pureRed);
    // A dark desktop hands the program its palette before any window exists; a window can
    // also get its own palette later.
    const QString previousStyle = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (applicationWide) {
        QApplication::setPalette(palette);
    }
    start();
    if (!applicationWide) {
        window->setPalette(palette);
    }
    QTRY_COMPARE(window->palette().color(QPalette::Window), palette.color(QPalette::Window));
    const QColor background = window->palette().color(QPalette::Window);

    calculate("1/0");
    QTRY_COMPARE(errorDisplay()->opacity(), 100);
    const QColor red = errorDisplay()->colour();
    QCOMPARE(red, errorRedOn(background));
    QVERIFY2(errorLine()->styleSheet().startsWith(fullRedStyle(red)),
             qPrintable(errorLine()->styleSheet()));
    if (pureRed) {
        QCOMPARE(red, QColor(255, 0, 0));
    } else {
        QVERIFY2(contrastRatio(red, background) >= 4.5, qPrintable(red.name()));
        // Still a red: the red channel leads by far.
        QCOMPARE(red.red(), 255);
        QVERIFY(red.green() == red.blue() && red.green() < 200);
    }
    // The input line's text keeps its contrast; under a desktop-wide palette it is that
    // palette's (no style sheet colours it).
    QVERIFY(contrastRatio(input()->palette().color(QPalette::Text),
                          input()->palette().color(QPalette::Base)) >= 4.5);
    if (applicationWide) {
        QCOMPARE(input()->palette().color(QPalette::Base), palette.color(QPalette::Base));
    }

    // A shown sentence takes the red of a palette chosen while it is shown.
    if (!pureRed) {
        window->setPalette(QPalette());
        QApplication::setPalette(QPalette());
        QTRY_COMPARE(errorDisplay()->colour(), QColor(255, 0, 0));
        QCOMPARE(errorDisplay()->opacity(), 100);
        QVERIFY(errorLine()->styleSheet().startsWith(fullRedStyle(QColor(255, 0, 0))));
    }
    QApplication::setStyle(QStyleFactory::create(previousStyle));
}

QTEST_MAIN(tst_WindowFit)
#include "windowfit_test.moc"
