#include "tests/support/qtsupport.h"
#include "tests/support/versionserver.h"
#include "tests/support/windowfixture.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <sys/stat.h>

namespace {

const QString fadeInStart = QStringLiteral("color:rgba(255,0,0,0%);font-weight:bold;width:100%;");

QString fadeStyle(int alpha) {
    return QStringLiteral("color:rgba(255,0,0,%1%);font-weight:bold;").arg(alpha);
}

// The style sheets of a fade from alpha `from` to `to` in steps of 10, `from` excluded.
QStringList fadeSteps(int from, int to) {
    QStringList steps;
    const int step = to > from ? 10 : -10;
    for (int alpha = from + step; step > 0 ? alpha <= to : alpha >= to; alpha += step) {
        steps << fadeStyle(alpha);
    }
    return steps;
}

using testsupport::readFile;
using testsupport::urlRecorder;
using testsupport::writeFile;

const QByteArray noAutoCheck = "[main]\nautoCheckForUpdates=false\n\n";

} // namespace

class tst_MainWindow : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultReplacesInputSelected_data();
    void resultReplacesInputSelected();
    void errorFadesInAndOut_data();
    void errorFadesInAndOut();
    void secondErrorRestartsFade();
    void upAndDownWalkTheRing_data();
    void upAndDownWalkTheRing();
    void editEndsBrowsing();
    void hundredAndFirstCalculationDropsOldest();
    void choiceChangesNextResultAndSurvivesRestart_data();
    void choiceChangesNextResultAndSurvivesRestart();
    void firstCloseWritesDefaults();
    void storedTextsReadBack_data();
    void storedTextsReadBack();
    void updateAnswers_data();
    void updateAnswers();
    void updateYesOpensDownloadPage();
    void updateYesWithoutBrowserShowsTheAddress();
    void errorSentenceDescribesTheInputLine();
    void storedGeometryFitsTheScreen_data();
    void storedGeometryFitsTheScreen();
    void distributionDefaultsFillWhatTheUserLacks();
    void updateErrorIgnoredWhileBoxOpen();
    void closeWritesStateAndSettings();
    void unreadableSettingsCopiedToBak_data();
    void unreadableSettingsCopiedToBak();
    void lastLineWithoutLineFeedIsKept();
    void stateFileErrorShowsCriticalBox();
    void settingsDeletedWhileRunningAreWrittenAnew();
    void recalculateShowsTheLastExpressionInTheNewType();
    void checkMarksAreExclusive_data();
    void checkMarksAreExclusive();
    void historyUseAndClear();
    void damagedHistoryEndsRestoring();
    void eitherFileInTheStartFolderKeepsBothThere_data();
    void eitherFileInTheStartFolderKeepsBothThere();
    void userFoldersAreReadWhenTheStartFolderHasNoFiles();
    void automaticCheckStartsOnceShown();
    void automaticCheckFailuresStaySilent_data();
    void automaticCheckFailuresStaySilent();
    void bigHistoryKeepsTheFirstHundred_data();
    void bigHistoryKeepsTheFirstHundred();
    void copiedResultHasNoGroupMarks();
    void historyKeepsEveryCharacter_data();
    void historyKeepsEveryCharacter();
    void settingsAreWrittenSoonAfterAChange();
    void settingsThatCannotBeSavedAreSaidOnceWithThePath();
    void settingsFifoNeverBlocks();
    void overlongHistoryEntriesAreLeftOut();

private:
    void waitForCheckToEnd();
    // The style sheets the error line takes on until it reaches last (or 3 s pass).
    QStringList recordStyles(const QString &last);
    QMessageBox *visibleMessageBox() const;

    QPushButton *errorLine() const { return child<QPushButton>("errorMessage"); }
    // The history's list as the user sees it: opened from the menu (the dialog makes its
    // widgets when it is first shown).
    QListWidget *historyList() const {
        action("actionShow_history")->trigger();
        return child<QListWidget>("listHistory");
    }
    // The files of a start in a folder without them: below the user's configuration and data
    // folders, which each test points into its temporary directory.
    QString userSettings() const { return directory->filePath("config/tarnivox/settings.ini"); }
    QString userState() const { return directory->filePath("data/tarnivox/calcsettings"); }
    // What the start-up folder holds besides the two user folders.
    QStringList startFolderFiles() const {
        QStringList names =
            QDir(directory->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeAll("config");
        names.removeAll("data");
        return names;
    }

    versionServer server;
};

void tst_MainWindow::initTestCase() {
    // The checker module as the build's run folder holds it.
    updates::lazyUpdateChecker::setModuleFile(
        updates::lazyUpdateChecker::moduleFileFor(QStringLiteral(TARNIVOX_RUN_DIR)));
    QVERIFY(server.isListening());
    server.installAsProxy();
}

void tst_MainWindow::init() {
    enterTemporaryFolder();
    // A start-up folder without settings.ini and calcsettings keeps them in the user's folders.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(directory->filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(directory->filePath("data")));
    // No distribution defaults of the machine's own.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(directory->filePath("system")));
    server.answer(200, "2.1.1.4");
    server.requests.clear();
}

void tst_MainWindow::cleanup() {
    window.reset();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget) != nullptr) {
            widget->deleteLater();
        }
    }
    leaveTemporaryFolder();
}

void tst_MainWindow::waitForCheckToEnd() {
    QTRY_VERIFY_WITH_TIMEOUT(action("actionCheck_for_updates")->isEnabled(), 10000);
}

QStringList tst_MainWindow::recordStyles(const QString &last) {
    QStringList styles;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000) {
        const QString style = errorLine()->styleSheet();
        if (styles.isEmpty() || styles.last() != style) {
            styles << style;
        }
        if (style == last) {
            break;
        }
        QTest::qWait(5);
    }
    return styles;
}

