#pragma once

#include "base/files.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// Keeps one window program running per user and per folder of user files: two windows on the
// same files would overwrite each other's variables and history at close. The first program
// listens on a local socket named after the user and the folder; a later one finds it there,
// asks it to come to the front, or to come to the front or hide as a key that summons it asks
// (handing on the desktop's activation token, which a Wayland compositor asks for before it
// raises a window, or the X11 start-up id whose feedback the window ends), and ends. The socket is
// a plain Unix domain socket watched by the event loop, so the program starts without loading any
// network library; on systems without such sockets every program runs on alone.
//
// Other users can neither reach nor imitate it: the socket and the lock of the turn lie in the
// user's runtime folder ($XDG_RUNTIME_DIR when it is absolute, the user's own and mode 0700,
// else a folder "tarnivox-<uid>" in the temporary folder checked the same way), each side checks
// the other's user id, and no request is taken from another user. The program stays responsive
// whatever connects: at most a few connections are served at once, one that has not sent its
// line within a few seconds is closed, and no connection is taken while file descriptors run
// out.
class singleInstance : public QObject {
    Q_OBJECT

public:
    // What a later program asks of the running one.
    enum class request {
        raise,  // come to the front
        toggle, // come to the front, or hide when already the active window
    };

    // The socket name for the current user and the folder that holds the user's files.
    static QString serverNameFor(const QString &filesFolder);

    // The folder the sockets lie in, checked and made as said above; empty when no such
    // folder can be had (the program then runs on alone).
    static QByteArray runtimeFolder();
    // Whether token may be handed on as an activation token: 1 to 255 printable ASCII
    // characters other than the blank.
    static bool validToken(const QByteArray &token);

    explicit singleInstance(const QString &serverName, QObject *parent = nullptr);
    ~singleInstance() override;

    // Asks the program already listening under the name to do what was asked (come to the
    // front unless said otherwise) and returns true: this program should then end. Otherwise
    // listens under the name itself, replacing a socket that a killed program left behind, and
    // returns false. Two programs starting at the same moment take turns, so exactly one of them
    // listens. When the socket cannot be made at all, false is returned without listening: the
    // program runs on alone.
    bool handOverOrListen(request asked = request::raise);
    bool isListening() const;

    // Without a private runtime folder there is no socket, and two programs on the same files
    // would lose each other's history. The program that does not listen then holds, for its
    // whole run, the lock of filesFolder + "/instance" (the folder made when missing): false
    // when another program of this user holds it already, and this one must not start. True
    // when this program listens, holds the lock, or no lock can be had there at all.
    bool holdFilesAlone(const QString &filesFolder);

    // The socket's path; empty when there is no runtime folder.
    QByteArray path() const { return socketPath; }

signals:
    // A later program asked this one to come to the front; token is the activation token it
    // handed on, empty when it had none.
    void activationRequested(const QByteArray &token);
    // A later program asked this one to come to the front, or to hide when its window is the
    // active one; token as for activationRequested.
    void toggleRequested(const QByteArray &token);

private:
    // True when a program listening under the name took the request.
    bool handOver(request asked);
    // Makes the socket, readable and writable by this user only, and listens on it.
    bool listen();
    void answerNewConnections();
    // Reads what a later program sent on connection; answers and closes once a line is in.
    void readRequest(QSocketNotifier *watcher, QByteArray &received);
    // Ends a connection and takes new ones again when the cap had stopped them.
    void endConnection(QSocketNotifier *watcher);

    QByteArray socketPath;
    int listener = -1;
    // Held by holdFilesAlone for the program's run.
    base::fileLock filesLock;
    QSocketNotifier *listenerWatcher = nullptr;
    int connections = 0;
};
