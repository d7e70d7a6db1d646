#include "desktop/datapaths.h"
#include "desktop/filelocations.h"
#include "desktop/singleinstance.h"
#include "service/statesharing.h"
#include "ui/mainwindow/bringtofront.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/stylepictures.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>
#include <future>
#include <utility>

#ifdef TARNIVOX_FONTS_AHEAD
#include <fontconfig/fontconfig.h>
#endif
#ifdef TARNIVOX_BUS_AHEAD
#include <QDBusConnection>
#include <QThread>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef Q_OS_UNIX
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// The window program says nothing on the console while it works: Qt's debug, info and warning
// messages are dropped. Its critical and fatal messages reach standard error, as they say why
// the program cannot go on (a missing platform plugin ends the start with a fatal message).
// The platform layer's warnings (qt.qpa.*) name the plugin that was asked for and not found,
// or the display it could not reach, so the last few are kept and written just before a
// fatal message, never otherwise.
const int keptPluginWarnings = 8;
QStringList pluginWarnings;

void writeToStandardError(const QString &text) {
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void consoleMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    switch (type) {
    case QtFatalMsg:
        for (const QString &warning : std::as_const(pluginWarnings)) {
            writeToStandardError(warning);
        }
        pluginWarnings.clear();
        writeToStandardError(text);
        break;
    case QtCriticalMsg:
        writeToStandardError(text);
        break;
    case QtWarningMsg:
        if (context.category != nullptr && qstrncmp(context.category, "qt.qpa.", 7) == 0) {
            if (pluginWarnings.size() == keptPluginWarnings) {
                pluginWarnings.removeFirst();
            }
            pluginWarnings.append(text);
        }
        break;
    default:
        break;
    }
}

#ifdef Q_OS_UNIX
// The write end of the pair through which a termination signal reaches the event loop.
int signalWriteEnd = -1;

// Seconds from a termination signal to the end of the program at the latest: the close saves
// within them (the state file's lock is waited for at most 5 s), and a close that still hangs
// (a file system that no longer answers) is ended by the alarm's default action.
const unsigned endingDeadline = 8;

// The window a termination signal closes, once it exists.
QPointer<QWidget> endingWindow;
bool ending = false;

void forwardSignal(int) {
    const char byte = 1;
    static_cast<void>(::write(signalWriteEnd, &byte, 1));
}

// Closes every box that is open, unanswered: nobody is there to answer it any more.
void closeBoxes() {
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog != nullptr && dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
        }
    }
}

// A request to end the program (SIGTERM, SIGINT, SIGHUP: logging out, a shutdown, kill) closes
// the window as its close button does, so the history, settings and calculations are saved.
// Boxes open then, and any the close opens (a save that fails), are closed unanswered, and
// every event loop ends, a box's own too: the program never waits for an answer.
void endOnSignal() {
    if (ending) {
        return;
    }
    ending = true;
    ::alarm(endingDeadline);
    auto *closer = new QTimer(QCoreApplication::instance());
    QObject::connect(closer, &QTimer::timeout, closeBoxes);
    closer->start(50);
    closeBoxes();
    if (endingWindow != nullptr) {
        endingWindow->close();
    }
    QCoreApplication::exit(0);
}

void endOnTerminationSignals() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
        return;
    }
    signalWriteEnd = ends[0];
    auto *notifier =
        new QSocketNotifier(ends[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char byte = 0;
        static_cast<void>(::read(static_cast<int>(notifier->socket()), &byte, 1));
        endOnSignal();
    });
    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}
#endif

} // namespace

