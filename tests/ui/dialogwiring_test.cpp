// The main window's variables and functions dialog, About box, help entry and language
// switch, offscreen, each case in a fresh temporary start-up directory holding the compiled
// catalogues and a settings file without the start-up update check; the window reads its
// catalogues from that directory as its data folder.
#include "desktop/datapaths.h"
#include "desktop/languages.h"
#include "tests/support/qtsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/dialogs/dialogabout.h"
#include "ui/dialogs/historydialog.h"
#include "ui/dialogs/numberbox.h"
#include "ui/dialogs/varsfuncsdialog.h"
#include "ui/dialogs/varwidget.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <memory>

namespace {

using testsupport::readFile;
using testsupport::urlRecorder;
using testsupport::writeFile;

// Places the compiled catalogue source under the name target in the current directory.
void placeCatalogue(const QString &source, const QString &target) {
    // QFile::copy never overwrites, so an earlier file of that name has to go first.
    // switchingBackAndForthLoadsEachCatalogueOnce depends on this when it puts the Dutch catalogue
    // where init() has placed the English one. The result is ignored because normally there is
    // nothing to remove.
    QFile::remove(target + ".qm");
    // A failed QVERIFY marks the test as failed but returns from this helper only; the caller goes
    // on.
    QVERIFY(QFile::copy(QString(TARNIVOX_RUN_DIR) + "/" + source + ".qm", target + ".qm"));
}

} // namespace

// Every test works on the fixture's window, which exists only after openWindow(), start() or a
// direct construction, so find() and trigger() must not be called before that. QObject has to stay
// the first base class for moc.
class tst_DialogWiring : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void variablesDialogIsCreatedOnceAndBlocksItsButtonWhileOpen();
    void calculationThatAssignsShowsTheNewRow();
    void aboutDialogIsCreatedOnceAndReused();
    void helpAddressIsALocalFileUrl_data();
    void helpAddressIsALocalFileUrl();
    void helpIsInTheProgramsDataFolderByDefault();
    void helpThatCannotBeOpenedIsNamedInABox();
    void aboutBoxNamesTheUsersFiles();
    void dutchAlsoTranslatesQtsOwnTexts();
    void qtsOwnTextsFollowEveryLanguage_data();
    void qtsOwnTextsFollowEveryLanguage();
    void helpOpensTheManualOfTheChosenLanguage();
    void f1OpensTheManualOfTheLanguageOrTheEnglishOne_data();
    void f1OpensTheManualOfTheLanguageOrTheEnglishOne();
    void switchingLanguageRetextsEveryOpenWindow();
    void languageMenuNamesEveryLanguageInItself();
    void mnemonicsAreUniqueInEveryMenuInEveryLanguage();
    void switchingBackAndForthLoadsEachCatalogueOnce();
    void missingCatalogueLeavesEnglishAndStoresDutch();
    void storedLanguageIsRestoredAtStart_data();
    void storedLanguageIsRestoredAtStart();
    void chosenLanguageIsReadBackAtRestart_data();
    void chosenLanguageIsReadBackAtRestart();

private:
    // Opens the window with dataDir as its data folder; empty: the temporary directory.
    void openWindow(const QString &dataDir = QString());
    // Looks up an object of the window by type and object name. Callers use the result at once, so
    // the warning is what tells which name was not found.
    template <typename T> T *find(const char *name) const {
        T *found = window->findChild<T *>(name);
        if (found == nullptr) {
            qWarning("no %s", name);
        }
        return found;
    }
    // Runs a menu entry by its object name, without opening the menu. An entry that shows a modal
    // box returns from here only after the box has been closed.
    void trigger(const char *action) const {
        find<QAction>(action)->trigger();
        QCoreApplication::processEvents(); // windows re-text on the posted language change
    }
};

// The names below are relative, so the temporary folder has to be the current directory first.
// Tests that need other settings or catalogues change these files before they open the window.
void tst_DialogWiring::init() {
    enterTemporaryFolder();
    writeFile("settings.ini", "[main]\nautoCheckForUpdates=false\n\n");
    // The build passes the catalogue names as one comma-separated text without the .qm ending, and
    // each keeps its name in the folder.
    for (const QString &catalogue : QString(TARNIVOX_CATALOGUES).split(QLatin1Char(','))) {
        placeCatalogue(catalogue, catalogue);
    }
}

