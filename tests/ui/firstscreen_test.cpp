// The window's first screen, offscreen, driven by real key events: its letters (the input
// line's and Ok's large ones, the error line's bold, the live result's in the desktop's font)
// and the fx button's highlighted frame while it has the keyboard, also when the parts that
// draw them are made only once they are first needed.
#include "tests/support/enginetables.h"
#include "tests/support/qtsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/mainwindow/mainwindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::writeFile;

const QByteArray noAutoCheck = "[main]\nautoCheckForUpdates=false\n\n";

// Pixels of the outer ring of image, width pixels wide, that have colour.
int ringPixelsOf(const QImage &image, int width, const QColor &colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inRing =
                x < width || y < width || x >= image.width() - width || y >= image.height() - width;
            if (inRing && image.pixelColor(x, y).rgb() == colour.rgb()) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

class tst_FirstScreen : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void letters_data();
    void letters();
    void liveResultInTheDesktopsLetters_data();
    void liveResultInTheDesktopsLetters();
    void fxButtonIsFramedWhileItHasTheKeyboard();

private:
    void start() { windowFixture::start(QStringLiteral(TARNIVOX_RUN_DIR)); }
    // Moves the keyboard on with Tab until widget has it; false when it never does.
    bool tabTo(QWidget *widget);
};

void tst_FirstScreen::init() {
    enterTemporaryFolder();
    testsupport::clearEngineTables();
    writeFile(directory->filePath("settings.ini"), noAutoCheck);
    start();
}

void tst_FirstScreen::cleanup() {
    leaveTemporaryFolder();
}

bool tst_FirstScreen::tabTo(QWidget *widget) {
    for (int step = 0; step < 8 && !widget->hasFocus(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return widget->hasFocus();
}

void tst_FirstScreen::letters_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("input line") << "calcInput" << 20 << false;
    QTest::newRow("Ok") << "buttonOk" << 20 << false;
    QTest::newRow("error line") << "errorMessage" << 12 << true;
}

// The letters are the same before and after an error has shown, which styles the error line.
void tst_FirstScreen::letters() {
    QFETCH(QString, widget);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    for (const bool afterError : {false, true}) {
        if (afterError) {
            calculate("1/");
            QTRY_VERIFY(!child<QPushButton>("errorMessage")->text().isEmpty());
        }
        const QFont font =
            window->findChild<QWidget *>(widget, Qt::FindChildrenRecursively)->font();
        QCOMPARE(font.family(), QString("Arial"));
        QCOMPARE(font.pointSize(), pointSize);
        QCOMPARE(font.bold(), bold);
        QVERIFY(!font.italic());
    }
}

void tst_FirstScreen::liveResultInTheDesktopsLetters_data() {
    QTest::addColumn<bool>("errorFirst");
    QTest::newRow("on a fresh window") << false;
    QTest::newRow("after an error") << true;
}

void tst_FirstScreen::liveResultInTheDesktopsLetters() {
    QFETCH(bool, errorFirst);
    if (errorFirst) {
        calculate("1/");
        QTRY_VERIFY(!child<QPushButton>("errorMessage")->text().isEmpty());
        // The sentence fades out with the next edit, and the live result takes its place.
    }
    input()->clear();
    QTest::keyClicks(input(), "1+1");
    auto *label = child<QLabel>("liveResult");
    QTRY_VERIFY(label->isVisible());
    QCOMPARE(label->text(), QString("2"));
    QCOMPARE(label->font().pointSize(), QApplication::font().pointSize());
    QVERIFY(!label->font().bold());
}

void tst_FirstScreen::fxButtonIsFramedWhileItHasTheKeyboard() {
    auto *fx = child<QPushButton>("showVarsFuncs");
    const QColor highlight = fx->palette().color(QPalette::Highlight);
    QCOMPARE(ringPixelsOf(fx->grab().toImage(), 2, highlight), 0);
    QVERIFY(tabTo(fx));
    QTest::qWait(0);
    const int framed = ringPixelsOf(fx->grab().toImage(), 2, highlight);
    // Two pixels wide along most of the four sides; the rounded corners are drawn softer.
    QVERIFY2(framed > fx->width() + fx->height(), qPrintable(QString::number(framed)));
    QTest::keyClick(fx, Qt::Key_Tab);
    QVERIFY(!fx->hasFocus());
    QTest::qWait(0);
    QCOMPARE(ringPixelsOf(fx->grab().toImage(), 2, highlight), 0);
}

QTEST_MAIN(tst_FirstScreen)
#include "firstscreen_test.moc"
