// The window that a later start asks for comes to the front, restored when minimised; a key
// that summons it hides it when it is the active window and brings it back with the keyboard
// in the input line. Real windows, offscreen.
#include "ui/mainwindow/bringtofront.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class tst_BringToFront : public QObject {
    Q_OBJECT

private slots:
    void minimisedWindowComesToTheFront();
    void summonKeyTogglesTheWindow_data();
    void summonKeyTogglesTheWindow();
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

void tst_BringToFront::summonKeyTogglesTheWindow_data() {
    QTest::addColumn<QString>("before"); // "active", "behind", "minimised" or "hidden"
    QTest::addColumn<bool>("shown");     // the window visible and active afterwards
    QTest::newRow("the active window hides") << "active" << false;
    QTest::newRow("a window behind another comes up") << "behind" << true;
    QTest::newRow("a minimised window comes up") << "minimised" << true;
    QTest::newRow("a hidden window comes up") << "hidden" << true;
}

// Each press acts on the state it finds; the text being typed and the window's place stay,
// and a window that comes up has the keyboard in the input line, whatever widget had it
// before. A second press undoes the first.
void tst_BringToFront::summonKeyTogglesTheWindow() {
    QFETCH(QString, before);
    QFETCH(bool, shown);
    QWidget window;
    auto *input = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(input);
    layout->addWidget(button);
    QMainWindow other;
    window.move(40, 50);
    window.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    input->setText(QStringLiteral("12*(3+"));
    button->setFocus();
    const QPoint place = window.pos();
    if (before == "behind") {
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (before == "minimised") {
        window.showMinimized();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(window.isMinimized());
    } else if (before == "hidden") {
        window.hide();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }

    for (const bool expectShown : {shown, !shown}) {
        toggleInFront(&window, input);
        if (expectShown) {
            QVERIFY(window.isVisible());
            QVERIFY(!window.isMinimized());
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QCOMPARE(QApplication::focusWidget(), input);
        } else {
            QVERIFY(!window.isVisible());
            // The desktop gives the keyboard to the window below.
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        QCOMPARE(input->text(), QStringLiteral("12*(3+"));
        QCOMPARE(window.pos(), place);
    }
}

QTEST_MAIN(tst_BringToFront)
#include "bringtofront_test.moc"