QMessageBox *tst_MainWindow::visibleMessageBox() const {
    QMessageBox *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box != nullptr && box->isVisible()) {
            found = box;
        }
    }
    return found;
}

void tst_MainWindow::resultReplacesInputSelected_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    QTest::newRow("sum") << "1+2"
                         << "3";
    QTest::newRow("fraction") << "10/4"
                              << "2.5";
    QTest::newRow("function call") << "2*sin(0)+1"
                                   << "1";
}

void tst_MainWindow::resultReplacesInputSelected() {
    QFETCH(QString, expression);
    QFETCH(QString, result);
    start();
    QTest::keyClicks(input(), expression);
    QTest::keyClick(input(), Qt::Key_Return);
    QTRY_COMPARE(input()->text(), result);
    QCOMPARE(input()->selectedText(), result);
    QCOMPARE(input()->cursorPosition(), 0);
    QVERIFY(action("actionRecalculate")->isEnabled());

    // The next keystroke replaces the result.
    QTest::keyClicks(input(), "7");
    QCOMPARE(input()->text(), QStringLiteral("7"));
}

void tst_MainWindow::errorFadesInAndOut_data() {
    QTest::addColumn<int>("stepsShown");
    QTest::addColumn<bool>("byClick");
    QTest::newRow("click on the fully shown error") << 10 << true;
    QTest::newRow("click during the fade-in") << 4 << true;
    QTest::newRow("new calculation during the fade-in") << 3 << false;
}

void tst_MainWindow::errorFadesInAndOut() {
    QFETCH(int, stepsShown);
    QFETCH(bool, byClick);
    start();
    calculate("1/0");
    QCOMPARE(errorLine()->text(), QStringLiteral("Can't divide by 0!"));
    QCOMPARE(input()->text(), QStringLiteral("1/0"));
    QVERIFY(errorLine()->isEnabled());
    QCOMPARE(errorLine()->styleSheet(), fadeInStart);

    const int alpha = stepsShown * 10;
    QCOMPARE(recordStyles(fadeStyle(alpha)), QStringList{fadeInStart} + fadeSteps(0, alpha));
    if (alpha == 100) {
        // Fully shown: the fade has ended and the line stays as it is.
        QTest::qWait(200);
        QCOMPARE(errorLine()->styleSheet(), fadeStyle(100));
    }

    if (byClick) {
        QTest::mouseClick(errorLine(), Qt::LeftButton);
    } else {
        calculate("1+1");
    }
    QVERIFY(!errorLine()->isEnabled());
    const QStringList fadeOut = recordStyles(fadeStyle(0));
    QCOMPARE(fadeOut, QStringList{fadeStyle(alpha)} + fadeSteps(alpha, 0));
    QCOMPARE(errorLine()->text(), QString());
    QVERIFY(!errorLine()->isEnabled());
}

void tst_MainWindow::secondErrorRestartsFade() {
    start();
    calculate("1/0");
    recordStyles(fadeStyle(50));
    QCOMPARE(errorLine()->styleSheet(), fadeStyle(50));

    calculate("(1+2");
    QCOMPARE(errorLine()->text(),
             QStringLiteral("You didn't close all brackets, 1 brackets still need to be closed!"));
    QCOMPARE(errorLine()->styleSheet(), fadeInStart);
    QVERIFY(errorLine()->isEnabled());
    QCOMPARE(recordStyles(fadeStyle(100)), QStringList{fadeInStart} + fadeSteps(0, 100));
}

void tst_MainWindow::upAndDownWalkTheRing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("walk");
    // Entries A = 1+1 (oldest) and B = 2+2, with x = 3*3 typed.
    QTest::newRow("up: B, A, x, B") << int(Qt::Key_Up) << QStringList{"2+2", "1+1", "3*3", "2+2"};
    QTest::newRow("down: A, B, x, A")
        << int(Qt::Key_Down) << QStringList{"1+1", "2+2", "3*3", "1+1"};
}

void tst_MainWindow::upAndDownWalkTheRing() {
    QFETCH(int, key);
    QFETCH(QStringList, walk);
    start();
    calculate("1+1");
    // One entry: nothing to step through yet.
    QVERIFY(!action("actionPrevious_calculation")->isEnabled());
    QVERIFY(!action("actionNext_calculation")->isEnabled());
    calculate("2+2");
    QVERIFY(action("actionPrevious_calculation")->isEnabled());
    QVERIFY(action("actionNext_calculation")->isEnabled());
    QTest::keyClicks(input(), "3*3");

    QStringList seen;
    for (int i = 0; i < walk.size(); ++i) {
        QTest::keyClick(input(), Qt::Key(key));
        seen << input()->text();
    }
    QCOMPARE(seen, walk);
    // Stepping made none of the history dialog's widgets; opened now, it shows the position.
    QVERIFY(window->findChild<QListWidget *>() == nullptr);
    QCOMPARE(historyList()->currentItem()->text(), walk.last());
}

void tst_MainWindow::editEndsBrowsing() {
    start();
    calculate("1+1");
    calculate("2+2");
    QTest::keyClicks(input(), "3*3");
    QTest::keyClick(input(), Qt::Key_Up);
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("1+1"));

    // Typing ends browsing: the next Up starts again at the newest entry and remembers the
    // edited text for the slot.
    QTest::keyClick(input(), Qt::Key_End);
    QTest::keyClicks(input(), "0");
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("2+2"));
    QTest::keyClick(input(), Qt::Key_Up);
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("1+10"));
}

