// One window program per user and folder of user files: the second start hands over to the
// first with its activation token, asking it to come to the front or to toggle, a socket left by a
// killed program does not block the next start, other users can neither take the requests nor send
// them, and no number of idle connections stops the program. Real local sockets in a private
// runtime folder made for the test, each test under a name of its own; the other user is the
// unprivileged id 65534 (the tests that need it are skipped when not run as root).
#include "desktop/singleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <atomic>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QString uniqueName() {
    return QStringLiteral("tarnivox-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

// handOverOrListen of a program started on another thread, as a second process would: it
// blocks while it waits for the answer that this thread's event loop gives.
class laterStart {
public:
    explicit laterStart(const QString &name,
                        singleInstance::request asked = singleInstance::request::raise)
        : worker([this, name, asked] {
              singleInstance instance(name);
              handedOver = instance.handOverOrListen(asked);
              listened = instance.isListening();
              done = true;
          }) {}
    ~laterStart() { worker.join(); }

    std::atomic<bool> done{false};
    std::atomic<bool> handedOver{false};
    std::atomic<bool> listened{false};

private:
    std::thread worker;
};

// A connected socket to path; -1 when the connection fails.
int connectTo(const QByteArray &path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

// Becomes the unprivileged other user; false when that fails.
bool becomeOtherUser() {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
           ::setresuid(65534, 65534, 65534) == 0;
}

// Processor time this process has used, in milliseconds.
long long processorMilliseconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namePerUserAndFolder();
    void runtimeFolderIsTheUsersAlone_data();
    void runtimeFolderIsTheUsersAlone();
    void activationTokenIsHandedOver();
    void laterStartAsksWhatItWasStartedFor_data();
    void laterStartAsksWhatItWasStartedFor();
    void anotherUsersListenerIsNeverHandedTo();
    void anotherUsersRequestIsRefused();
    void idleConnectionsNeitherStopNorBusyTheProgram();
    void runningOutOfDescriptorsDoesNotSpin();
    void secondStartHandsOverToTheFirst();
    void startAfterTheFirstEndedListensItself();
    void staleSocketDoesNotBlockTheNextStart();
    void socketIsPrivateAndAnswersOnlyTheRequest_data();
    void socketIsPrivateAndAnswersOnlyTheRequest();

private:
    std::unique_ptr<QTemporaryDir> runtime;
};

// Every test has a private runtime folder of its own.
void tst_SingleInstance::init() {
    runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime->isValid());
    QCOMPARE(::chmod(QFile::encodeName(runtime->path()).constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
}

void tst_SingleInstance::cleanup() {
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    runtime.reset();
}

void tst_SingleInstance::runtimeFolderIsTheUsersAlone_data() {
    QTest::addColumn<QString>("runtimeDir"); // below the test's folder; "-" for none
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<QString>("expected"); // the folder used, below the test's folder
    QTest::newRow("private") << "run" << 0700 << false << "run";
    QTest::newRow("unset") << "-" << 0700 << false << "tmp/tarnivox-UID";
    QTest::newRow("relative") << "relative" << 0700 << false << "tmp/tarnivox-UID";
    QTest::newRow("open to others") << "run" << 0755 << false << "tmp/tarnivox-UID";
    QTest::newRow("writable by all") << "run" << 01777 << false << "tmp/tarnivox-UID";
    QTest::newRow("another user's") << "run" << 0700 << true << "tmp/tarnivox-UID";
}

// The socket lies in the runtime folder only when that is absolute, the user's own and closed
// to others; otherwise in a folder of the user's own made in the temporary folder.
void tst_SingleInstance::runtimeFolderIsTheUsersAlone() {
    QFETCH(QString, runtimeDir);
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(QString, expected);
    if (otherOwner && ::geteuid() != 0) {
        QSKIP("another user's folder needs root to make: not root");
    }
    const QDir top(runtime->path());
    QVERIFY(top.mkdir("tmp"));
    qputenv("TMPDIR", QFile::encodeName(top.filePath("tmp")));
    if (runtimeDir == "-") {
        qunsetenv("XDG_RUNTIME_DIR");
    } else if (runtimeDir == "relative") {
        QVERIFY(QDir::current().mkpath("relative"));
        qputenv("XDG_RUNTIME_DIR", "relative");
    } else {
        QVERIFY(top.mkdir(runtimeDir));
        const QByteArray folder = QFile::encodeName(top.filePath(runtimeDir));
        QCOMPARE(::chmod(folder.constData(), mode_t(mode)), 0);
        if (otherOwner) {
            QCOMPARE(::chown(folder.constData(), 65534, 65534), 0);
        }
        qputenv("XDG_RUNTIME_DIR", folder);
    }
    expected.replace("UID", QString::number(::getuid()));
    QCOMPARE(singleInstance::runtimeFolder(), QFile::encodeName(top.filePath(expected)));
    struct stat status = {};
    QCOMPARE(::lstat(singleInstance::runtimeFolder().constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0700));
    if (runtimeDir == "relative") {
        QDir::current().rmdir("relative");
    }

    // A folder of that name that another user made first, or a link, is never used: the
    // program then runs on alone.
    if (expected.startsWith("tmp/") && ::geteuid() == 0) {
        const QByteArray own = QFile::encodeName(top.filePath(expected));
        QCOMPARE(::chown(own.constData(), 65534, 65534), 0);
        QVERIFY(singleInstance::runtimeFolder().isEmpty());
        singleInstance alone(uniqueName());
        QVERIFY(!alone.handOverOrListen());
        QVERIFY(!alone.isListening());
        QCOMPARE(::rmdir(own.constData()), 0);
        QCOMPARE(::symlink(QFile::encodeName(top.filePath("tmp")).constData(), own.constData()), 0);
        QVERIFY(singleInstance::runtimeFolder().isEmpty());
    }
}

// A later start hands its launcher's activation token to the running window with the request.
void tst_SingleInstance::activationTokenIsHandedOver() {
    const QString name = uniqueName();
    singleInstance first(name);
    QVERIFY(!first.handOverOrListen());
    QVERIFY(first.path().startsWith(QFile::encodeName(runtime->path()) + '/'));
    QList<QByteArray> tokens;
    connect(&first, &singleInstance::activationRequested, this,
            [&tokens](const QByteArray &token) { tokens << token; });
    for (const QByteArray &token : {QByteArray("kwin-42_startup.Token:7"), QByteArray(),
                                    QByteArray("with blank"), QByteArray(300, 't')}) {
        if (token.isNull()) {
            qunsetenv("XDG_ACTIVATION_TOKEN");
        } else {
            qputenv("XDG_ACTIVATION_TOKEN", token);
        }
        laterStart second(name);
        QTRY_VERIFY(second.done);
        QVERIFY(second.handedOver);
    }
    // A token that could not pass the strict request is left out; the window still comes up.
    QCOMPARE(tokens, (QList<QByteArray>{"kwin-42_startup.Token:7", "", "", ""}));
}

void tst_SingleInstance::laterStartAsksWhatItWasStartedFor_data() {
    QTest::addColumn<int>("asked");            // a singleInstance::request
    QTest::addColumn<QByteArray>("token");     // XDG_ACTIVATION_TOKEN
    QTest::addColumn<QByteArray>("startupId"); // DESKTOP_STARTUP_ID
    QTest::addColumn<QStringList>("heard");
    const int raise = int(singleInstance::request::raise);
    const int toggle = int(singleInstance::request::toggle);
    const QByteArray x11Id = "xfce4-panel-42-host-tarnivox-0_TIME123456";
    QTest::newRow("a plain start raises")
        << raise << QByteArray() << QByteArray() << QStringList{"raise "};
    QTest::newRow("a toggle") << toggle << QByteArray() << QByteArray() << QStringList{"toggle "};
    QTest::newRow("a toggle from a Wayland launcher")
        << toggle << QByteArray("gnome-shell/Key_1234") << QByteArray()
        << QStringList{"toggle gnome-shell/Key_1234"};
    QTest::newRow("a toggle with a token that cannot pass")
        << toggle << QByteArray("two words") << QByteArray() << QStringList{"toggle "};
    QTest::newRow("a toggle from an X11 launcher")
        << toggle << QByteArray() << x11Id << QStringList{"toggle " + x11Id};
    QTest::newRow("a plain start from an X11 launcher")
        << raise << QByteArray() << x11Id << QStringList{"raise " + x11Id};
    QTest::newRow("the Wayland token before a start-up id")
        << toggle << QByteArray("kwin-7") << x11Id << QStringList{"toggle kwin-7"};
    QTest::newRow("a start-up id when the Wayland token cannot pass")
        << toggle << QByteArray("two words") << x11Id << QStringList{"toggle " + x11Id};
    QTest::newRow("a start-up id that cannot pass")
        << toggle << QByteArray() << QByteArray("a\tb c") << QStringList{"toggle "};
}

// The running program hears the request the later start was made for, once, with the
// launcher's token: Wayland's activation token, else X11's start-up id.
void tst_SingleInstance::laterStartAsksWhatItWasStartedFor() {
    QFETCH(int, asked);
    QFETCH(QByteArray, token);
    QFETCH(QByteArray, startupId);
    QFETCH(QStringList, heard);
    const QString name = uniqueName();
    singleInstance first(name);
    QVERIFY(!first.handOverOrListen());
    QStringList requests;
    connect(&first, &singleInstance::activationRequested, this,
            [&requests](const QByteArray &given) { requests << "raise " + given; });
    connect(&first, &singleInstance::toggleRequested, this,
            [&requests](const QByteArray &given) { requests << "toggle " + given; });
    if (!token.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", token);
    }
    if (!startupId.isEmpty()) {
        qputenv("DESKTOP_STARTUP_ID", startupId);
    }
    laterStart second(name, singleInstance::request(asked));
    QTRY_VERIFY(second.done);
    QVERIFY(second.handedOver);
    QVERIFY(!second.listened);
    QCOMPARE(requests, heard);
    QVERIFY(first.isListening());
}

// A socket under the name that another user listens on gets no request: the start takes the
// name over and listens itself.
void tst_SingleInstance::anotherUsersListenerIsNeverHandedTo() {
    if (::geteuid() != 0) {
        QSKIP("a listener of another user needs root to make: not root");
    }
    const QString name = uniqueName();
    const QByteArray path = QFile::encodeName(runtime->path()) + '/' + QFile::encodeName(name);
    const QByteArray heard = QFile::encodeName(runtime->filePath("heard"));
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        // Made here, then listened on as the other user: its peer credentials are theirs.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            !becomeOtherUser() || ::listen(fd, 4) != 0) {
            ::_exit(3);
        }
        (void)!::write(ready[1], "x", 1);
        const int log = ::open(heard.constData(), O_WRONLY | O_CREAT | O_APPEND, 0666);
        while (true) {
            const int connection = ::accept(fd, nullptr, nullptr);
            char buffer[64];
            ssize_t got;
            while ((got = ::read(connection, buffer, sizeof buffer)) > 0) {
                (void)!::write(log, buffer, size_t(got));
            }
            ::close(connection);
        }
    }
    ::close(ready[1]);
    char byte;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    ::close(ready[0]);

    singleInstance start(name);
    const bool handedOver = start.handOverOrListen();
    const bool listening = start.isListening();
    QTest::qWait(200);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    QVERIFY(!handedOver);
    QVERIFY(listening);
    QFile log(QFile::decodeName(heard));
    QVERIFY(!log.open(QIODevice::ReadOnly) || log.readAll().isEmpty());
}