void tst_DialogWiring::cleanup() {
    leaveTemporaryFolder();
}

// The call is qualified because this function hides the fixture's one of the same name;
// unqualified it would call itself without end.
void tst_DialogWiring::openWindow(const QString &dataDir) {
    windowFixture::openWindow(dataDir.isEmpty() ? directory->path() : dataDir);
}

// Opens and closes the dialog twice, first with its Close button and then with Escape. The dialog
// is made by the first click, only hidden when closed, and shown again by the second click.
void tst_DialogWiring::variablesDialogIsCreatedOnceAndBlocksItsButtonWhileOpen() {
    openWindow();
    auto *button = find<QPushButton>("showVarsFuncs");
    QVERIFY(window->findChild<varsFuncsDialog *>() == nullptr);

    QTest::mouseClick(button, Qt::LeftButton);
    auto *dialog = window->findChild<varsFuncsDialog *>();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    // The dialog leaves the main window usable, so the button could be clicked again while it is
    // open; that is why it has to be disabled.
    QVERIFY(!dialog->isModal());
    QVERIFY(!button->isEnabled());

    QTest::mouseClick(dialog->findChild<QPushButton *>("buttonClose"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(button->isEnabled());

    // Escape or the window's close button reject the dialog: the button comes back as well.
    QTest::mouseClick(button, Qt::LeftButton);
    // One dialog at the same address as before: the second click reused the first one and did not
    // build another.
    QCOMPARE(window->findChildren<varsFuncsDialog *>().size(), 1);
    QCOMPARE(window->findChild<varsFuncsDialog *>(), dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!button->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY(button->isEnabled());
}

// Follows a value both ways between the input line and the open dialog: an assignment in the line
// makes a new row, and a change in that row is used by the next calculation.
void tst_DialogWiring::calculationThatAssignsShowsTheNewRow() {
    openWindow();
    QTest::mouseClick(find<QPushButton>("showVarsFuncs"), Qt::LeftButton);
    auto *dialog = window->findChild<varsFuncsDialog *>();
    auto *input = find<QLineEdit>("calcInput");
    input->setText("wiringTotal=6*7");
    QTest::mouseClick(find<QPushButton>("buttonOk"), Qt::LeftButton);
    QCOMPARE(input->text(), QString("42"));

    // The rows are children of the widget inside the scroll area. They are searched by name, so
    // their order does not matter.
    QWidget *rows = dialog->findChild<QScrollArea *>("scrollVariables")->widget();
    varWidget *newRow = nullptr;
    for (varWidget *row : rows->findChildren<varWidget *>()) {
        if (row->name() == "wiringTotal") {
            newRow = row;
        }
    }
    QVERIFY(newRow != nullptr);
    QCOMPARE(newRow->findChild<numberBox *>("valueBox")->value(), 42.0);
    // The delete tab lists it when chosen.
    dialog->findChild<QTabWidget *>("varsFuncsTab")->setCurrentIndex(2);
    const auto *list = dialog->findChild<QListView *>("varsList");
    // match() starts at the first row, stops after one hit and compares the whole text, so a name
    // that merely contains wiringTotal would not count.
    QVERIFY(!list->model()
                 ->match(list->model()->index(0, 0), Qt::DisplayRole, "wiringTotal", 1,
                         Qt::MatchExactly)
                 .isEmpty());

    // A value typed in the dialog is what the next calculation reads.
    newRow->changeValue(5);
    // 5 + 1 gives 6, while the value assigned earlier would give 43.
    input->setText("wiringTotal+1");
    QTest::mouseClick(find<QPushButton>("buttonOk"), Qt::LeftButton);
    QCOMPARE(input->text(), QString("6"));
}

void tst_DialogWiring::aboutDialogIsCreatedOnceAndReused() {
    openWindow();
    QVERIFY(window->findChild<dialogAbout *>() == nullptr);
    trigger("actionAbout");
    auto *about = window->findChild<dialogAbout *>();
    QVERIFY(about != nullptr);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QString("About Tarnivox"));
    // The plain text leaves out the markup, so the checks see what the reader sees and a link
    // target alone would not pass.
    const QString text = about->findChild<QTextBrowser *>("textBrowser")->toPlainText();
    QVERIFY2(text.contains("Brennick") && text.contains("2.1.1.4") && text.contains("/contact.php"),
             qPrintable(text));

    QTest::mouseClick(about->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    // Triggered twice on purpose: once to show the closed box again and once while it is already
    // open. Neither may add a second box.
    trigger("actionAbout");
    trigger("actionAbout");
    QCOMPARE(window->findChildren<dialogAbout *>().size(), 1);
    QCOMPARE(window->findChild<dialogAbout *>(), about);
    QVERIFY(about->isVisible());
}

void tst_DialogWiring::helpAddressIsALocalFileUrl_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain folder") << "start";
    QTest::newRow("folder with spaces") << "my start folder";
    QTest::newRow("folder with # and %") << "start #1 100%";
}

void tst_DialogWiring::helpAddressIsALocalFileUrl() {
    QFETCH(QString, folder);
    QVERIFY(QDir().mkdir(folder));
    // The data folder, not the current directory, holds the manual.
    const QString dataDir = QDir::current().absoluteFilePath(folder);
    openWindow(dataDir);

    urlRecorder recorder;
    // Sends every file address to the recorder's open slot and not to the desktop, so no browser
    // starts and the test can read the address.
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    trigger("actionHelp");
    // Taken off before the checks. A failing check returns from the test and destroys the
    // recorder, and the handler must not be left pointing at it for the tests that follow.
    QDesktopServices::unsetUrlHandler("file");

    QCOMPARE(recorder.urls.size(), 1);
    const QUrl url = recorder.urls.first();
    QVERIFY(url.isValid());
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), dataDir + "/help/index.html");
    // The address survives being written out and read back tolerantly.
    QCOMPARE(QUrl(url.toString(), QUrl::TolerantMode).toLocalFile(), dataDir + "/help/index.html");
    QVERIFY(url.toString().startsWith("file:///"));
    QVERIFY(!url.toString().startsWith("file:////"));
}