void tst_MainWindow::hundredAndFirstCalculationDropsOldest() {
    start();
    for (int i = 0; i <= 100; ++i) {
        calculate(QString::number(i));
    }
    auto *list = historyList();
    QCOMPARE(list->count(), 100);
    QCOMPARE(list->item(0)->text(), QStringLiteral("1"));
    QCOMPARE(list->item(99)->text(), QStringLiteral("100"));

    window->close();
    const QByteArray stored = readFile(userSettings());
    QVERIFY(stored.contains("\nhistory_size=100\nhistory0=1\nhistory1=2\n"));
    QVERIFY(stored.contains("\nhistory99=100\n\n"));
    QVERIFY(!stored.contains("history100="));
}

void tst_MainWindow::choiceChangesNextResultAndSurvivesRestart_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("storedLine");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("hexadecimal") << "actionHexadecimal" << QByteArray("outputType=hex") << "255"
                                 << "255"
                                 << "0xff";
    QTest::newRow("binary") << "actionBinary" << QByteArray("outputType=bin") << "5"
                            << "5"
                            << "101";
    QTest::newRow("time") << "actionTime" << QByteArray("outputType=time") << "3661"
                          << "3661"
                          << "01:01:01";
    QTest::newRow("degrees") << "action_Degrees" << QByteArray("angleType=deg") << "sin(90)"
                             << "0.893996663600558"
                             << "1";
    QTest::newRow("digit grouping")
        << "actionGroup_digits" << QByteArray("digitGrouping=true") << "1234567"
        << "1234567" << QString::fromUtf8("1\u2009234\u2009567");
}

void tst_MainWindow::choiceChangesNextResultAndSurvivesRestart() {
    QFETCH(QString, entry);
    QFETCH(QByteArray, storedLine);
    QFETCH(QString, expression);
    QFETCH(QString, before);
    QFETCH(QString, after);
    start();
    calculate(expression);
    QCOMPARE(input()->text(), before);

    QAction *chosen = action(entry.toLatin1().constData());
    chosen->trigger();
    QVERIFY(chosen->isChecked());
    QCOMPARE(input()->text(), before);
    calculate(expression);
    QCOMPARE(input()->text(), after);

    window->close();
    QVERIFY(readFile(userSettings()).contains("\n" + storedLine + "\n"));
    restart();
    QVERIFY(action(entry.toLatin1().constData())->isChecked());
    calculate(expression);
    QCOMPARE(input()->text(), after);
}

void tst_MainWindow::firstCloseWritesDefaults() {
    start();
    // With automatic checks on by default, a check goes out a few seconds after start-up.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 10000);
    QVERIFY(server.requests.first().endsWith("/check_version.php?id=1&check_version=1"));
    waitForCheckToEnd();
    QVERIFY(visibleMessageBox() == nullptr);

    window->close();
    // The window's geometry comes last, in its own section.
    const QByteArray written = readFile(userSettings());
    const QByteArray choices("[main]\nlanguage=en\nautoCheckForUpdates=true\n\n"
                             "[history]\nhistory_size=0\n\n"
                             "[calculator]\noutputType=auto\nangleType=rad\n\n"
                             "[window]\ngeometry=");
    QVERIFY2(written.startsWith(choices), written.constData());
    QVERIFY(written.endsWith("\n\n"));
    QCOMPARE(written.count('\n'), choices.count('\n') + 2);
    QVERIFY(!QFile::exists(userSettings() + ".bak"));
    // Nothing is written into the start-up folder.
    QCOMPARE(startFolderFiles(), QStringList());
}

void tst_MainWindow::storedTextsReadBack_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QByteArray>("writtenLine");
    QTest::newRow("unknown output word stays")
        << QByteArray("[calculator]\noutputType=octal\n\n") << "action_Auto_detect" << true
        << QByteArray("outputType=octal");
    QTest::newRow("unknown output word checks no other entry")
        << QByteArray("[calculator]\noutputType=octal\n\n") << "actionOctal" << false
        << QByteArray("outputType=octal");
    QTest::newRow("angle in capitals means radians")
        << QByteArray("[calculator]\nangleType=DEG\n\n") << "action_Radians" << true
        << QByteArray("angleType=rad");
    QTest::newRow("unreadable auto-check becomes true")
        << QByteArray("[main]\nautoCheckForUpdates=yes\n\n") << "actionAutocheck_for_updates"
        << true << QByteArray("autoCheckForUpdates=true");
    QTest::newRow("auto-check 0 is false")
        << QByteArray("[main]\nautoCheckForUpdates=0\n\n") << "actionAutocheck_for_updates" << false
        << QByteArray("autoCheckForUpdates=0");
}

void tst_MainWindow::storedTextsReadBack() {
    QFETCH(QByteArray, file);
    QFETCH(QString, entry);
    QFETCH(bool, checked);
    QFETCH(QByteArray, writtenLine);
    writeFile("settings.ini", file);
    start();
    QCOMPARE(action(entry.toLatin1().constData())->isChecked(), checked);
    waitForCheckToEnd();
    window->close();
    QVERIFY2(readFile("settings.ini").contains("\n" + writtenLine + "\n"),
             readFile("settings.ini").constData());
}

