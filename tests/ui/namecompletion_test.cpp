// Name completion in the real window, offscreen, driven by real key events: typing a name offers
// the built-ins, constants, the user's functions and variables that begin with it, best match
// first; Tab or a click inserts the chosen one (a function with its opening bracket), Up and
// Down move in the offer instead of the history, Escape closes it before it empties the line,
// Return calculates with the offer open, and Tab moves the focus while no offer is open.
#include "engine/calculator.h"
#include "tests/support/qtsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

using testsupport::writeFile;

const QByteArray noAutoCheck = "[main]\nautoCheckForUpdates=false\n\n";

// A state file with the function twice(x) = 2x, as the program writes it.
const QByteArray twiceFunction("\x01"
                               "ftwice\0ARG0*2\0",
                               15);

} // namespace

class tst_NameCompletion : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabInsertsTheChosenName_data();
    void tabInsertsTheChosenName();
    void bestMatchFirst();
    void rowsSayWhatTheNamesAre();
    void upAndDownMoveInTheOffer();
    void escapeClosesTheOfferFirst();
    void returnCalculatesWithTheOfferOpen();
    void tabMovesTheFocusWithoutOffer();
    void clickInsertsTheName();
    void numbersOfferNothing_data();
    void numbersOfferNothing();
    void descriptionsFollowTheLanguage();
    void everyBuiltinIsDescribed();
    void newNamesAndValuesAreOffered();
    void theOfferListIsMadeWithTheFirstOffer_data();
    void theOfferListIsMadeWithTheFirstOffer();

private:
    void start() { windowFixture::start(QStringLiteral(TARNIVOX_RUN_DIR)); }
    // Empties the line and types text into it, key by key.
    void type(const QString &text);
    QListView *offer() const { return child<QListView>("nameOffer"); }
    // The list is made with the first offer.
    bool open() const {
        const auto *list = window->findChild<QListView *>(QStringLiteral("nameOffer"));
        return list != nullptr && list->isVisible();
    }
    // The offered names as their rows show them (a function with its arguments).
    QStringList rows() const;
    QString accessibleRow(int row) const;
};

void tst_NameCompletion::init() {
    enterTemporaryFolder();
    writeFile(directory->filePath("settings.ini"), noAutoCheck);
    writeFile(directory->filePath("calcsettings"), twiceFunction);
    start();
    calculate("total=12");
    calculate("tally=3");
    calculate("Sig=1");
    // The keyboard goes back to the line, as after Return.
    input()->setFocus();
}

void tst_NameCompletion::cleanup() {
    leaveTemporaryFolder();
}

void tst_NameCompletion::type(const QString &text) {
    QTest::keyClick(input(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input(), Qt::Key_Backspace);
    QTest::keyClicks(input(), text);
}

QStringList tst_NameCompletion::rows() const {
    QStringList shown;
    if (open()) {
        for (int row = 0; row < offer()->model()->rowCount(); ++row) {
            shown.append(offer()->model()->index(row, 0).data().toString());
        }
    }
    return shown;
}

QString tst_NameCompletion::accessibleRow(int row) const {
    return offer()->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
}

void tst_NameCompletion::tabInsertsTheChosenName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caret");
    QTest::newRow("built-in gets its bracket") << "sq"
                                               << "sqrt(" << 5;
    QTest::newRow("variable") << "tot"
                              << "total" << 5;
    QTest::newRow("own function gets its bracket") << "twi"
                                                   << "twice(" << 6;
    QTest::newRow("constant") << "ph"
                              << "phi" << 3;
    QTest::newRow("word inside an expression") << "2*sq"
                                               << "2*sqrt(" << 7;
    QTest::newRow("capitals match small letters") << "SQ"
                                                  << "sqrt(" << 5;
}

void tst_NameCompletion::tabInsertsTheChosenName() {
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(int, caret);
    type(typed);
    QVERIFY(open());
    QTest::keyClick(input(), Qt::Key_Tab);
    QCOMPARE(input()->text(), line);
    QCOMPARE(input()->cursorPosition(), caret);
    QVERIFY(!open());
    QCOMPARE(QApplication::focusWidget(), input());
}

