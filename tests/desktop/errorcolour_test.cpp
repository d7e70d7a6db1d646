// The red of the error sentence on the backgrounds that light and dark desktops give the
// window, and the contrast ratio it is chosen by.
#include "desktop/errorcolour.h"

#include <QTest>

// Feeds fixed colours to errorRedOn and contrastRatio and compares the results with tables. On a
// background lighter than pure red the rows expect pure red; on a darker one, a red light enough
// to stand out, or the lightest when none does.
class tst_ErrorColour : public QObject {
    Q_OBJECT

private slots:
    void redOnBackground_data();
    void redOnBackground();
    void contrast_data();
    void contrast();
};

void tst_ErrorColour::redOnBackground_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("red");
    const QColor pure(255, 0, 0);
    QTest::newRow("white: pure red") << QColor(Qt::white) << pure;
    QTest::newRow("light grey of a default palette") << QColor(239, 239, 239) << pure;
    // 128 and 127 lie on either side of pure red's luminance of 0.2126, at about 0.216 and 0.212,
    // so one step of grey switches from pure red to the lightest.
    QTest::newRow("mid grey just lighter than red") << QColor(128, 128, 128) << pure;
    QTest::newRow("black: pure red stands out") << QColor(Qt::black) << pure;
    // Pure red reaches only about 4.17 here and is passed over, against 5.25 on black.
    QTest::newRow("near black: the first lighter red") << QColor(30, 30, 30) << QColor(255, 90, 90);
    QTest::newRow("dark grey: a lighter red") << QColor(53, 53, 53) << QColor(255, 130, 130);
    QTest::newRow("dark theme grey") << QColor(45, 45, 48) << QColor(255, 130, 130);
    QTest::newRow("dark blue: the lightest red that stands out")
        << QColor(0, 0, 255) << QColor(255, 165, 165);
    QTest::newRow("mid grey, too light for any: the lightest")
        << QColor(110, 110, 110) << QColor(255, 165, 165);
    QTest::newRow("mid grey just darker than red: the lightest")
        << QColor(127, 127, 127) << QColor(255, 165, 165);
}

void tst_ErrorColour::redOnBackground() {
    QFETCH(QColor, background);
    QFETCH(QColor, red);
    // QColor equality also covers the colour model and alpha, so the result must be an opaque RGB
    // colour.
    QCOMPARE(errorRedOn(background), red);
}

void tst_ErrorColour::contrast_data() {
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour") << QColor(53, 53, 53) << QColor(53, 53, 53) << 1.0;
    QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 3.998;
    // The darker colour comes first, yet the ratio stays above 1: 0.2626 / 0.05 = 5.252.
    QTest::newRow("red on black, either order") << QColor(Qt::black) << QColor(255, 0, 0) << 5.252;
}

void tst_ErrorColour::contrast() {
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    // The table is rounded to three decimals (1.05 / 0.2626 = 3.9985), which QCOMPARE's much finer
    // tolerance for doubles would reject.
    QVERIFY2(qAbs(contrastRatio(one, other) - ratio) < 0.001,
             qPrintable(QString::number(contrastRatio(one, other))));
}

QTEST_GUILESS_MAIN(tst_ErrorColour)
#include "errorcolour_test.moc"
