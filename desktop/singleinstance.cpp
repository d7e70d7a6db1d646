#include "desktop/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>

#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// The request a later program sends, and the running program's answer once it has acted.
const QByteArray raiseRequest = "raise\n";
const QByteArray raiseAnswer = "ok\n";

// How long a later program waits for the running one (milliseconds): to connect and to hear
// that the window came to the front, and to take its turn when two start at once.
const int answerTimeout = 3000;
const int turnTimeout = 10000;

QString userId() {
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

#ifdef Q_OS_UNIX

// The turn of one starting program: a lock on a file, taken when the constructor returns
// (or given up after turnTimeout) and released by the destructor. The system releases it when
// the program ends in any way, so a killed program never leaves it behind.
class startTurn {
public:
    explicit startTurn(const QByteArray &path)
        : descriptor(::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                            S_IRUSR | S_IWUSR)) {
        if (descriptor < 0) {
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && waited.elapsed() < turnTimeout) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return;
            }
            ::usleep(10 * 1000);
        }
    }
    ~startTurn() {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    startTurn(const startTurn &) = delete;
    startTurn &operator=(const startTurn &) = delete;

private:
    int descriptor;
};

// The socket address of path; false when the path does not fit in one.
bool socketAddress(const QByteArray &path, sockaddr_un &address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

void closeDescriptor(int descriptor) {
    while (::close(descriptor) != 0 && errno == EINTR) {
    }
}

#else

// Without Unix domain sockets no program hands over, so there is no turn to take.
class startTurn {
public:
    explicit startTurn(const QByteArray &) {}
};

#endif

} // namespace

QString singleInstance::serverNameFor(const QString &filesFolder) {
    const QByteArray folder = QDir::cleanPath(QDir(filesFolder).absolutePath()).toUtf8();
    const QByteArray hash =
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("tarnivox-%1-%2").arg(userId(), QString::fromLatin1(hash));
}

singleInstance::singleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), socketPath(QFile::encodeName(QDir::temp().absoluteFilePath(serverName))) {}

singleInstance::~singleInstance() {
#ifdef Q_OS_UNIX
    // Open connections close with their watchers; the socket file goes with the listener, so
    // the next start need not take over a leftover.
    for (QSocketNotifier *watcher : findChildren<QSocketNotifier *>()) {
        closeDescriptor(int(watcher->socket()));
    }
    if (listener >= 0) {
        ::unlink(socketPath.constData());
    }
#endif
}

bool singleInstance::handOverOrListen() {
    // One program at a time looks and starts listening. Without the turn (a folder that cannot
    // be written, or a program that keeps it beyond turnTimeout) the program goes on all the
    // same.
    const startTurn turn(socketPath + ".lock");
    if (handOver()) {
        return true;
    }
    // Nobody answers on a socket file that is there, so it is a leftover of a program that
    // was killed: listen() puts a new one in its place.
    static_cast<void>(listen());
    return false;
}

bool singleInstance::isListening() const {
    return listener >= 0;
}

#ifdef Q_OS_UNIX

bool singleInstance::handOver() {
    sockaddr_un address;
    if (!socketAddress(socketPath, address)) {
        return false;
    }
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return false;
    }
    // Connecting, sending and each wait for the answer give up after answerTimeout.
    const timeval limit = {answerTimeout / 1000, (answerTimeout % 1000) * 1000};
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    int connected;
    do {
        connected =
            ::connect(connection, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    } while (connected != 0 && errno == EINTR);
    if (connected != 0) {
        closeDescriptor(connection);
        return false;
    }
    // Connected: a program holds the files. The answer tells that its window came to the
    // front; one too busy to answer in time still holds the files, so this one ends anyway.
    if (::send(connection, raiseRequest.constData(), size_t(raiseRequest.size()), MSG_NOSIGNAL) ==
        raiseRequest.size()) {
        QByteArray answer;
        char buffer[16];
        while (!answer.endsWith('\n')) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            answer.append(buffer, qsizetype(got));
        }
    }
    closeDescriptor(connection);
    return true;
}

bool singleInstance::listen() {
    // The socket is made in a new folder only this user can enter, made readable and
    // writable by this user alone, and then moved to its name: at no moment can another user
    // connect to it.
    QByteArray folder = socketPath + ".XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        return false;
    }
    const QByteArray privatePath = folder + "/socket";
    sockaddr_un address;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    bool listening =
        socket >= 0 && socketAddress(privatePath, address) &&
        ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    listening = listening && ::chmod(privatePath.constData(), S_IRUSR | S_IWUSR) == 0 &&
                ::listen(socket, SOMAXCONN) == 0 &&
                ::rename(privatePath.constData(), socketPath.constData()) == 0;
    ::unlink(privatePath.constData());
    ::rmdir(folder.constData());
    if (!listening) {
        if (socket >= 0) {
            closeDescriptor(socket);
        }
        return false;
    }
    listener = socket;
    auto *watcher = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(watcher, &QSocketNotifier::activated, this, &singleInstance::answerNewConnections);
    return true;
}

void singleInstance::answerNewConnections() {
    for (;;) {
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR) {
                continue;
            }
            return; // none left (or the peer gave up before it was taken)
        }
        auto *watcher = new QSocketNotifier(connection, QSocketNotifier::Read, this);
        auto received = std::make_shared<QByteArray>();
        connect(watcher, &QSocketNotifier::activated, this,
                [this, watcher, received] { readRequest(watcher, *received); });
    }
}

void singleInstance::readRequest(QSocketNotifier *watcher, QByteArray &received) {
    const int connection = int(watcher->socket());
    char buffer[64];
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (got > 0) {
        received.append(buffer, qsizetype(got));
        if (!received.contains('\n') && received.size() <= raiseRequest.size()) {
            return; // the rest of the line is still on its way
        }
        if (received == raiseRequest) {
            emit activationRequested();
            static_cast<void>(::send(connection, raiseAnswer.constData(),
                                     size_t(raiseAnswer.size()), MSG_NOSIGNAL));
        }
    }
    // Answered, closed by the peer, or not the request: the connection ends.
    // The watcher leaves the children, which the destructor closes, with its descriptor.
    watcher->setEnabled(false);
    watcher->setParent(nullptr);
    watcher->deleteLater();
    closeDescriptor(connection);
}

#else

bool singleInstance::handOver() {
    return false;
}

bool singleInstance::listen() {
    return false;
}

void singleInstance::answerNewConnections() {}

void singleInstance::readRequest(QSocketNotifier *, QByteArray &) {}

#endif
