#include "desktop/singleinstance.h"

#include "base/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// The requests a later program sends: a word, alone or with a blank and its activation token,
// then a line break. The running program answers once it has acted.
struct requestWord {
    const char *word;
    singleInstance::request asked;
};
const requestWord requestWords[] = {
    {"raise", singleInstance::request::raise},
    {"toggle", singleInstance::request::toggle},
};
const QByteArray answerDone = "ok\n";
const int longestToken = 255;
const qsizetype longestWord = 6; // "toggle"

QByteArray wordFor(singleInstance::request asked) {
    for (const requestWord &row : requestWords) {
        if (row.asked == asked) {
            return row.word;
        }
    }
    return requestWords[0].word;
}

// How long a later program waits for the running one (milliseconds): to connect and to hear
// that the window came to the front, and to take its turn when two start at once.
const int answerTimeout = 3000;
const int turnTimeout = 10000;
// The running program serves this many connections at once, closes one that has not sent its
// line in idleTimeout milliseconds, and waits this long before it accepts again after running
// out of file descriptors.
const int connectionCap = 8;
const int idleTimeout = 3000;
const int descriptorPause = 500;

QString userId() {
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

#ifdef Q_OS_UNIX

// A folder that only this user can enter and change: a real folder (no link), the user's own,
// with the permission bits 0700.
bool privateFolder(const QByteArray &path) {
    struct stat status;
    return !path.isEmpty() && path.startsWith('/') && ::lstat(path.constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & 07777) == 0700;
}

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

// Whether the process at the other end of the connected socket runs as this user.
bool peerIsThisUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::getuid();
}

#endif

} // namespace

QByteArray singleInstance::runtimeFolder() {
#ifdef Q_OS_UNIX
    // A relative value, another user's folder or one that others may enter is not used.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (privateFolder(runtime)) {
        return runtime;
    }
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/tarnivox-" + userId().toLatin1();
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST) {
        return QByteArray();
    }
    return privateFolder(own) ? own : QByteArray();
#else
    return QByteArray();
#endif
}

bool singleInstance::validToken(const QByteArray &token) {
    if (token.isEmpty() || token.size() > longestToken) {
        return false;
    }
    for (const char c : token) {
        if (c <= ' ' || c > '~') {
            return false;
        }
    }
    return true;
}

QString singleInstance::serverNameFor(const QString &filesFolder) {
    const QByteArray folder = QDir::cleanPath(QDir(filesFolder).absolutePath()).toUtf8();
    const QByteArray hash =
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("tarnivox-%1-%2").arg(userId(), QString::fromLatin1(hash));
}

singleInstance::singleInstance(const QString &serverName, QObject *parent) : QObject(parent) {
    const QByteArray folder = runtimeFolder();
    if (!folder.isEmpty()) {
        socketPath = folder + '/' + QFile::encodeName(serverName);
    }
}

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

bool singleInstance::handOverOrListen(request asked) {
    if (socketPath.isEmpty()) {
        return false; // no private folder: the program runs on alone
    }
    // One program at a time looks and starts listening. The lock file is removed when the
    // turn ends. Without the turn (a program that keeps it beyond turnTimeout) the program
    // goes on all the same.
    base::fileLock turn;
    static_cast<void>(turn.acquireWithin(socketPath.toStdString(), turnTimeout));
    if (handOver(asked)) {
        return true;
    }
    // Nobody of this user answers on a socket file that is there, so it is a leftover of a
    // program that was killed: listen() puts a new one in its place.
    static_cast<void>(listen());
    return false;
}

bool singleInstance::holdFilesAlone(const QString &filesFolder) {
    if (isListening()) {
        return true;
    }
    QDir().mkpath(filesFolder);
    const std::string name =
        QFile::encodeName(QDir(filesFolder).filePath(QStringLiteral("instance"))).toStdString();
    return filesLock.acquireWithin(name, 0) != base::lockResult::busy;
}

bool singleInstance::isListening() const {
    return listener >= 0;
}

#ifdef Q_OS_UNIX