void tst_DialogWiring::helpIsInTheProgramsDataFolderByDefault() {
    // Built without a data folder, unlike in the other tests, so the window has to find its own.
    // The expected path is worked out from the program's folder in the same run, which keeps the
    // test independent of where it is installed.
    window = std::make_unique<MainWindow>();
    urlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    trigger("actionHelp");
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls.first().toLocalFile(),
             dataDirectoryFor(QCoreApplication::applicationDirPath()) + "/help/index.html");
}

// The offscreen desktop opens no address: the user learns which file could not be shown.
void tst_DialogWiring::helpThatCannotBeOpenedIsNamedInABox() {
    openWindow();
    QString title;
    QString text;
    QTimer closer;
    // The box runs its own event loop inside trigger(), so nothing after that call runs until the
    // box is closed. The timer fires within that loop, notes the title and text, and closes the
    // box. A tick before the box is up finds no modal message box and does nothing.
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->close();
        }
    });
    closer.start(10);
    // Returns once the timer has closed the box, so title and text are filled in by then. They
    // stay empty when no box appears, and the comparisons fail.
    trigger("actionHelp");
    closer.stop();
    QCOMPARE(title, QString("Help"));
    QCOMPARE(text, QString("The help page %1 could not be opened.")
                       .arg(QDir::toNativeSeparators(directory->path() + "/help/index.html")));
}

// The About box names the two files the window was given, in the chosen language.
void tst_DialogWiring::aboutBoxNamesTheUsersFiles() {
    // The start folder holds the settings.ini written by init(), and both of the user's files are
    // expected in that folder.
    const fileLocations files = fileLocations::forStartFolder(directory->path());
    QVERIFY(files.portable());
    window = std::make_unique<MainWindow>(nullptr, directory->path(), files);
    window->show();
    trigger("actionAbout");
    auto *line = window->findChild<dialogAbout *>()->findChild<QLabel *>("labelFiles");
    QVERIFY(line != nullptr);
    QVERIFY(line->isVisible());
    const QString settings = QDir::toNativeSeparators(directory->filePath("settings.ini"));
    const QString state = QDir::toNativeSeparators(directory->filePath("calcsettings"));
    QCOMPARE(line->text(), QString("Your settings are kept in %1 and %2").arg(settings, state));
    // The box stays open during the switch, so the same label has to be worded again with the file
    // names kept in it.
    trigger("actionDutch");
    QCOMPARE(line->text(), QString("Uw instellingen staan in %1 en %2").arg(settings, state));
}