// Another user who reaches the socket all the same (the folder opened for the test) gets no
// answer, and the window does not come up.
void tst_SingleInstance::anotherUsersRequestIsRefused() {
    if (::geteuid() != 0) {
        QSKIP("another user's process needs root to start: not root");
    }
    const QString name = uniqueName();
    singleInstance first(name);
    QVERIFY(!first.handOverOrListen());
    int activations = 0;
    connect(&first, &singleInstance::activationRequested, this, [&activations] { ++activations; });
    QCOMPARE(::chmod(QFile::encodeName(runtime->path()).constData(), 0755), 0);
    QCOMPARE(::chmod(first.path().constData(), 0666), 0);
    const QByteArray path = first.path();
    const pid_t other = ::fork();
    if (other == 0) {
        if (!becomeOtherUser()) {
            ::_exit(3);
        }
        const int fd = connectTo(path);
        if (fd < 0) {
            ::_exit(4);
        }
        (void)!::send(fd, "raise\n", 6, MSG_NOSIGNAL);
        char buffer[16];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        ::_exit(got > 0 ? 1 : 0); // 1: it was answered
    }
    int status = -1;
    bool ended = false;
    QTRY_VERIFY_WITH_TIMEOUT(ended || (ended = ::waitpid(other, &status, WNOHANG) == other), 10000);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(activations, 0);
    QVERIFY(first.isListening());
}