bool singleInstance::handOver(request asked) {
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
    // A socket that another user listens on is never handed over to: it learns nothing, and
    // this program takes the name over.
    if (connected != 0 || !peerIsThisUser(connection)) {
        closeDescriptor(connection);
        return false;
    }
    // Connected: a program of this user holds the files. The answer tells that its window came
    // to the front; one too busy to answer in time still holds the files, so this one ends
    // anyway. The launcher's token goes with the request, as only the running window can use it
    // now: a Wayland activation token, else an X11 start-up id.
    QByteArray request = wordFor(asked);
    QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (!validToken(token)) {
        token = qgetenv("DESKTOP_STARTUP_ID");
    }
    if (validToken(token)) {
        request += ' ' + token;
    }
    request += '\n';
    if (::send(connection, request.constData(), size_t(request.size()), MSG_NOSIGNAL) ==
        request.size()) {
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
    listenerWatcher = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(listenerWatcher, &QSocketNotifier::activated, this,
            &singleInstance::answerNewConnections);
    return true;
}

void singleInstance::answerNewConnections() {
    while (connections < connectionCap) {
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The waiting connection would wake the event loop at once, again and again:
                // accepting pauses until descriptors may be free again.
                listenerWatcher->setEnabled(false);
                QTimer::singleShot(descriptorPause, this, [this] {
                    if (connections < connectionCap) {
                        listenerWatcher->setEnabled(true);
                    }
                });
            }
            return; // none left (or the peer gave up before it was taken)
        }
        // Another user (only root can reach the folder at all) gets nothing.
        if (!peerIsThisUser(connection)) {
            closeDescriptor(connection);
            continue;
        }
        ++connections;
        auto *watcher = new QSocketNotifier(connection, QSocketNotifier::Read, this);
        auto received = std::make_shared<QByteArray>();
        connect(watcher, &QSocketNotifier::activated, this,
                [this, watcher, received] { readRequest(watcher, *received); });
        // A connection that sends nothing is not kept waiting for.
        auto *idle = new QTimer(watcher);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this, [this, watcher] { endConnection(watcher); });
        idle->start(idleTimeout);
    }
    // At the cap: new connections wait in the system's queue until one ends.
    listenerWatcher->setEnabled(false);
}

void singleInstance::readRequest(QSocketNotifier *watcher, QByteArray &received) {
    const int connection = int(watcher->socket());
    char buffer[512];
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    const qsizetype longestRequest = longestWord + 1 + longestToken + 1;
    if (got > 0) {
        received.append(buffer, qsizetype(got));
        if (!received.contains('\n') && received.size() < longestRequest) {
            return; // the rest of the line is still on its way
        }
        // Exactly one line: a known word, alone or with one blank and a token.
        if (received.endsWith('\n') && received.count('\n') == 1) {
            const QByteArray line = received.chopped(1);
            const qsizetype blank = line.indexOf(' ');
            const QByteArray word = blank < 0 ? line : line.left(blank);
            const QByteArray token = blank < 0 ? QByteArray() : line.mid(blank + 1);
            for (const requestWord &row : requestWords) {
                if (word != row.word || (blank >= 0 && !validToken(token))) {
                    continue;
                }
                if (row.asked == request::toggle) {
                    emit toggleRequested(token);
                } else {
                    emit activationRequested(token);
                }
                static_cast<void>(::send(connection, answerDone.constData(),
                                         size_t(answerDone.size()), MSG_NOSIGNAL));
                break;
            }
        }
    }
    // Answered, closed by the peer, or not the request: the connection ends.
    endConnection(watcher);
}

void singleInstance::endConnection(QSocketNotifier *watcher) {
    if (watcher->parent() != this) {
        return; // ended already
    }
    // The watcher leaves the children, which the destructor closes, with its descriptor.
    const int connection = int(watcher->socket());
    watcher->setEnabled(false);
    watcher->setParent(nullptr);
    watcher->deleteLater();
    closeDescriptor(connection);
    --connections;
    if (listenerWatcher != nullptr && connections < connectionCap) {
        listenerWatcher->setEnabled(true);
    }
}

#else

bool singleInstance::handOver(request) {
    return false;
}

bool singleInstance::listen() {
    return false;
}

void singleInstance::answerNewConnections() {}

void singleInstance::readRequest(QSocketNotifier *, QByteArray &) {}

void singleInstance::endConnection(QSocketNotifier *) {}

#endif
