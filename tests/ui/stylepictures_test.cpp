// The style's pictures deferred as the window program starts: the style stays the one Qt
// chose, a menu bar whose menus fit loads no image plugin, and one too narrow for them shows
// the style's own picture on its extension button. Offscreen, with real windows.
#include "ui/mainwindow/stylepictures.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QToolButton>

namespace {

// Whether Qt has loaded any of its image plugins into this process.
bool imagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class tst_StylePictures : public QObject {
    Q_OBJECT

private slots:
    void extensionPictureIsReadWhenShown();
};

void tst_StylePictures::extensionPictureIsReadWhenShown() {
    const QString chosen = QApplication::style()->name();
    deferStylePictures();
    const auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(proxy != nullptr);
    QCOMPARE(proxy->baseStyle()->name(), chosen);

    QMainWindow window;
    for (const char *title : {"&File", "&Calculations", "&Settings", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    }
    window.resize(600, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *extension = window.menuBar()->findChild<QToolButton *>();
    QVERIFY(extension != nullptr);
    QVERIFY(!extension->isVisible());
    QVERIFY(!imagePluginsLoaded());

    window.resize(80, 120);
    QTRY_VERIFY(extension->isVisible());
    const QSize size(16, 16);
    const QImage shown = extension->icon().pixmap(size).toImage();
    QVERIFY(!shown.isNull());
    const QImage own =
        QApplication::style()
            ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, extension)
            .pixmap(size)
            .toImage();
    QCOMPARE(shown, own);
}

QTEST_MAIN(tst_StylePictures)
#include "stylepictures_test.moc"