// More idle connections than the program serves at once: the event loop goes on without
// busying the processor, idle connections are closed after a few seconds, and the next start
// is answered.
void tst_SingleInstance::idleConnectionsNeitherStopNorBusyTheProgram() {
    const QString name = uniqueName();
    singleInstance first(name);
    QVERIFY(!first.handOverOrListen());
    int activations = 0;
    connect(&first, &singleInstance::activationRequested, this, [&activations] { ++activations; });
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) {
        const int fd = connectTo(first.path());
        if (fd >= 0) {
            idle.push_back(fd);
        }
    }
    QVERIFY(idle.size() >= 20);
    const long long before = processorMilliseconds();
    QElapsedTimer wall;
    wall.start();
    // The first ones taken are closed by the program once their time is up.
    int closed = 0;
    while (wall.elapsed() < 4500) {
        QTest::qWait(100);
    }
    for (int fd : idle) {
        char buffer[8];
        if (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) == 0) {
            ++closed;
        }
    }
    QVERIFY2(processorMilliseconds() - before < 2000, "the program kept the processor busy");
    QVERIFY(closed >= 8);
    for (int fd : idle) {
        ::close(fd);
    }
    laterStart next(name);
    QTRY_VERIFY_WITH_TIMEOUT(next.done, 10000);
    QVERIFY(next.handedOver);
    QCOMPARE(activations, 1);
}

