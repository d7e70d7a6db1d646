#include "ui/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>

#ifdef Q_OS_UNIX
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

} // namespace

QString singleInstance::serverNameFor(const QString &filesFolder) {
    const QByteArray folder = QDir::cleanPath(QDir(filesFolder).absolutePath()).toUtf8();
    const QByteArray hash =
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("tarnivox-%1-%2").arg(userId(), QString::fromLatin1(hash));
}

singleInstance::singleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), name(serverName) {
    // Only the same user may ask this program to come to the front.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, &singleInstance::answerNewConnections);
}

singleInstance::~singleInstance() = default;

bool singleInstance::handOverOrListen() {
    // One program at a time looks and starts listening; a lock left by a killed program is
    // taken over by QLockFile. Without the lock (a folder that cannot be written) the program
    // goes on all the same.
    QLockFile turn(QDir::temp().absoluteFilePath(name + QStringLiteral(".lock")));
    static_cast<void>(turn.tryLock(turnTimeout));
    if (handOver()) {
        return true;
    }
    if (!server.listen(name)) {
        // Nobody answers on the socket, so it is a leftover of a program that was killed.
        QLocalServer::removeServer(name);
        if (!server.listen(name)) {
            return false;
        }
    }
    return false;
}

bool singleInstance::isListening() const {
    return server.isListening();
}

bool singleInstance::handOver() {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(answerTimeout)) {
        return false;
    }
    // Connected: a program holds the files. The answer tells that its window came to the
    // front; one too busy to answer in time still holds the files, so this one ends anyway.
    socket.write(raiseRequest);
    if (socket.waitForBytesWritten(answerTimeout)) {
        QByteArray answer;
        while (!answer.endsWith('\n') && socket.waitForReadyRead(answerTimeout)) {
            answer += socket.readAll();
        }
    }
    return true;
}

void singleInstance::answerNewConnections() {
    while (QLocalSocket *socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > raiseRequest.size()) {
                    socket->disconnectFromServer();
                }
                return;
            }
            if (socket->readLine(64) == raiseRequest) {
                emit activationRequested();
                socket->write(raiseAnswer);
            }
            socket->disconnectFromServer();
        });
    }
}

void bringToFront(QWidget *window) {
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
