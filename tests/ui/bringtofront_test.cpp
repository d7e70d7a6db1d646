// The window that a later start asks for comes to the front, restored when minimised; real
// windows, offscreen.
#include "ui/mainwindow/bringtofront.h"

#include <QMainWindow>
#include <QTest>

class tst_BringToFront : public QObject {
    Q_OBJECT

private slots:
    void minimisedWindowComesToTheFront();
};

void tst_BringToFront::minimisedWindowComesToTheFront() {
    QMainWindow window;
    QMainWindow other;
    window.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(window.isMinimized());

    bringToFront(&window);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QTEST_MAIN(tst_BringToFront)
#include "bringtofront_test.moc"