// The same capitals first, then shorter names, then alphabetical.
void tst_NameCompletion::bestMatchFirst() {
    type("si");
    QCOMPARE(rows(), QStringList({"sin(x)", "sign(x)", "sinh(x)", "Sig"}));
    type("t");
    QCOMPARE(rows().mid(0, 3), QStringList({"tan(x)", "tanh(x)", "tally"}));
    QVERIFY(rows().contains("twice()"));
    // A word before the caret is what counts, not the rest of the line.
    type("tally+Si");
    QCOMPARE(rows(), QStringList({"Sig", "sin(x)", "sign(x)", "sinh(x)"}));
}

// Screen readers read each row as its name, arguments and description, or value or body.
void tst_NameCompletion::rowsSayWhatTheNamesAre() {
    type("sqr");
    QCOMPARE(accessibleRow(0), QString("sqrt(x), square root; of a negative number it is nan"));
    type("tot");
    QCOMPARE(accessibleRow(0), QString("total = 12"));
    type("twi");
    QCOMPARE(accessibleRow(0), QString("twice() = ARG0*2"));
    type("pi");
    QVERIFY2(accessibleRow(0).startsWith("pi = 3.14159265358979"), qPrintable(accessibleRow(0)));
    // Values are shown as results are, in the output type in force.
    action("actionHexadecimal")->trigger();
    type("tot");
    QCOMPARE(accessibleRow(0), QString("total = 0xc"));
}

// Up and Down move in the open offer, not through the history; without an offer they step
// through the history as before.
void tst_NameCompletion::upAndDownMoveInTheOffer() {
    type("si");
    QCOMPARE(offer()->currentIndex().row(), 0);
    QTest::keyClick(input(), Qt::Key_Down);
    QTest::keyClick(input(), Qt::Key_Down);
    QCOMPARE(offer()->currentIndex().row(), 2);
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(offer()->currentIndex().row(), 1);
    QCOMPARE(input()->text(), QString("si"));
    QTest::keyClick(input(), Qt::Key_Tab);
    QCOMPARE(input()->text(), QString("sign("));

    type("1+1");
    QVERIFY(!open());
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(input()->text(), QString("Sig=1"));
}

void tst_NameCompletion::escapeClosesTheOfferFirst() {
    type("2+ta");
    QVERIFY(open());
    QTest::keyClick(input(), Qt::Key_Escape);
    QVERIFY(!open());
    QCOMPARE(input()->text(), QString("2+ta"));
    QTest::keyClick(input(), Qt::Key_Escape);
    QCOMPARE(input()->text(), QString());
    // The live result goes on beneath the line, with or without an offer.
    QTest::keyClicks(input(), "(1+2)*(3+4)");
    QCOMPARE(child<QLabel>("liveResult")->text(), QString("21"));
    QVERIFY(child<QLabel>("liveResult")->isVisible());
}

// Return calculates the line as it stands; the offer closes and takes nothing.
void tst_NameCompletion::returnCalculatesWithTheOfferOpen() {
    type("total+tally");
    QVERIFY(open());
    QCOMPARE(rows().first(), QString("tally"));
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QString("15"));
    QVERIFY(!open());
    QTest::keyClick(input(), Qt::Key_Enter, Qt::KeypadModifier);
    type("sq");
    QVERIFY(open());
    QTest::keyClick(input(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!open());
    QCOMPARE(input()->text(), QString("sq"));
    QVERIFY(!child<QPushButton>("errorMessage")->text().isEmpty());
}