// Qt's standard buttons and the input line's context menu follow the language too.
void tst_DialogWiring::dutchAlsoTranslatesQtsOwnTexts() {
    openWindow();
    // Collects three texts that belong to Qt and not to the program. Qt keeps the wording of its
    // standard buttons in the context QPlatformTheme, and translate() returns the English source
    // when no installed translator knows it. The third text is the first entry of the line's
    // context menu.
    auto texts = [this] {
        QStringList found{QCoreApplication::translate("QPlatformTheme", "&Yes"),
                          QCoreApplication::translate("QPlatformTheme", "&No")};
        // The caller owns the menu that createStandardContextMenu() returns, so the unique_ptr
        // deletes it at the end of each call.
        std::unique_ptr<QMenu> menu(find<QLineEdit>("calcInput")->createStandardContextMenu());
        // Qt may put the shortcut behind a tab in the entry's text; the part before the tab is the
        // wording alone.
        found << menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0);
        return found;
    };
    const QStringList english = texts();
    QCOMPARE(english, (QStringList{"&Yes", "&No", "&Undo"}));
    trigger("actionDutch");
    QCOMPARE(texts(), (QStringList{"&Ja", "&Nee", "&Ongedaan maken"}));
    trigger("actionEnglish");
    QCOMPARE(texts(), english);
    // Dutch is chosen a second time to show that Qt's own translation comes back after it has been
    // switched off, not only when it is first loaded.
    trigger("actionDutch");
    QCOMPARE(texts(), (QStringList{"&Ja", "&Nee", "&Ongedaan maken"}));
}

void tst_DialogWiring::qtsOwnTextsFollowEveryLanguage_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Dutch") << "actionDutch" << QStringList{"&Ja", "&Nee", "&Ongedaan maken"};
    // German and Dutch share &Ja, so the other two texts are what tells the languages apart.
    QTest::newRow("German") << "actionGerman" << QStringList{"&Ja", "&Nein", "&Rückgängig"};
}

// The standard buttons' texts and the input line's context menu in the chosen language, and
// in English again after it.
void tst_DialogWiring::qtsOwnTextsFollowEveryLanguage() {
    QFETCH(QString, entry);
    QFETCH(QStringList, texts);
    openWindow();
    auto shown = [this] {
        QStringList found{QCoreApplication::translate("QPlatformTheme", "&Yes"),
                          QCoreApplication::translate("QPlatformTheme", "&No")};
        std::unique_ptr<QMenu> menu(find<QLineEdit>("calcInput")->createStandardContextMenu());
        found << menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0);
        return found;
    };
    trigger(qPrintable(entry));
    QCOMPARE(shown(), texts);
    // A translation of Qt left in place after the switch would still show here as the earlier
    // language.
    trigger("actionEnglish");
    QCOMPARE(shown(), (QStringList{"&Yes", "&No", "&Undo"}));
}

void tst_DialogWiring::helpOpensTheManualOfTheChosenLanguage() {
    // The recorded paths are cut by the length of this one, which leaves short names such as
    // /help/index.html to compare.
    const QString startDir = QDir::currentPath();
    QVERIFY(QDir().mkdir("help"));
    writeFile("help/index.html", "<html lang=\"en\"></html>");
    openWindow();
    urlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");

    // Dutch without a Dutch page falls back to the English one.
    trigger("actionDutch");
    trigger("actionHelp");
    // The page is added while the window is open, and the next request must open it. The choice of
    // page is therefore made at each request and not once at start.
    writeFile("help/index_nl.html", "<html lang=\"nl\"></html>");
    trigger("actionHelp");
    trigger("actionEnglish");
    trigger("actionHelp");
    trigger("actionDutch");
    trigger("actionHelp");
    QDesktopServices::unsetUrlHandler("file");

    QStringList opened;
    for (const QUrl &url : recorder.urls) {
        opened << url.toLocalFile().mid(startDir.size());
    }
    // In order: Dutch without a page of its own, Dutch with one, English, and Dutch again.
    QCOMPARE(opened, QStringList({"/help/index.html", "/help/index_nl.html", "/help/index.html",
                                  "/help/index_nl.html"}));
}

