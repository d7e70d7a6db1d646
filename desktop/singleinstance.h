#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// Keeps one window program running per user and per folder of user files: two windows on the
// same files would overwrite each other's variables and history at close. The first program
// listens on a local socket named after the user and the folder; a later one finds it there,
// asks it to come to the front and ends. The socket is a plain Unix domain socket watched by
// the event loop, so the program starts without loading any network library; on systems
// without such sockets every program runs on alone.
class singleInstance : public QObject {
    Q_OBJECT

public:
    // The socket name for the current user and the folder that holds the user's files.
    static QString serverNameFor(const QString &filesFolder);

    explicit singleInstance(const QString &serverName, QObject *parent = nullptr);
    ~singleInstance() override;

    // Asks the program already listening under the name to come to the front and returns
    // true: this program should then end. Otherwise listens under the name itself, replacing
    // a socket that a killed program left behind, and returns false. Two programs starting at
    // the same moment take turns, so exactly one of them listens. When the socket cannot be
    // made at all, false is returned without listening: the program runs on alone.
    bool handOverOrListen();
    bool isListening() const;

signals:
    // A later program asked this one to come to the front.
    void activationRequested();

private:
    // True when a program listening under the name took the request.
    bool handOver();
    // Makes the socket, readable and writable by this user only, and listens on it.
    bool listen();
    void answerNewConnections();
    // Reads what a later program sent on connection; answers and closes once a line is in.
    void readRequest(QSocketNotifier *watcher, QByteArray &received);

    QByteArray socketPath;
    int listener = -1;
};