void tst_MainWindow::updateAnswers_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    const QString newVersion = QStringLiteral(
        "A new version of Tarnivox is available.\nWould you like to go to the download page to "
        "download and install the new version?");
    const QString httpError = QStringLiteral(
        "Tarnivox couldn't retrieve the latest version number from the internet.\nMake sure you "
        "have an internet connection and your firewall isn't blocking Tarnivox.\nDo you want to "
        "check for a new version manually?\nYou can find your current version by clicking Help "
        "> About...");
    const QString unknownError = QStringLiteral(
        "An unknown error occurred while checking for updates.\nWould you like to check for a new "
        "version manually?\nYou can find your current version by clicking Help > About...");
    QTest::newRow("newer version") << 200 << QByteArray("2.1.1.5") << "New version available"
                                   << int(QMessageBox::Information) << newVersion;
    QTest::newRow("same version, no box")
        << 200 << QByteArray("2.1.1.4") << QString() << 0 << QString();
    QTest::newRow("HTTP error status") << 404 << QByteArray("not here") << "Update HTTP Error"
                                       << int(QMessageBox::Warning) << httpError;
    QTest::newRow("not a version text")
        << 200 << QByteArray("version seven") << "Update unknown error" << int(QMessageBox::Warning)
        << unknownError;
    QTest::newRow("answer too short") << 200 << QByteArray("2.1") << "Update unknown error"
                                      << int(QMessageBox::Warning) << unknownError;
}

void tst_MainWindow::updateAnswers() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QString, text);
    writeFile("settings.ini", noAutoCheck);
    start();
    QVERIFY(server.requests.isEmpty());
    server.answer(status, body);

    action("actionCheck_for_updates")->trigger();
    QVERIFY(!action("actionCheck_for_updates")->isEnabled());
    waitForCheckToEnd();
    QCOMPARE(server.requests.size(), 1);

    QPointer<QMessageBox> box = visibleMessageBox();
    if (title.isEmpty()) {
        QVERIFY(box.isNull());
        return;
    }
    QVERIFY(!box.isNull());
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), text);
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box->parentWidget(), window.get());
    QCOMPARE(box->windowType(), Qt::Dialog);
    // The box does not block: the calculator keeps working while it is open.
    QCOMPARE(box->windowModality(), Qt::NonModal);
    calculate("6*7");
    QCOMPARE(input()->text(), QStringLiteral("42"));

    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    QTRY_VERIFY(box.isNull());

    // With the box gone, the next answer shows again.
    action("actionCheck_for_updates")->trigger();
    waitForCheckToEnd();
    QTRY_VERIFY(visibleMessageBox() != nullptr);
}

void tst_MainWindow::updateYesOpensDownloadPage() {
    urlRecorder recorder;
    QDesktopServices::setUrlHandler("http", &recorder, "open");
    writeFile("settings.ini", noAutoCheck);
    start();
    server.answer(200, "3.0.0.0 0");
    action("actionCheck_for_updates")->trigger();
    waitForCheckToEnd();
    QMessageBox *box = visibleMessageBox();
    QVERIFY(box != nullptr);
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(recorder.urls.size(), 1);
    QVERIFY(recorder.urls.first().toString().endsWith("/software.php?id=1"));
}

void tst_MainWindow::updateYesWithoutBrowserShowsTheAddress() {
    // No handler for the address and no browser on this platform: openUrl fails.
    writeFile("settings.ini", noAutoCheck);
    start();
    server.answer(200, "3.0.0.0 0");
    action("actionCheck_for_updates")->trigger();
    waitForCheckToEnd();
    QMessageBox *box = visibleMessageBox();
    QVERIFY(box != nullptr);
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    QMessageBox *address = nullptr;
    QTRY_VERIFY((address = window->findChild<QMessageBox *>("downloadAddressBox")) != nullptr &&
                address->isVisible());
    QVERIFY2(address->text().contains("/software.php?id=1"), qPrintable(address->text()));
    QVERIFY(address->textInteractionFlags() & Qt::TextSelectableByMouse);
    // It asks nothing more: one button closes it.
    QCOMPARE(address->standardButtons(), QMessageBox::Ok);
}

void tst_MainWindow::errorSentenceDescribesTheInputLine() {
    start();
    const QString idle = input()->accessibleDescription();
    calculate("1/0");
    QCOMPARE(input()->accessibleDescription(), errorLine()->text());
    QVERIFY(!input()->accessibleDescription().isEmpty());
    // A new calculation closes the error, and the description goes with it.
    calculate("1+1");
    QCOMPARE(input()->accessibleDescription(), idle);
    // Clicking the sentence closes it too.
    calculate("1/0");
    QTest::mouseClick(errorLine(), Qt::LeftButton);
    QCOMPARE(input()->accessibleDescription(), idle);
}

namespace {

// A stored window as QWidget::saveGeometry writes it (version 3) for the client rectangle
// geometry, with a 25 pixel title bar above it.
QByteArray storedGeometry(const QRect &geometry) {
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    const QRect frame = geometry.adjusted(0, -25, 0, 0);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << geometry << qint32(0)
           << quint8(0) << quint8(0) << qint32(800) << geometry;
    return data;
}

} // namespace

void tst_MainWindow::storedGeometryFitsTheScreen_data() {
    QTest::addColumn<QRect>("stored");
    QTest::newRow("width 99999") << QRect(10, 100, 99999, 127);
    QTest::newRow("far to the right and below") << QRect(30000, 30000, 420, 127);
    QTest::newRow("far to the left and above") << QRect(-30000, -30000, 420, 127);
    QTest::newRow("half off the right edge") << QRect(700, 100, 420, 127);
}

