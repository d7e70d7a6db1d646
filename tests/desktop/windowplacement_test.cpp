// Where the main window may stand: a stored rectangle fitted to the screen's usable area, and a
// stored geometry whose position a run on Wayland leaves as it was.
#include "desktop/windowplacement.h"

#include <QDataStream>
#include <QIODevice>
#include <QTest>

namespace {

// Geometry data as QWidget::saveGeometry writes it (version 3 unless given).
QByteArray geometryData(const QRect &frame, const QRect &normal, const QRect &geometry,
                        quint16 major = 3) {
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // Both ends set the same stream version, so the bytes written here read back unchanged in
    // parse.
    stream.setVersion(QDataStream::Qt_4_0);
    // The order and widths of these fields must match the reads in parse exactly, as the stream
    // carries no field names; a changed type here would shift every rectangle after it.
    stream << quint32(0x1D9D0CB) << major << quint16(0) << frame << normal << qint32(0) << quint8(0)
           << quint8(0) << qint32(1024);
    // Version 2 data ends without this rectangle, and parse skips it by the same test.
    if (major >= 3) {
        stream << geometry;
    }
    return data;
}

struct readGeometry {
    QRect frame, normal, geometry;
};

// Reads the header fields only to reach the rectangles. There is no check of the stream's status,
// so callers pass whole geometry data; for version 2 the geometry stays a null QRect.
readGeometry parse(const QByteArray &data) {
    QDataStream stream(data);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic;
    quint16 major, minor;
    qint32 screen, width;
    quint8 maximized, fullScreen;
    readGeometry read;
    stream >> magic >> major >> minor >> read.frame >> read.normal >> screen >> maximized >>
        fullScreen >> width;
    if (major >= 3) {
        stream >> read.geometry;
    }
    return read;
}

} // namespace

class tst_WindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void fittedToScreen_data();
    void fittedToScreen();
    void storedPositionKept_data();
    void storedPositionKept();
};

void tst_WindowPlacement::fittedToScreen_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("inside stays") << QRect(100, 100, 400, 127) << screen
                                  << QRect(100, 100, 400, 127);
    // The width is cut to 1024, which leaves 0 as the only x that fits.
    QTest::newRow("width 99999 shrinks to the screen")
        << QRect(10, 100, 99999, 127) << screen << QRect(0, 100, 1024, 127);
    // The right edges are brought together: 1024 - 400 = 624.
    QTest::newRow("far right comes back")
        << QRect(5000, 100, 400, 127) << screen << QRect(624, 100, 400, 127);
    // Likewise at the bottom: 768 - 127 = 641.
    QTest::newRow("far below comes back")
        << QRect(100, 90000, 400, 127) << screen << QRect(100, 641, 400, 127);
    // Values near the lower end of a 32-bit int; y ends at 30, not 0, because of the title bar
    // height the test passes.
    QTest::newRow("negative extremes")
        << QRect(-2000000000, -2000000000, 400, 127) << screen << QRect(0, 30, 400, 127);
    QTest::newRow("title bar stays on screen")
        << QRect(100, 0, 400, 127) << screen << QRect(100, 30, 400, 127);
    // The window overlaps this screen's left edge at 1024, so only x moves.
    QTest::newRow("second screen to the right")
        << QRect(900, 100, 400, 127) << QRect(1024, 0, 800, 600) << QRect(1024, 100, 400, 127);
    // The least y counts from the usable area's top: 40 + 30 = 70.
    QTest::newRow("panel at the top")
        << QRect(100, 0, 400, 127) << QRect(0, 40, 1024, 728) << QRect(100, 70, 400, 127);
    // A null area leaves the window as it is, even at x 5000.
    QTest::newRow("no screen known")
        << QRect(5000, 100, 400, 127) << QRect() << QRect(5000, 100, 400, 127);
}

void tst_WindowPlacement::fittedToScreen() {
    QFETCH(QRect, window);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    // The leading :: is needed because this slot has the same name and would hide the free
    // function.
    QCOMPARE(::fittedToScreen(window, available, 30), fitted);
}

void tst_WindowPlacement::storedPositionKept_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QRect>("normal");
    QTest::addColumn<QRect>("geometry");
    // A run on Wayland: placed at the origin by the compositor, made wider by the user.
    const QByteArray wayland =
        geometryData(QRect(0, 0, 520, 160), QRect(0, 33, 520, 127), QRect(0, 33, 520, 127));
    QTest::newRow("position from the stored, size from the run")
        << geometryData(QRect(123, 145, 420, 150), QRect(123, 168, 420, 127),
                        QRect(123, 168, 420, 127))
        << wayland << QRect(123, 168, 520, 127) << QRect(123, 168, 520, 127);
    // The stored data has no geometry rectangle, so 50, 60 from its normal rectangle is expected
    // in both results.
    QTest::newRow("stored by an older version")
        << geometryData(QRect(50, 40, 420, 150), QRect(50, 60, 420, 127), QRect(), 2) << wayland
        << QRect(50, 60, 520, 127) << QRect(50, 60, 520, 127);
    // Without a usable stored position the run's own 0, 33 remains.
    QTest::newRow("nothing readable stored")
        << QByteArray("garbage") << wayland << QRect(0, 33, 520, 127) << QRect(0, 33, 520, 127);
    QTest::newRow("nothing stored")
        << QByteArray() << wayland << QRect(0, 33, 520, 127) << QRect(0, 33, 520, 127);
}

void tst_WindowPlacement::storedPositionKept() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, current);
    QFETCH(QRect, normal);
    QFETCH(QRect, geometry);
    const readGeometry merged = parse(withStoredPosition(current, stored));
    QCOMPARE(merged.normal, normal);
    QCOMPARE(merged.geometry, geometry);
    // Only the frame's size is compared, here 520 by 160; its position is left unchecked.
    QCOMPARE(merged.frame.size(), parse(current).frame.size());
    // Data that is no geometry at all is never put in place of the stored.
    QCOMPARE(withStoredPosition(QByteArray("garbage"), current), current);
}

// Rectangles and byte arrays need no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_WindowPlacement)
#include "windowplacement_test.moc"