void tst_DialogWiring::f1OpensTheManualOfTheLanguageOrTheEnglishOne_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << "actionEnglish"
                             << "/help/index.html";
    QTest::newRow("Dutch") << "actionDutch"
                           << "/help/index_nl.html";
    // The Dutch manual is in the folder during this row too, so the result shows that a language
    // without a manual gets the English one and not just whichever other is there.
    QTest::newRow("German has no manual of its own") << "actionGerman"
                                                     << "/help/index.html";
}

// F1 pressed in the input line, with both manuals in the data folder.
void tst_DialogWiring::f1OpensTheManualOfTheLanguageOrTheEnglishOne() {
    QFETCH(QString, entry);
    QFETCH(QString, page);
    QVERIFY(QDir().mkdir("help"));
    writeFile("help/index.html", "<html lang=\"en\"></html>");
    writeFile("help/index_nl.html", "<html lang=\"nl\"></html>");
    start(directory->path());
    trigger(qPrintable(entry));
    urlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    // The key is sent to the input line, so the line must let it through to the help entry; the
    // tests above trigger the entry itself.
    QTest::keyClick(input(), Qt::Key_F1);
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls.first().toLocalFile(), directory->path() + page);
}

// Opens the two dialogs and the history before the switch. A dialog made afterwards would simply
// be built in the new language, while here each open window has to renew its texts. The test then
// switches back and checks the same texts in English.
void tst_DialogWiring::switchingLanguageRetextsEveryOpenWindow() {
    openWindow();
    QTest::mouseClick(find<QPushButton>("showVarsFuncs"), Qt::LeftButton);
    trigger("actionAbout");
    trigger("actionShow_history");
    auto *varsDialog = window->findChild<varsFuncsDialog *>();
    auto *about = window->findChild<dialogAbout *>();
    auto *history = window->findChild<calcHistoryDialog *>();
    QVERIFY(varsDialog && about && history);
    auto *input = find<QLineEdit>("calcInput");
    input->setText("1+1");
    // The active language is marked in two ways, by bold type and by the check mark. They are
    // checked separately because one could change without the other.
    QVERIFY(find<QAction>("actionEnglish")->font().bold());
    QVERIFY(!find<QAction>("actionDutch")->font().bold());
    QVERIFY(find<QAction>("actionEnglish")->isChecked());
    QVERIFY(!find<QAction>("actionDutch")->isChecked());

    trigger("actionDutch");
    QCOMPARE(find<QMenu>("menuFile")->title(), QString("&Bestand"));
    QCOMPARE(find<QAction>("actionAbout")->text(), QString("&Over..."));
    QCOMPARE(find<QPushButton>("buttonOk")->text(), QString("OK"));
    // What the user typed stays.
    QCOMPARE(input->text(), QString("1+1"));
    QCOMPARE(history->windowTitle(), QString("Geschiedenis van berekeningen"));
    QCOMPARE(varsDialog->windowTitle(), QString("Variabelen en functies"));
    QCOMPARE(about->windowTitle(), QString("Over Tarnivox"));
    QVERIFY(about->findChild<QTextBrowser *>("textBrowser")->toPlainText().contains("Maker:"));
    QCOMPARE(about->findChild<QLabel *>("labelTitle")->text(), QString("Over Tarnivox"));
    QCOMPARE(about->findChild<QPushButton *>("aboutQt")->text(), QString("Over Qt"));
    QCOMPARE(about->findChild<QPushButton *>("pushButton")->text(), QString("Sluiten"));
    QVERIFY(find<QAction>("actionDutch")->font().bold());
    QVERIFY(!find<QAction>("actionEnglish")->font().bold());
    QVERIFY(find<QAction>("actionDutch")->isChecked());
    QVERIFY(!find<QAction>("actionEnglish")->isChecked());
    // The service's sentences come from the same catalogue.
    input->setText("1/0");
    QTest::mouseClick(find<QPushButton>("buttonOk"), Qt::LeftButton);
    QCOMPARE(find<QPushButton>("errorMessage")->text(), QString("Kan niet delen door 0!"));

    // A new text, so that the second switch is tested with something the first did not already
    // leave in the line.
    input->setText("2+2");
    trigger("actionEnglish");
    QCOMPARE(find<QMenu>("menuFile")->title(), QString("&File"));
    QCOMPARE(input->text(), QString("2+2"));
    // Not the source text, which is Calculations history, as the lookup in
    // chosenLanguageIsReadBackAtRestart shows; English has wording of its own here.
    QCOMPARE(history->windowTitle(), QString("Calculation history"));
    QCOMPARE(varsDialog->windowTitle(), QString("Variables & Functions"));
    QCOMPARE(about->windowTitle(), QString("About Tarnivox"));
    QVERIFY(find<QAction>("actionEnglish")->font().bold());
    QVERIFY(!find<QAction>("actionDutch")->font().bold());
    QVERIFY(find<QAction>("actionEnglish")->isChecked());
    QVERIFY(!find<QAction>("actionDutch")->isChecked());
}