// With no file descriptor left the program stops taking connections for a moment instead of
// waking again and again, and answers once descriptors are free.
void tst_SingleInstance::runningOutOfDescriptorsDoesNotSpin() {
    const QString name = uniqueName();
    singleInstance first(name);
    QVERIFY(!first.handOverOrListen());
    int activations = 0;
    connect(&first, &singleInstance::activationRequested, this, [&activations] { ++activations; });
    // Connections from another process wait in the queue; this process may open no more.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        for (int i = 0; i < 20; ++i) {
            connectTo(first.path());
        }
        (void)!::write(ready[1], "x", 1);
        while (true) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char byte;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    ::close(ready[0]);
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(probe);
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(probe); // every descriptor from here on is refused
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    const long long before = processorMilliseconds();
    QTest::qWait(2000);
    const long long used = processorMilliseconds() - before;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    QVERIFY2(used < 1000, "the program kept the processor busy");
    QVERIFY(first.isListening());
    laterStart next(name);
    QTRY_VERIFY_WITH_TIMEOUT(next.done, 10000);
    QVERIFY(next.handedOver);
    QCOMPARE(activations, 1);
}

void tst_SingleInstance::namePerUserAndFolder() {
    const QString name = singleInstance::serverNameFor("/home/u/.config/tarnivox");
    QVERIFY(name.startsWith(QStringLiteral("tarnivox-%1-").arg(::getuid())));
    QCOMPARE(singleInstance::serverNameFor("/home/u/.config/tarnivox/"), name);
    QCOMPARE(singleInstance::serverNameFor("/home/u/.config/x/../tarnivox"), name);
    QVERIFY(singleInstance::serverNameFor("/home/u/portable") != name);
    // A socket name must stay short enough for the system's socket addresses.
    QVERIFY(name.size() < 64);
}

void tst_SingleInstance::secondStartHandsOverToTheFirst() {
    const QString name = uniqueName();
    singleInstance first(name);
    QVERIFY(!first.handOverOrListen());
    QVERIFY(first.isListening());
    int requests = 0;
    connect(&first, &singleInstance::activationRequested, this, [&requests] { ++requests; });

    for (int start = 1; start <= 2; ++start) {
        laterStart second(name);
        QTRY_VERIFY(second.done);
        QVERIFY(second.handedOver);
        QVERIFY(!second.listened);
        QCOMPARE(requests, start);
    }
    QVERIFY(first.isListening());
}

void tst_SingleInstance::startAfterTheFirstEndedListensItself() {
    const QString name = uniqueName();
    {
        singleInstance first(name);
        QVERIFY(!first.handOverOrListen());
    }
    singleInstance next(name);
    QVERIFY(!next.handOverOrListen());
    QVERIFY(next.isListening());
}

void tst_SingleInstance::staleSocketDoesNotBlockTheNextStart() {
    // What a killed program leaves: a socket file nobody listens on any more.
    const QString name = uniqueName();
    const QByteArray path = QFile::encodeName(runtime->path()) + '/' + QFile::encodeName(name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof address.sun_path);
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    QCOMPARE(::listen(fd, 1), 0);
    ::close(fd);
    QVERIFY(QFile::exists(QFile::decodeName(path)));

    singleInstance next(name);
    QVERIFY(!next.handOverOrListen());
    QVERIFY(next.isListening());
    laterStart another(name);
    QTRY_VERIFY(another.done);
    QVERIFY(another.handedOver);
}