void tst_MainWindow::storedGeometryFitsTheScreen() {
    QFETCH(QRect, stored);
    writeFile("settings.ini",
              noAutoCheck + "[window]\ngeometry=" + storedGeometry(stored).toBase64() + "\n");
    start();
    const QRect available = window->screen()->availableGeometry();
    const auto describe = [](const QRect &rect) {
        return QString("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
    };
    QVERIFY2(available.contains(window->geometry()),
             qPrintable(describe(window->geometry()) + " on " + describe(available)));
    QVERIFY(window->width() >= window->minimumWidth());
}

void tst_MainWindow::distributionDefaultsFillWhatTheUserLacks() {
    // The distribution turns the automatic check off and chooses hexadecimal; the user chose
    // decimal.
    QVERIFY(QDir(directory->path()).mkpath("system/tarnivox"));
    const QByteArray defaults = "[main]\nautoCheckForUpdates=false\nlanguage=en\n"
                                "[calculator]\noutputType=hex\n";
    writeFile("system/tarnivox/settings.ini", defaults);
    QVERIFY(QDir(directory->path()).mkpath("config/tarnivox"));
    writeFile("config/tarnivox/settings.ini", "[calculator]\noutputType=dec\n");
    const QFileInfo before(directory->filePath("system/tarnivox/settings.ini"));
    start();
    QVERIFY(!action("actionAutocheck_for_updates")->isChecked());
    QVERIFY(action("actionDecimal")->isChecked());
    restart();
    QVERIFY(!action("actionAutocheck_for_updates")->isChecked());
    window->close();
    // Never written; and the user's file holds only what the user set.
    QCOMPARE(readFile("system/tarnivox/settings.ini"), defaults);
    QCOMPARE(QFileInfo(directory->filePath("system/tarnivox/settings.ini")).lastModified(),
             before.lastModified());
    QByteArray written = readFile(userSettings());
    QVERIFY2(!written.contains("autoCheckForUpdates"), written.constData());
    QVERIFY2(written.contains("\noutputType=dec\n"), written.constData());

    // A choice of the user's own is kept, even where it matches no default.
    start();
    action("actionAutocheck_for_updates")->trigger();
    window->close();
    written = readFile(userSettings());
    QVERIFY2(written.contains("\nautoCheckForUpdates=true\n"), written.constData());
    start();
    QVERIFY(action("actionAutocheck_for_updates")->isChecked());
    window->close();

    // A relative folder in the list is ignored, as the XDG rules say.
    QVERIFY(QDir(directory->path()).mkpath("relative/tarnivox"));
    writeFile("relative/tarnivox/settings.ini", "[calculator]\nangleType=deg\n");
    qputenv("XDG_CONFIG_DIRS", "relative:" + QFile::encodeName(directory->filePath("system")));
    start();
    QVERIFY(action("action_Radians")->isChecked());
}

void tst_MainWindow::updateErrorIgnoredWhileBoxOpen() {
    writeFile("settings.ini", noAutoCheck);
    start();
    server.answer(200, "2.1.1.5");
    action("actionCheck_for_updates")->trigger();
    waitForCheckToEnd();
    QMessageBox *first = visibleMessageBox();
    QVERIFY(first != nullptr);

    server.answer(404, "gone");
    action("actionCheck_for_updates")->trigger();
    QTRY_COMPARE(server.requests.size(), 2);
    QTest::qWait(300);
    // The open box stays the only one, and the entry stays disabled.
    QCOMPARE(visibleMessageBox(), first);
    int boxes = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        boxes += qobject_cast<QMessageBox *>(widget) != nullptr && widget->isVisible();
    }
    QCOMPARE(boxes, 1);
    QVERIFY(!action("actionCheck_for_updates")->isEnabled());
}

void tst_MainWindow::closeWritesStateAndSettings() {
    start();
    calculate("a=5");
    QVERIFY(!QFile::exists(userState()));
    QVERIFY(!QFile::exists(userSettings()));
    window->close();
    QVERIFY(readFile(userState()).contains(QByteArray("a\0", 2)));
    QVERIFY(readFile(userSettings()).contains("\n[history]\nhistory_size=1\nhistory0=a\\=5\n\n"));
    QCOMPARE(startFolderFiles(), QStringList());

    // The stored history comes back, and Up and Down step through it at once.
    restart();
    QVERIFY(action("actionPrevious_calculation")->isEnabled());
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("a=5"));
    QCOMPARE(historyList()->count(), 1);
}

void tst_MainWindow::unreadableSettingsCopiedToBak_data() {
    QTest::addColumn<QByteArray>("file");
    // Besides the empty history, what the rewritten file keeps of what was read.
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("header without closing bracket")
        << QByteArray("[main\nlanguage=nl\n") << QByteArray();
    QTest::newRow("value before any header") << QByteArray("language=nl\n[main]\n") << QByteArray();
    QTest::newRow("last line cut after a backslash")
        << QByteArray("[main]\nlanguage=nl\\") << QByteArray();
    QTest::newRow("bad line in the history")
        << QByteArray("[main]\nlanguage=nl\n[history]\nhistory_size=2\nhistory0=1\n"
                      "two words=2\n")
        << QByteArray("language=nl\n");
    QTest::newRow("bad line among the results rows")
        << QByteArray("[results]\nresults_size=2\nexpression0=1+1\nresult0=2\n"
                      "expression1=3\\\n[main]\nlanguage=nl\n")
        << QByteArray("[results]\nresults_size=2\nexpression0=1+1\nresult0=2\n\n");
}

void tst_MainWindow::unreadableSettingsCopiedToBak() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, kept);
    writeFile("settings.ini", file);
    start();
    QTRY_VERIFY(errorLine()->text().contains(directory->filePath("settings.ini")));
    window->close();
    QCOMPARE(readFile("settings.ini.bak"), file);
    const QByteArray rewritten = readFile("settings.ini");
    QVERIFY(rewritten.contains("[history]\nhistory_size=0\n"));
    QVERIFY2(rewritten.contains(kept), rewritten);

    // The rewritten file reads again, so the copy is made once and kept.
    restart();
    window->close();
    QCOMPARE(readFile("settings.ini.bak"), file);
}