void tst_NameCompletion::tabMovesTheFocusWithoutOffer() {
    type("1+2");
    QVERIFY(!open());
    QTest::keyClick(input(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != input());
    QCOMPARE(input()->text(), QString("1+2"));

    // An offer closed by Escape gives Tab back to the focus.
    input()->setFocus();
    type("sq");
    QTest::keyClick(input(), Qt::Key_Escape);
    QTest::keyClick(input(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != input());
    QCOMPARE(input()->text(), QString("sq"));
}

void tst_NameCompletion::clickInsertsTheName() {
    type("(tw");
    QVERIFY(open());
    const QRect row = offer()->visualRect(offer()->model()->index(0, 0));
    QTest::mouseClick(offer()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QCOMPARE(input()->text(), QString("(twice("));
    QVERIFY(!open());
}

void tst_NameCompletion::numbersOfferNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("exponent") << "1e";
    QTest::newRow("hexadecimal") << "0xfa";
    QTest::newRow("no name begins so") << "qq";
    QTest::newRow("after a bracket") << "sin(";
}

void tst_NameCompletion::numbersOfferNothing() {
    QFETCH(QString, typed);
    type(typed);
    QVERIFY(!open());
}

void tst_NameCompletion::descriptionsFollowTheLanguage() {
    action("actionDutch")->trigger();
    QTest::qWait(0);
    type("sqr");
    QCOMPARE(accessibleRow(0),
             QString("sqrt(x), vierkantswortel; van een negatief getal is het nan"));
    action("actionEnglish")->trigger();
    // The window hears of the new language through the event loop.
    QTest::qWait(0);
    type("sqr");
    QCOMPARE(accessibleRow(0), QString("sqrt(x), square root; of a negative number it is nan"));
}

// Each built-in the engine knows (by its small-letter name) is offered with a description.
void tst_NameCompletion::everyBuiltinIsDescribed() {
    int checked = 0;
    for (const auto &entry : calc::calculator::getFunctions()) {
        const QString name = QString::fromStdString(entry.first);
        if (name != name.toLower() || name == "twice") {
            continue;
        }
        type(name);
        QVERIFY2(open(), qPrintable(name));
        int row = 0;
        while (row < offer()->model()->rowCount() && !rows().at(row).startsWith(name + "(")) {
            ++row;
        }
        QVERIFY2(row < offer()->model()->rowCount(), qPrintable(name));
        const QString spoken = accessibleRow(row);
        QVERIFY2(spoken.indexOf("), ") > 0 && spoken.size() > name.size() + 8, qPrintable(spoken));
        ++checked;
    }
    QVERIFY(checked >= 40);
}

// A variable made by Return is offered at once, and a changed value shows as it is now.
void tst_NameCompletion::newNamesAndValuesAreOffered() {
    type("tot");
    QCOMPARE(rows(), QStringList({"total"}));
    type("totem=5");
    QTest::keyClick(input(), Qt::Key_Return);
    type("total=7");
    QTest::keyClick(input(), Qt::Key_Return);
    type("tot");
    QCOMPARE(rows(), QStringList({"total", "totem"}));
    QCOMPARE(accessibleRow(0), QString("total = 7"));
}

void tst_NameCompletion::theOfferListIsMadeWithTheFirstOffer_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("offered");
    QTest::newRow("a number") << "12+3" << false;
    QTest::newRow("a name no name begins with") << "qq" << false;
    QTest::newRow("a user's variable") << "ta" << true;
    QTest::newRow("a built-in") << "sq" << true;
}

void tst_NameCompletion::theOfferListIsMadeWithTheFirstOffer() {
    QFETCH(QString, typed);
    QFETCH(bool, offered);
    // The window as it starts: calculations typed in, no name completed yet.
    QVERIFY(window->findChild<QListView *>(QStringLiteral("nameOffer")) == nullptr);
    type(typed);
    QCOMPARE(window->findChild<QListView *>(QStringLiteral("nameOffer")) != nullptr, offered);
    QCOMPARE(open(), offered);
    if (offered) {
        QTest::keyClick(input(), Qt::Key_Tab);
        QVERIFY(!open());
        QVERIFY(input()->text().size() > typed.size());
    }
}

QTEST_MAIN(tst_NameCompletion)
#include "namecompletion_test.moc"