namespace {

// The mnemonic letter of a menu or tab text ("Volge&nde" gives 'd'), or nothing.
QChar mnemonicOf(const QString &text) {
    // Looks at pairs of characters, so an ampersand at the very end gives nothing. The first
    // single ampersand decides: &Bestand gives b and E&spañol gives s. Lower case makes texts
    // comparable however the letter is written.
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('&')) {
            continue;
        }
        if (text[at + 1] != QLatin1Char('&')) {
            return text[at + 1].toLower();
        }
        // A doubled ampersand stands for a visible one, so both characters are passed over. In "A
        // && &B" the letter is b.
        ++at;
    }
    return QChar();
}

// Texts in one group that share a mnemonic letter, as "group: first / second".
void collectClashes(const QString &group, const QStringList &texts, QStringList *clashes) {
    // Holds the latest text for each letter. Three texts sharing a letter are reported as two
    // lines, the first with the second and the second with the third.
    QMap<QChar, QString> seen;
    for (const QString &text : texts) {
        const QChar letter = mnemonicOf(text);
        // Texts without a mnemonic are left out; otherwise any two of them would count as a clash.
        if (letter.isNull()) {
            continue;
        }
        if (seen.contains(letter)) {
            clashes->append(group + ": " + seen[letter] + " / " + text);
        }
        seen[letter] = text;
    }
}

} // namespace

// The Language menu lists every language by its own name, in the same words whatever the
// window's language.
void tst_DialogWiring::languageMenuNamesEveryLanguageInItself() {
    openWindow();
    const QStringList expected{"&English", "&Nederlands", "&Deutsch", "&Français", "E&spañol"};
    // Every language is chosen in turn and the whole menu is read each time, so an entry that was
    // translated along with the window would show up.
    for (std::size_t row = 0; row < languageCount; ++row) {
        trigger(languageRows[row].actionName);
        QStringList shown;
        for (QAction *entry : find<QMenu>("menuLanuage")->actions()) {
            shown << entry->text();
        }
        // Compares the names in menu order. The count is then compared with the language table, so
        // an extra entry in the menu or a language in the table without one fails the test.
        QCOMPARE(shown.mid(0, expected.size()), expected);
        QCOMPARE(shown.size(), qsizetype(languageCount));
        QVERIFY(find<QAction>(languageRows[row].actionName)->isChecked());
    }
}