// A hand-edited file often lacks the final line break: its last line counts like any other,
// so no setting and no history entry is lost and nothing is copied aside.
void tst_MainWindow::lastLineWithoutLineFeedIsKept() {
    writeFile("settings.ini", "[history]\nhistory_size=1\nhistory0=6*7\n[calculator]\n"
                              "outputType=hex");
    start();
    QVERIFY(action("actionHexadecimal")->isChecked());
    window->close();
    QVERIFY(!QFile::exists("settings.ini.bak"));
    const QByteArray rewritten = readFile("settings.ini");
    QVERIFY2(rewritten.contains("[history]\nhistory_size=1\nhistory0=6*7\n"), rewritten);
    QVERIFY2(rewritten.contains("\noutputType=hex\n"), rewritten);
}

void tst_MainWindow::stateFileErrorShowsCriticalBox() {
    writeFile("calcsettings", QByteArray("\x07"
                                         "a\0"
                                         "1\0",
                                         5));
    QString title;
    QString text;
    int icon = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(10);
    start();
    closer.stop();
    QCOMPARE(title, QStringLiteral("Error"));
    // The sentence names the damaged file and the copy it is kept as.
    const QString file = QFileInfo("calcsettings").absoluteFilePath();
    QCOMPARE(text,
             QStringLiteral("An unexpected occurred error while loading the settings! The file "
                            "%1 is copied to %1.bak before anything is saved in its place.")
                 .arg(file));
    QCOMPARE(icon, int(QMessageBox::Critical));
}

// A settings file that could not be read is kept aside at close; when it is gone by then,
// there is nothing to keep and the session's settings are written all the same.
void tst_MainWindow::settingsDeletedWhileRunningAreWrittenAnew() {
    writeFile("settings.ini", "[main\n");
    start();
    calculate("6*7");
    QVERIFY(QFile::remove("settings.ini"));
    window->close();
    QVERIFY2(readFile("settings.ini").contains("[history]\nhistory_size=1\nhistory0=6*7\n"),
             readFile("settings.ini").constData());
    QVERIFY(!QFile::exists("settings.ini.bak"));
}

void tst_MainWindow::recalculateShowsTheLastExpressionInTheNewType() {
    start();
    QVERIFY(!action("actionRecalculate")->isEnabled());
    calculate("x=200+55");
    QCOMPARE(input()->text(), QStringLiteral("255"));
    action("actionHexadecimal")->trigger();
    QCOMPARE(input()->text(), QStringLiteral("255"));
    action("actionRecalculate")->trigger();
    QTRY_COMPARE(input()->text(), QStringLiteral("0xff"));
    QCOMPARE(input()->selectedText(), QStringLiteral("0xff"));
    // Recalculating is no new entry in the history.
    QCOMPARE(historyList()->count(), 1);
}

// Steps are entries triggered in order; afterwards exactly the expected entries of the two
// groups are checked.
void tst_MainWindow::checkMarksAreExclusive_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("defaults") << QStringList{}
                              << QStringList{"action_Auto_detect", "action_Radians"};
    QTest::newRow("another output type unchecks the first")
        << QStringList{"actionHexadecimal", "actionBinary"}
        << QStringList{"actionBinary", "action_Radians"};
    QTest::newRow("choosing the checked entry keeps it checked")
        << QStringList{"actionOctal", "actionOctal"}
        << QStringList{"actionOctal", "action_Radians"};
    QTest::newRow("degrees unchecks radians")
        << QStringList{"action_Degrees"} << QStringList{"action_Auto_detect", "action_Degrees"};
    QTest::newRow("radians again")
        << QStringList{"action_Degrees", "action_Radians", "action_Radians"}
        << QStringList{"action_Auto_detect", "action_Radians"};
    QTest::newRow("every type in turn")
        << QStringList{"actionTime", "actionScientific", "actionDecimal", "action_Auto_detect"}
        << QStringList{"action_Auto_detect", "action_Radians"};
}

void tst_MainWindow::checkMarksAreExclusive() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, checked);
    start();
    for (const QString &step : steps) {
        action(step.toLatin1().constData())->trigger();
    }
    const char *const entries[] = {"action_Auto_detect", "actionTime",     "actionScientific",
                                   "actionBinary",       "actionOctal",    "actionDecimal",
                                   "actionHexadecimal",  "action_Radians", "action_Degrees"};
    for (const char *entry : entries) {
        QVERIFY2(action(entry)->isChecked() == checked.contains(QLatin1String(entry)), entry);
    }
}

void tst_MainWindow::historyUseAndClear() {
    start();
    calculate("1+1");
    calculate("2+2");
    auto *list = historyList();
    QTRY_VERIFY(list->isVisible());

    // Use puts the chosen entry into the input line without calculating it.
    list->setCurrentRow(0);
    QTest::mouseClick(child<QPushButton>("buttonUse"), Qt::LeftButton);
    QCOMPARE(input()->text(), QStringLiteral("1+1"));
    QCOMPARE(list->count(), 2);

    // Clear history asks first; Yes empties it and ends stepping through it.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Yes)->click();
        }
    });
    answer.start(10);
    QTest::mouseClick(child<QPushButton>("buttonClearHistory"), Qt::LeftButton);
    answer.stop();
    QCOMPARE(list->count(), 0);
    QVERIFY(!action("actionPrevious_calculation")->isEnabled());
    QVERIFY(!action("actionNext_calculation")->isEnabled());
    window->close();
    QVERIFY(readFile(userSettings()).contains("\n[history]\nhistory_size=0\n\n"));
}

// A stored history that names more entries than it holds ends restoring there: the output
// type and angle unit stored after it are not applied, and stepping stays off.
// settings.ini is written a few seconds after a change, without waiting for the close: a
// crash or kill -9 later loses nothing of it.
void tst_MainWindow::settingsAreWrittenSoonAfterAChange() {
    start();
    calculate("6*7");
    action("actionHexadecimal")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(readFile(userSettings()).contains("history0=6*7\n"), 8000);
    QVERIFY(readFile(userSettings()).contains("outputType=hex\n"));
    QVERIFY(window->isVisible());
}