int main(int argc, char *argv[]) {
    // Before the threads below, whose libraries may have something to say.
    qInstallMessageHandler(consoleMessage);
    // Fontconfig's configuration and its list of the fonts installed are the largest single
    // piece of a start: Qt loads them when the first widget asks for a font. Loaded on another
    // core while Qt connects to the display, they are ready by then. Fontconfig makes its
    // configuration once per process, whichever thread asks first; Qt finds it made. Waited
    // for before the first widget: a second load beside it would only double the work.
#ifdef TARNIVOX_FONTS_AHEAD
    std::future<FcBool> fontsAhead = std::async(std::launch::async, FcInit);
#else
    std::future<bool> fontsAhead = std::async(std::launch::deferred, [] { return true; });
#endif
#ifdef TARNIVOX_BUS_AHEAD
    // Qt takes the first thread that uses it for the program's main thread: this one, before
    // the thread below.
    QThread::currentThread();
    // The menu bar asks the session bus whether the desktop shows the menus itself, and the
    // accessibility bridge finds the screen readers' bus through it. Joining the bus takes
    // several round trips; with no bus running, D-Bus first starts dbus-launch in a child
    // process, whose fork costs least now, before Qt has filled the memory. Joined on another
    // core, the connection is made or refused by the time the menu bar asks; Qt keeps it for
    // the whole program, whichever thread asked first.
    const std::future<void> busAhead =
        std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
#endif
    // Qt's X11 platform takes the launcher's start-up id out of the environment as it starts;
    // a later start hands it on to the running window.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    // Names the user's folders ~/.config/tarnivox and ~/.local/share/tarnivox.
    QCoreApplication::setApplicationName(QStringLiteral("tarnivox"));
    QApplication application(argc, argv);
    // Lets the desktop match the window to the installed .desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarnivox.Tarnivox"));

#ifdef Q_OS_UNIX
    // Before any box of the start: a signal closes those too.
    endOnTerminationSignals();
#endif
    // Decided once: the start-up folder's own files (portable) or the user's folders.
    const fileLocations files = fileLocations::atStartUp();
    // --toggle (a key the user bound to it) brings the running window to the front or hides
    // it; with none running, it starts one as a plain start does.
    const bool toggle = QCoreApplication::arguments().contains(QStringLiteral("--toggle"));
    singleInstance instance(singleInstance::serverNameFor(files.settingsFolder()));
    // The threads above read the environment as they work, and setting a variable may move
    // it: they are done before it changes here. (Qt only takes variables out as it starts,
    // which moves no string.)
    fontsAhead.wait();
#ifdef TARNIVOX_BUS_AHEAD
    busAhead.wait();
#endif
    if (!startupId.isEmpty()) {
        qputenv("DESKTOP_STARTUP_ID", startupId);
    }
    if (instance.handOverOrListen(toggle ? singleInstance::request::toggle
                                         : singleInstance::request::raise)) {
        return 0; // the running window did as asked
    }
    // Not handed on to the programs this one starts (the browser of the manual).
    qunsetenv("DESKTOP_STARTUP_ID");
    // Without a socket to reach it, a window already running on these files is never joined:
    // the two would lose each other's history.
    if (!instance.holdFilesAlone(files.settingsFolder())) {
        const QString sentence =
            QCoreApplication::translate("main", "Tarnivox is already running with the files in %1. "
                                                "Close it before starting it again.")
                .arg(QDir::toNativeSeparators(files.settingsFolder()));
        // Said on standard error too, for a start from a terminal or a script.
        writeToStandardError(sentence);
        QMessageBox::critical(nullptr, QCoreApplication::translate("MainWindow", "Error"),
                              sentence);
        return 1;
    }

    // The state file is read on another core while the window builds itself.
    stateSharing::readAhead stateAhead(QFile::encodeName(files.stateFile()));
    int exitCode = 0;
#ifdef __GLIBC__
    // What fontconfig's loading left free goes back to the system.
    malloc_trim(0);
#endif
    // Before the window's menu bar is made.
    deferStylePictures();
    {
        // The window goes before the application object.
        MainWindow window(nullptr, dataDirectory(), files, std::move(stateAhead));
        QObject::connect(&instance, &singleInstance::activationRequested, &window,
                         [&window](const QByteArray &token) { bringToFront(&window, token); });
        QObject::connect(&instance, &singleInstance::toggleRequested, &window,
                         [&window](const QByteArray &token) {
                             toggleInFront(&window, window.inputLine(), token);
                         });
#ifdef Q_OS_UNIX
        endingWindow = &window;
        if (ending) {
            // The signal came while the window was being made.
            window.close();
            return 0;
        }
#endif
        window.show();
        exitCode = application.exec();
    }
    return exitCode;
}
