#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP server that answers every request with one status and body. Installed as
// the application's HTTP proxy, it receives the window's version checks, whatever host they
// are addressed to, so no test ever reaches the network.
class versionServer : public QTcpServer {
    Q_OBJECT

public:
    versionServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, &versionServer::accept);
    }

    // Routes every request of the process through this server.
    void installAsProxy() {
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), serverPort()));
    }

    void answer(int newStatus, const QByteArray &newBody) {
        status = newStatus;
        body = newBody;
    }

    // The request targets received so far, as absolute URLs.
    QList<QByteArray> requests;

private slots:
    void accept() {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

private:
    void read(QTcpSocket *socket) {
        QByteArray &request = pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        requests.append(requestLine.value(1));
        pending.remove(socket);
        const QByteArray reason = status == 200 ? "OK" : "Not Found";
        socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                      "\r\nContent-Type: text/plain\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    int status = 200;
    QByteArray body = "2.1.1.4";
    QHash<QTcpSocket *, QByteArray> pending;
};