// A settings folder that is a file: the failure is said once in the error line, naming the
// file, and the window goes on.
void tst_MainWindow::settingsThatCannotBeSavedAreSaidOnceWithThePath() {
    QVERIFY(QDir().mkpath(directory->filePath("config")));
    writeFile(directory->filePath("config/tarnivox"), "a file in the way");
    start();
    calculate("1+1");
    const QString sentence =
        QStringLiteral("The settings and history could not be saved in %1.").arg(userSettings());
    QTRY_COMPARE_WITH_TIMEOUT(errorLine()->text(), sentence, 8000);
    calculate("2+2");
    QTest::qWait(4500);
    QVERIFY(errorLine()->text() != sentence);
    QCOMPARE(input()->text(), QStringLiteral("4"));
}

// settings.ini as a FIFO (nobody writing): neither the start nor the close waits on it, the
// start says the file could not be read, and the FIFO stays.
void tst_MainWindow::settingsFifoNeverBlocks() {
    QCOMPARE(::mkfifo("settings.ini", 0600), 0);
    QElapsedTimer clock;
    clock.start();
    start();
    QTRY_VERIFY(errorLine()->text().contains(directory->filePath("settings.ini")));
    calculate("6*7");
    window->close();
    QVERIFY2(clock.elapsed() < 10000, "the window waited on the FIFO");
    struct stat status = {};
    QCOMPARE(::lstat("settings.ini", &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

// An entry longer than the input line takes is left out when loading, with one sentence.
void tst_MainWindow::overlongHistoryEntriesAreLeftOut() {
    writeFile("settings.ini", "[main]\nautoCheckForUpdates=false\n[history]\nhistory_size=3\n"
                              "history0=" +
                                  QByteArray(40000, '1') +
                                  "\nhistory1=6*7\nhistory2=" + QByteArray(32767, '2') + "\n");
    start();
    QCOMPARE(errorLine()->text(),
             QStringLiteral("History entries longer than 32,767 characters were left out."));
    QCOMPARE(historyList()->count(), 2);
}

void tst_MainWindow::damagedHistoryEndsRestoring() {
    writeFile("settings.ini", "[main]\nautoCheckForUpdates=false\n\n"
                              "[history]\nhistory_size=3\nhistory0=1+1\n\n"
                              "[calculator]\noutputType=hex\nangleType=deg\n\n");
    start();
    QVERIFY(!action("actionPrevious_calculation")->isEnabled());
    QVERIFY(!action("actionHexadecimal")->isChecked());
    QVERIFY(!action("action_Degrees")->isChecked());
    calculate("255");
    QCOMPARE(input()->text(), QStringLiteral("255"));
}

// A start-up folder that holds either file is a portable installation: both files are read and
// written there, and the user's folders are left alone.
void tst_MainWindow::eitherFileInTheStartFolderKeepsBothThere_data() {
    QTest::addColumn<QString>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("settings.ini") << "settings.ini" << noAutoCheck;
    QTest::newRow("calcsettings") << "calcsettings" << QByteArray("\x01vb\0002\0", 6);
}

void tst_MainWindow::eitherFileInTheStartFolderKeepsBothThere() {
    QFETCH(QString, present);
    QFETCH(QByteArray, content);
    writeFile(present, content);
    // A file in the user's folders does not count while the start folder has its own.
    QVERIFY(QDir().mkpath(directory->filePath("config/tarnivox")));
    writeFile(userSettings(), "[calculator]\noutputType=hex\n\n");
    start();
    QVERIFY(!action("actionHexadecimal")->isChecked());
    calculate("a=5");
    waitForCheckToEnd();
    window->close();
    QVERIFY(readFile("calcsettings").contains(QByteArray("va\0", 3)));
    QVERIFY(readFile("settings.ini").contains("\nhistory0=a\\=5\n"));
    QCOMPARE(readFile(userSettings()), QByteArray("[calculator]\noutputType=hex\n\n"));
    QVERIFY(!QFile::exists(directory->filePath("data")));
}

void tst_MainWindow::userFoldersAreReadWhenTheStartFolderHasNoFiles() {
    QVERIFY(QDir().mkpath(directory->filePath("config/tarnivox")));
    QVERIFY(QDir().mkpath(directory->filePath("data/tarnivox")));
    writeFile(userSettings(), noAutoCheck + "[calculator]\noutputType=hex\n\n");
    writeFile(userState(), QByteArray("\x01vb\0002\0", 6));
    start();
    QVERIFY(action("actionHexadecimal")->isChecked());
    calculate("b*8");
    QCOMPARE(input()->text(), QStringLiteral("0x10"));
    window->close();
    QVERIFY(readFile(userSettings()).contains("\nhistory0=b*8\n"));
    QCOMPARE(startFolderFiles(), QStringList());
}

// The check at start-up waits for the window to be shown, and then a while longer: nothing
// of it (not even its module) is loaded while the program starts.
void tst_MainWindow::automaticCheckStartsOnceShown() {
    window = std::make_unique<MainWindow>();
    QTest::qWait(300);
    QVERIFY(server.requests.isEmpty());
    QVERIFY(action("actionCheck_for_updates")->isEnabled());
    window->show();
    QTest::qWait(1000);
    QVERIFY(server.requests.isEmpty());
    QVERIFY(action("actionCheck_for_updates")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 10000);
    waitForCheckToEnd();
    // Showing the window again starts no second check.
    window->hide();
    window->show();
    QTest::qWait(300);
    QCOMPARE(server.requests.size(), 1);
}

// The check at start-up reports a newer version, never a failure; the same failure asked for
// from the Help menu is reported.
void tst_MainWindow::automaticCheckFailuresStaySilent_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("automaticBox");
    QTest::addColumn<QString>("askedBox");
    QTest::newRow("newer version") << 200 << QByteArray("2.1.1.5") << "New version available"
                                   << "New version available";
    QTest::newRow("HTTP error") << 500 << QByteArray("down") << QString() << "Update HTTP Error";
    QTest::newRow("not a version")
        << 200 << QByteArray("<html>") << QString() << "Update unknown error";
}

void tst_MainWindow::automaticCheckFailuresStaySilent() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, automaticBox);
    QFETCH(QString, askedBox);
    server.answer(status, body);
    start();
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 10000);
    waitForCheckToEnd();
    QTest::qWait(100);
    QMessageBox *box = visibleMessageBox();
    QCOMPARE(box != nullptr ? box->windowTitle() : QString(), automaticBox);
    if (box != nullptr) {
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    }
    QTRY_VERIFY(visibleMessageBox() == nullptr);

    action("actionCheck_for_updates")->trigger();
    waitForCheckToEnd();
    QTRY_VERIFY(visibleMessageBox() != nullptr);
    QCOMPARE(visibleMessageBox()->windowTitle(), askedBox);
}