// Gathers the texts that compete for the same letter: the titles in the menu bar, the entries of
// each menu and the tabs of each tab widget. A letter may be used again in another group, as every
// group is checked by itself.
void tst_DialogWiring::mnemonicsAreUniqueInEveryMenuInEveryLanguage() {
    openWindow();
    // The dialog is made only when asked for, so it has to be opened before its tabs can be read.
    QTest::mouseClick(find<QPushButton>("showVarsFuncs"), Qt::LeftButton);
    auto *varsDialog = window->findChild<varsFuncsDialog *>();
    QVERIFY(varsDialog);
    for (std::size_t row = 0; row < languageCount; ++row) {
        const char *language = languageRows[row].actionName;
        trigger(language);
        QStringList clashes;
        QStringList titles;
        for (QAction *entry : window->menuBar()->actions()) {
            titles << entry->text();
        }
        collectClashes("menu bar", titles, &clashes);
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            QStringList texts;
            for (QAction *entry : menu->actions()) {
                // Separators are actions as well, but nobody can choose them by a letter.
                if (!entry->isSeparator()) {
                    texts << entry->text();
                }
            }
            collectClashes(menu->title(), texts, &clashes);
        }
        for (QTabWidget *tabs : varsDialog->findChildren<QTabWidget *>()) {
            QStringList texts;
            for (int index = 0; index < tabs->count(); ++index) {
                texts << tabs->tabText(index);
            }
            collectClashes(varsDialog->windowTitle(), texts, &clashes);
        }
        // All clashes of one language are collected first, so a failure lists them together behind
        // the name of the language entry.
        QVERIFY2(clashes.isEmpty(), qPrintable(language + QString(":\n") + clashes.join('\n')));
    }
}

void tst_DialogWiring::switchingBackAndForthLoadsEachCatalogueOnce() {
    // A stand-in under the English name shows whether the English translator still holds
    // what it loaded first once the files are gone.
    placeCatalogue("lang_nl", "lang_en");
    openWindow();
    auto *menuFile = find<QMenu>("menuFile");
    trigger("actionEnglish");
    QCOMPARE(menuFile->title(), QString("&Bestand"));
    trigger("actionDutch");
    QCOMPARE(menuFile->title(), QString("&Bestand"));
    // Both catalogues have been used once by now. With the files gone, the rounds below can show
    // &Bestand only from what is held in memory; a translator that loaded its file again would
    // find nothing and the menu would fall back to &File.
    QVERIFY(QFile::remove("lang_en.qm"));
    QVERIFY(QFile::remove("lang_nl.qm"));
    for (int round = 0; round < 3; ++round) {
        trigger("actionEnglish");
        QCOMPARE(menuFile->title(), QString("&Bestand"));
        trigger("actionDutch");
        QCOMPARE(menuFile->title(), QString("&Bestand"));
    }
    // Choosing the active language again keeps it.
    trigger("actionDutch");
    QCOMPARE(menuFile->title(), QString("&Bestand"));
    window->close();
    // The line breaks on both sides make this match the whole line, so a longer word starting with
    // nl would not pass.
    QVERIFY(readFile("settings.ini").contains("\nlanguage=nl\n"));
}

void tst_DialogWiring::missingCatalogueLeavesEnglishAndStoresDutch() {
    // Removed before the window opens, so no earlier load can supply the Dutch texts.
    QVERIFY(QFile::remove("lang_nl.qm"));
    openWindow();
    trigger("actionDutch");
    QCOMPARE(find<QMenu>("menuFile")->title(), QString("&File"));
    // The texts stay English, yet the menu marks Dutch and the settings keep nl: the choice is
    // recorded even when its catalogue cannot be loaded.
    QVERIFY(find<QAction>("actionDutch")->font().bold());
    QVERIFY(!find<QAction>("actionEnglish")->font().bold());
    QVERIFY(find<QAction>("actionDutch")->isChecked());
    QVERIFY(!find<QAction>("actionEnglish")->isChecked());
    window->close();
    QVERIFY(readFile("settings.ini").contains("\nlanguage=nl\n"));

    // The next start tries Dutch again and finds the catalogue now.
    window.reset();
    placeCatalogue("lang_nl", "lang_nl");
    openWindow();
    // openWindow() does not wait for posted events as trigger() does, so the language change from
    // the start is delivered here.
    QCoreApplication::processEvents();
    QCOMPARE(find<QMenu>("menuFile")->title(), QString("&Bestand"));
}

