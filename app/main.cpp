#include "ui/mainwindow.h"

#include <QApplication>

namespace {

// The window program has no console: every message, Qt's own warnings included, is dropped.
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char *argv[]) {
    qInstallMessageHandler(dropMessage);
    QApplication application(argc, argv);
    // Lets the desktop match the window to the installed .desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarnivox.Tarnivox"));
    int exitCode = 0;
    {
        // The window goes before the application object.
        MainWindow window;
        window.show();
        exitCode = application.exec();
    }
    return exitCode;
}