// A settings file with a very long history opens with the first hundred entries (the oldest,
// as ever) and writes back only those.
void tst_MainWindow::bigHistoryKeepsTheFirstHundred_data() {
    QTest::addColumn<QByteArray>("size");
    QTest::newRow("size matching the entries") << QByteArray("200000");
    QTest::newRow("size far beyond them") << QByteArray("2000000000");
}

void tst_MainWindow::bigHistoryKeepsTheFirstHundred() {
    QFETCH(QByteArray, size);
    QByteArray file = noAutoCheck + "[history]\nhistory_size=" + size + "\n";
    const int entries = 200000;
    file.reserve(file.size() + entries * 24);
    for (int i = 0; i < entries; ++i) {
        file += "history" + QByteArray::number(i) + '=' + QByteArray::number(i) + "+1\n";
    }
    file += "\n[calculator]\noutputType=hex\n\n";
    writeFile("settings.ini", file);
    start();
    auto *list = historyList();
    QCOMPARE(list->count(), 100);
    QCOMPARE(list->item(0)->text(), QStringLiteral("0+1"));
    QCOMPARE(list->item(99)->text(), QStringLiteral("99+1"));
    // Restoring went on past the history.
    QVERIFY(action("actionHexadecimal")->isChecked());
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), QStringLiteral("99+1"));
    window->close();
    const QByteArray stored = readFile("settings.ini");
    QVERIFY(stored.contains("\n[history]\nhistory_size=100\nhistory0=0+1\n"));
    QVERIFY(stored.contains("\nhistory99=99+1\n\n"));
    QVERIFY(!stored.contains("history100="));
}

QTEST_MAIN(tst_MainWindow)
// A grouped result in the line copies, by key or by the line's menu, as the plain number; the
// line keeps its grouping marks, and a cut empties it.
void tst_MainWindow::copiedResultHasNoGroupMarks() {
    writeFile("settings.ini", noAutoCheck + "[calculator]\ndigitGrouping=true\n");
    start();
    calculate("2^40");
    const QString grouped = QString::fromUtf8("1\u2009099\u2009511\u2009627\u2009776");
    QCOMPARE(input()->text(), grouped);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    input()->selectAll();
    QTest::keySequence(input(), QKeySequence::Copy);
    QCOMPARE(clipboard->text(), QString("1099511627776"));
    QCOMPARE(input()->text(), grouped);

    clipboard->clear();
    input()->selectAll();
    QTimer::singleShot(0, this, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        for (QAction *entry : menu->actions()) {
            if (entry->text().contains(
                    QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText))) {
                entry->trigger();
            }
        }
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              input()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(input(), &request);
    QTRY_COMPARE(clipboard->text(), QString("1099511627776"));

    input()->selectAll();
    QTest::keySequence(input(), QKeySequence::Cut);
    QCOMPARE(clipboard->text(), QString("1099511627776"));
    QCOMPARE(input()->text(), QString());
    // Pasted back it calculates to the same number.
    input()->setText(grouped);
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), grouped);
}

// The history is kept in UTF-8, every character as typed; a settings.ini of an earlier
// version, in Latin-1, loads as it was and is written back in UTF-8.
void tst_MainWindow::historyKeepsEveryCharacter_data() {
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("UTF-8") << QByteArray("6\xc3\x97 7 \xe2\x82\xac") << QString::fromUtf8("6× 7 €")
                           << QByteArray("6\xc3\x97 7 \xe2\x82\xac");
    QTest::newRow("Latin-1 of an earlier version")
        << QByteArray("2\xe9+x") << QString::fromUtf8("2é+x") << QByteArray("2\xc3\xa9+x");
}

void tst_MainWindow::historyKeepsEveryCharacter() {
    QFETCH(QByteArray, history);
    QFETCH(QString, expression);
    QFETCH(QByteArray, stored);
    writeFile("settings.ini",
              noAutoCheck + "[history]\nhistory_size=1\nhistory0=" + history + "\n");
    start();
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), expression);
    calculate(QString::fromUtf8("1\u00d72"));
    QCOMPARE(input()->text(), QString("2"));
    window->close();
    const QByteArray written = readFile("settings.ini");
    QVERIFY2(written.contains("history0=" + stored + "\n"), written.constData());
    QVERIFY2(written.contains("history1=1\xc3\x97"
                              "2\n"),
             written.constData());
}

#include "mainwindow_test.moc"