// Only the exact words of the language table count. NL, xx and de_DE all start the window in
// English, while nl and de bring their own texts.
void tst_DialogWiring::storedLanguageIsRestoredAtStart_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("activeEntry");
    QTest::newRow("nl starts in Dutch") << QByteArray("nl") << "&Bestand"
                                        << "actionDutch";
    QTest::newRow("en starts in English") << QByteArray("en") << "&File"
                                          << "actionEnglish";
    QTest::newRow("de starts in German") << QByteArray("de") << "&Datei"
                                         << "actionGerman";
    QTest::newRow("NL in capitals is not Dutch") << QByteArray("NL") << "&File"
                                                 << "actionEnglish";
    QTest::newRow("unknown language is English") << QByteArray("xx") << "&File"
                                                 << "actionEnglish";
    QTest::newRow("locale name is not a language word") << QByteArray("de_DE") << "&File"
                                                        << "actionEnglish";
}

void tst_DialogWiring::storedLanguageIsRestoredAtStart() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, fileMenu);
    QFETCH(QString, activeEntry);
    // Replaces the settings from init() as a whole and has to happen before the window opens.
    writeFile("settings.ini", "[main]\nlanguage=" + stored + "\nautoCheckForUpdates=false\n\n");
    openWindow();
    QCoreApplication::processEvents();
    QCOMPARE(find<QMenu>("menuFile")->title(), fileMenu);
    // The active language is the one bold entry and the checked entry of an exclusive group.
    for (std::size_t row = 0; row < languageCount; ++row) {
        const char *entry = languageRows[row].actionName;
        // This compares the characters of the two names, not their addresses, because activeEntry
        // is a QString.
        QCOMPARE(find<QAction>(entry)->font().bold(), activeEntry == entry);
        QCOMPARE(find<QAction>(entry)->isChecked(), activeEntry == entry);
    }
    window->close();
    // No language was chosen in this window, so the stored word must come back unchanged, even one
    // the program does not know, such as xx.
    QVERIFY(readFile("settings.ini").contains("\nlanguage=" + stored + "\n"));
}

void tst_DialogWiring::chosenLanguageIsReadBackAtRestart_data() {
    QTest::addColumn<int>("row");
    // The rows come from the language table, so a language added there is tested without a new row
    // here.
    for (std::size_t row = 0; row < languageCount; ++row) {
        QTest::newRow(languageRows[row].actionName) << int(row);
    }
}

// Each entry of the Language menu, chosen in a window started in English, holds after a
// restart: the settings keep its word and the window starts in its texts.
void tst_DialogWiring::chosenLanguageIsReadBackAtRestart() {
    QFETCH(int, row);
    const language &chosen = languageRows[row];
    // This translator is never installed, so it cannot change what the window shows. It only reads
    // the expected texts straight from the catalogue.
    QTranslator texts;
    QVERIFY(texts.load(QLatin1String(chosen.catalogue), directory->path()));
    // The third argument is the remark that tells equal source texts apart; without the right one
    // the entry may not be found. A text that is not found comes back empty, which the check below
    // catches before it can serve as an expected value.
    const QString fileMenu = texts.translate("MainWindow", "&File", "menu");
    const QString historyTitle = texts.translate("calcHistoryDialog", "Calculations history");
    QVERIFY(!fileMenu.isEmpty() && !historyTitle.isEmpty());

    start(directory->path());
    trigger("actionEnglish");
    QCOMPARE(find<QMenu>("menuFile")->title(), QString("&File"));
    trigger(chosen.actionName);
    QCOMPARE(find<QMenu>("menuFile")->title(), fileMenu);
    restart();
    // Exactly one such line may stand in the file, so the new word has to replace the old one and
    // not be added beside it.
    QCOMPARE(readFile("settings.ini").count("\nlanguage=" + QByteArray(chosen.word) + "\n"), 1);
    QCoreApplication::processEvents();
    QVERIFY(find<QAction>(chosen.actionName)->isChecked());
    QVERIFY(find<QAction>(chosen.actionName)->font().bold());
    QCOMPARE(find<QMenu>("menuFile")->title(), fileMenu);
    // The history is opened for the first time after the restart, so its title shows that a dialog
    // made in a window started in this language has the right texts without any switch.
    trigger("actionShow_history");
    QCOMPARE(window->findChild<calcHistoryDialog *>()->windowTitle(), historyTitle);
}

QTEST_MAIN(tst_DialogWiring)
#include "dialogwiring_test.moc"