void tst_SingleInstance::socketIsPrivateAndAnswersOnlyTheRequest_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<int>("toggles");
    QTest::newRow("the request") << QByteArray("raise\n") << QByteArray("ok\n") << 1 << QByteArray()
                                 << 0;
    QTest::newRow("with a token") << QByteArray("raise abc-1.2_Z:9\n") << QByteArray("ok\n") << 1
                                  << QByteArray("abc-1.2_Z:9") << 0;
    QTest::newRow("a token in pieces")
        << QByteArray("raise a|bc\n") << QByteArray("ok\n") << 1 << QByteArray("abc") << 0;
    QTest::newRow("a blank without a token")
        << QByteArray("raise \n") << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("two tokens") << QByteArray("raise a b\n") << QByteArray() << 0 << QByteArray()
                                << 0;
    QTest::newRow("a control character in the token")
        << QByteArray("raise a\tb\n") << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("a token too long") << QByteArray("raise " + QByteArray(256, 't') + "\n")
                                      << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("another word") << QByteArray("raisex\n") << QByteArray() << 0 << QByteArray()
                                  << 0;
    QTest::newRow("the request in pieces")
        << QByteArray("ra|ise|\n") << QByteArray("ok\n") << 1 << QByteArray() << 0;
    QTest::newRow("another line") << QByteArray("quit\n") << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("the request and more")
        << QByteArray("raise\nraise\n") << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("a long line without its end")
        << QByteArray(4096, 'x') << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("nothing, then closed") << QByteArray() << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("a toggle") << QByteArray("toggle\n") << QByteArray("ok\n") << 0 << QByteArray()
                              << 1;
    QTest::newRow("a toggle with a token") << QByteArray("toggle kwin-7:a\n") << QByteArray("ok\n")
                                           << 0 << QByteArray("kwin-7:a") << 1;
    QTest::newRow("a toggle in pieces")
        << QByteArray("tog|gle x|y\n") << QByteArray("ok\n") << 0 << QByteArray("xy") << 1;
    QTest::newRow("a toggle with a blank and no token")
        << QByteArray("toggle \n") << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("a toggle with a token too long")
        << QByteArray("toggle " + QByteArray(256, 't') + "\n") << QByteArray() << 0 << QByteArray()
        << 0;
    QTest::newRow("a toggle and a raise")
        << QByteArray("toggle\nraise\n") << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("another word beginning alike")
        << QByteArray("toggled\n") << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("the word in capitals")
        << QByteArray("TOGGLE\n") << QByteArray() << 0 << QByteArray() << 0;
    QTest::newRow("a blank before the word")
        << QByteArray(" toggle\n") << QByteArray() << 0 << QByteArray() << 0;
}

// Only this user may connect, and only an exact request brings the window to the front or
// toggles it; any other input closes the connection without an answer and leaves the program
// listening.
void tst_SingleInstance::socketIsPrivateAndAnswersOnlyTheRequest() {
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, answer);
    QFETCH(int, requests);
    QFETCH(QByteArray, token);
    QFETCH(int, toggles);
    const QString name = uniqueName();
    singleInstance first(name);
    QVERIFY(!first.handOverOrListen());
    int activations = 0;
    int toggled = 0;
    QByteArray tokenGiven;
    connect(&first, &singleInstance::activationRequested, this,
            [&activations, &tokenGiven](const QByteArray &given) {
                ++activations;
                tokenGiven = given;
            });
    connect(&first, &singleInstance::toggleRequested, this,
            [&toggled, &tokenGiven](const QByteArray &given) {
                ++toggled;
                tokenGiven = given;
            });
    const QByteArray path = first.path();
    struct stat status = {};
    QCOMPARE(::lstat(path.constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_mode & 0777, mode_t(0600));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    for (const QByteArray &piece : sent.split('|')) {
        QCOMPARE(::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL),
                 ssize_t(piece.size()));
        QTest::qWait(20);
    }
    if (sent.isEmpty()) {
        ::shutdown(fd, SHUT_WR);
    }
    // The program closes the connection once it has answered or refused.
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 char buffer[64];
                                 const ssize_t got =
                                     ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
                                 if (got > 0) {
                                     received.append(buffer, got);
                                 }
                                 return got == 0;
                             }()),
                             5000);
    ::close(fd);
    QCOMPARE(received, answer);
    QCOMPARE(activations, requests);
    QCOMPARE(toggled, toggles);
    QCOMPARE(tokenGiven, token);
    QVERIFY(first.isListening());
    laterStart next(name);
    QTRY_VERIFY(next.done);
    QVERIFY(next.handedOver);
}

QTEST_MAIN(tst_SingleInstance)
#include "singleinstance_test.moc"
