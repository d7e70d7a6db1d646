/*
 * Runs the update checker against a small HTTP server in the same process and checks which signals
 * it emits, how often and with which argument. Apart from the closed-port row, the networked tests
 * store a page for the check path, point the checker at the server's port and start the check.
 * They then run the event loop, which lets both the checker and the server make progress. The
 * server notes the request targets, so the tests can also count requests. The server has to listen
 * before its address is asked for, and the spies have to be attached before the check starts.
 */
#include "updates/updatechecker.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMetaMethod>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// An HTTP/1.1 server on 127.0.0.1 that answers every GET with the answer set for its path
// (404 for other paths) and records the request targets it received.
class httpServer : public QObject {
public:
    struct answer {
        QByteArray statusLine = "200 OK";
        QByteArray body;
        QByteArray extraHeaders; // whole header lines, each ending in "\r\n"
        bool silent = false;     // accept and read the request, never answer
        int dripInterval = 0;    // milliseconds between single body bytes; 0 sends it at once
    };

    // No port is passed, so the system picks a free one. serverPort() is 0 until this has
    // succeeded, which is why the tests verify the result before they call url().
    bool listen() {
        connect(&server, &QTcpServer::newConnection, this, &httpServer::accept);
        return server.listen(QHostAddress::LocalHost);
    }

    QUrl url(const QString &target) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(target));
    }

    // Files a copy under the path without its query and replaces an earlier page for that path. A
    // later change to the caller's page has no effect until it is set again.
    void setAnswer(const QByteArray &path, const answer &page) { answers.insert(path, page); }

    QList<QByteArray> targets; // request targets in arrival order
    int bytesDripped = 0;      // body bytes sent one at a time so far

private:
    void accept() {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            // The socket moves from the QTcpServer to this object and is not deleted when its
            // connection ends. A pointer used as key in received therefore can't come back for
            // another connection while this object lives.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *socket) {
        // TCP may deliver a request in pieces, so the bytes are collected per socket, and nothing
        // is answered before the blank line that ends the headers.
        QByteArray &request = received[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        // A request line has three parts, as in "GET /check_version.php?id=1 HTTP/1.1", and the
        // middle one is the target. With another count there is no answer and no entry in targets.
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        request.clear();
        if (requestLine.size() != 3) {
            return;
        }
        const QByteArray target = requestLine.at(1);
        // Noted before the page is chosen, so silent pages and unknown paths count as received
        // too. destroyedWhileChecking waits for this entry.
        targets.append(target);
        const QByteArray path = target.left(target.indexOf('?'));

        answer page;
        page.statusLine = "404 Not Found";
        page.body = "<html>no such page</html>";
        // value() hands back its second argument when the path has no entry, so the 404 page built
        // above stays in place.
        page = answers.value(path, page);
        if (page.silent) {
            return;
        }
        // Content-Length names the whole body even if it is dripped, so a client that has the
        // headers knows that the answer is incomplete until the last byte.
        socket->write("HTTP/1.1 " + page.statusLine + "\r\n" + page.extraHeaders +
                      "Content-Type: text/plain\r\nContent-Length: " +
                      QByteArray::number(page.body.size()) + "\r\nConnection: close\r\n\r\n");
        if (page.dripInterval > 0) {
            drip(socket, page.body, page.dripInterval);
            return;
        }
        socket->write(page.body);
        // Closes after the bytes still waiting have been written, so the 10 MB body is not cut off
        // here.
        socket->disconnectFromHost();
    }

    // Sends body one byte per interval while the client stays connected.
    void drip(QTcpSocket *socket, const QByteArray &body, int interval) {
        auto *timer = new QTimer(socket);
        // The lambda keeps its own copy of body, because the page in read() is gone when the timer
        // first fires, and mutable lets sent count on from call to call. body needs at least one
        // byte: sent is already 1 when it is first compared with the size.
        connect(timer, &QTimer::timeout, socket, [this, socket, timer, body, sent = 0]() mutable {
            if (socket->state() != QAbstractSocket::ConnectedState) {
                return timer->stop();
            }
            socket->write(body.mid(sent++, 1));
            ++bytesDripped;
            if (sent == body.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        timer->start(interval);
    }

    QTcpServer server;
    QHash<QByteArray, answer> answers;
    QHash<QTcpSocket *, QByteArray> received;
};

// What a check is expected to end with. The first two stand for updatesChecked with false or true,
// the last two for errorOccurred with false (the answer is no version) or true (the request itself
// failed).
enum class outcome { noNewVersion, newVersion, invalidAnswer, httpError };

enum class serverKind { answering, closedPort };

const QByteArray checkTarget = "/check_version.php?id=1&check_version=1";

} // namespace

Q_DECLARE_METATYPE(outcome)
Q_DECLARE_METATYPE(serverKind)

class updateCheckerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase first, then the other tests in the order of declaration. A slot
    // ending in _data fills the table for the slot it is named after, which then runs once per
    // row.
    void initTestCase();
    void defaults();
    void metaObjectOrder();
    void answers_data();
    void answers();
    void busyUntilSignalsDelivered_data();
    void busyUntilSignalsDelivered();
    void secondCheckWhileRunning();
    void drippingServerMeetsTheDeadline();
    void newVersionAvailableDirect_data();
    void newVersionAvailableDirect();
    void destroyedWhileChecking();

private:
    // Waits until the check has ended with one signal and gives a stray second one time to come.
    static void waitForEnd(QSignalSpy &checked, QSignalSpy &errors) {
        // On a time-out the macro returns from this helper only, not from the test, so a caller
        // that wants to stop must ask QTest::currentTestFailed() afterwards. Both waits keep the
        // event loop running, without which no answer would arrive.
        QTRY_VERIFY_WITH_TIMEOUT(checked.count() + errors.count() > 0, 30000);
        QTest::qWait(200);
    }
};

void updateCheckerTest::initTestCase() {
    // The servers are local; a proxy from the environment must not stand in between.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
}

void updateCheckerTest::defaults() {
    updates::updateChecker checker(programVersion);
    const QString server = QStringLiteral("http://" TARNIVOX_UPDATE_HOST);
    QCOMPARE(updates::serverAddress(), server);
    QCOMPARE(checker.getCheckUrl(),
             QUrl(server + QStringLiteral("/check_version.php?id=1&check_version=1")));
    QCOMPARE(checker.getDownloadUrl(), QUrl(server + QStringLiteral("/software.php?id=1")));
    QCOMPARE(updates::contactUrl(), QUrl(server + QStringLiteral("/contact.php")));
    QCOMPARE(checker.getVersion().toString(), QStringLiteral("2.1.1.4"));
    QCOMPARE(checker.getTimeout(), 30000);
    QVERIFY(!checker.isChecking());
    QVERIFY(checker.parent() == nullptr);
}

// Fixes the order of the signals and slots, which is also the order of their method indexes.
// Adding, moving or renaming one fails the test, and so does a default argument, for which moc
// adds a further entry.
void updateCheckerTest::metaObjectOrder() {
    const QMetaObject &meta = updates::updateChecker::staticMetaObject;
    QList<QByteArray> names;
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        names.append(meta.method(index).name());
    }
    const QList<QByteArray> expected = {"updatesChecked",  "readSucces",
                                        "errorOccurred",   "checkForUpdates",
                                        "setVersion",      "newVersionAvailable",
                                        "requestFinished", "newVersionAvailableTranslator"};
    QCOMPARE(names, expected);
}

void updateCheckerTest::answers_data() {
    QTest::addColumn<serverKind>("kind");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("readText"); // null: readSucces must not be emitted
    QTest::addColumn<outcome>("expected");

    const auto ok = QByteArray("200 OK");
    const auto answering = serverKind::answering;
    // A null string, not an empty one: answers() tells the two apart with isNull().
    const QString none;
    const QByteArray maximum(updates::updateChecker::maximumAnswerSize - 9, 'x');

    QTest::newRow("same version") << answering << ok << QByteArray("2.1.1.4") << false << "2.1.1.4"
                                  << outcome::noNewVersion;
    QTest::newRow("next revision")
        << answering << ok << QByteArray("2.1.1.5") << false << "2.1.1.5" << outcome::newVersion;
    QTest::newRow("pre-release of same version") << answering << ok << QByteArray("2.1.1.4 1")
                                                 << false << "2.1.1.4 1" << outcome::noNewVersion;
    QTest::newRow("pre-release of next revision") << answering << ok << QByteArray("2.1.1.5 1")
                                                  << false << "2.1.1.5 1" << outcome::newVersion;
    QTest::newRow("next major, mark 0") << answering << ok << QByteArray("3.0.0.0 0") << false
                                        << "3.0.0.0 0" << outcome::newVersion;
    QTest::newRow("older version")
        << answering << ok << QByteArray("2.1.0.9") << false << "2.1.0.9" << outcome::noNewVersion;
    QTest::newRow("six bytes") << answering << ok << QByteArray("2.1.15") << false << none
                               << outcome::invalidAnswer;
    QTest::newRow("empty body") << answering << ok << QByteArray() << false << none
                                << outcome::invalidAnswer;
    QTest::newRow("line feed after version")
        << answering << ok << QByteArray("2.1.1.5\n") << false << "2.1.1.5" << outcome::newVersion;
    QTest::newRow("CR LF after pre-release mark") << answering << ok << QByteArray("2.1.1.5 1\r\n")
                                                  << false << "2.1.1.5 1" << outcome::newVersion;
    QTest::newRow("blanks and tab around") << answering << ok << QByteArray(" \t2.1.1.4 \r\n")
                                           << false << "2.1.1.4" << outcome::noNewVersion;
    // The length 13 keeps the bytes from the zero byte on: 7 for the version, 1 line feed, 1 zero
    // byte, 4 for junk. The cut at the zero byte has to come before the trimming; in the other
    // order the line feed would not be at the end yet and would stay in the text.
    QTest::newRow("line feed before zero byte")
        << answering << ok << QByteArray("2.1.1.5\n\0junk", 13) << false << "2.1.1.5"
        << outcome::newVersion;
    QTest::newRow("only white space") << answering << ok << QByteArray(" \r\n\r\n \t\n") << false
                                      << none << outcome::invalidAnswer;
    QTest::newRow("six bytes and a line feed")
        << answering << ok << QByteArray("2.1.15\n") << false << none << outcome::invalidAnswer;
    QTest::newRow("text ends at zero byte") << answering << ok << QByteArray("2.1.1.5\0junk.", 13)
                                            << false << "2.1.1.5" << outcome::newVersion;
    QTest::newRow("four dots") << answering << ok << QByteArray("1.2.3.4.5") << false << "1.2.3.4.5"
                               << outcome::invalidAnswer;
    QTest::newRow("letter in a number") << answering << ok << QByteArray("1.2.3.x4") << false
                                        << "1.2.3.x4" << outcome::invalidAnswer;
    QTest::newRow("first number 70000") << answering << ok << QByteArray("70000.1.1.1") << false
                                        << "70000.1.1.1" << outcome::invalidAnswer;
    QTest::newRow("longest answer read")
        << answering << ok << QByteArray("2.1.1.5 1" + maximum) << false
        << QString::fromLatin1("2.1.1.5 1" + maximum) << outcome::newVersion;
    // An answer over the cap is refused whole and not shortened to the cap, as its first bytes
    // would read as a newer version.
    QTest::newRow("one byte too long") << answering << ok << QByteArray("2.1.1.5 1x" + maximum)
                                       << false << none << outcome::invalidAnswer;
    QTest::newRow("10 MB body") << answering << ok
                                << QByteArray("2.1.1.5 1") + QByteArray(10 * 1024 * 1024, 'x')
                                << false << none << outcome::invalidAnswer;
    QTest::newRow("HTTP 404 with a version page")
        << answering << QByteArray("404 Not Found") << QByteArray("9.9.9.9") << false << none
        << outcome::httpError;
    QTest::newRow("HTTP 500") << answering << QByteArray("500 Internal Server Error")
                              << QByteArray("<html>oops</html>") << false << none
                              << outcome::httpError;
    // Both the status and the size are wrong here, and the status has to win: errorOccurred
    // carries true.
    QTest::newRow("HTTP 404 with a page longer than the cap")
        << answering << QByteArray("404 Not Found") << QByteArray(64 * 1024, 'x') << false << none
        << outcome::httpError;
    // The redirect counts as an answer, so its own body goes out through readSucces and then fails
    // to parse as a version.
    QTest::newRow("302 redirect not followed")
        << answering << QByteArray("302 Found") << QByteArray("<html>moved</html>") << false
        << "<html>moved</html>" << outcome::invalidAnswer;
    QTest::newRow("closed port") << serverKind::closedPort << ok << QByteArray() << false << none
                                 << outcome::httpError;
    QTest::newRow("accepts, never answers")
        << answering << ok << QByteArray() << true << none << outcome::httpError;
}

void updateCheckerTest::answers() {
    QFETCH(serverKind, kind);
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, body);
    QFETCH(bool, silent);
    QFETCH(QString, readText);
    QFETCH(outcome, expected);

    httpServer server;
    QVERIFY(server.listen());
    httpServer::answer page;
    page.statusLine = statusLine;
    page.body = body;
    page.silent = silent;
    // Where the redirect points: following it would find a newer version.
    page.extraHeaders = "Location: " + server.url("/moved.php").toEncoded() + "\r\n";
    server.setAnswer("/check_version.php", page);
    httpServer::answer moved;
    moved.body = "9.9.9.9";
    server.setAnswer("/moved.php", moved);

    updates::updateChecker checker(version(2, 1, 1, 4, false));
    if (kind == serverKind::closedPort) {
        // Listening once finds a free port. This server is destroyed at the end of the block,
        // before the check starts, so nothing listens there any more.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        checker.setCheckUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()) +
                                 QString::fromLatin1(checkTarget)));
    } else {
        checker.setCheckUrl(server.url(QString::fromLatin1(checkTarget)));
    }
    // Without a shorter limit the silent server would hold the check for the default 30 seconds,
    // which is as long as waitForEnd waits.
    if (silent) {
        checker.setTimeout(1500);
    }

    QSignalSpy read(&checker, &updates::updateChecker::readSucces);
    QSignalSpy checked(&checker, &updates::updateChecker::updatesChecked);
    QSignalSpy errors(&checker, &updates::updateChecker::errorOccurred);

    QVERIFY(checker.checkForUpdates());
    QVERIFY(checker.isChecking());
    waitForEnd(checked, errors);
    if (QTest::currentTestFailed()) {
        return;
    }

    QCOMPARE(checked.count() + errors.count(), 1);
    switch (expected) {
    case outcome::noNewVersion:
    case outcome::newVersion:
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).toBool(), expected == outcome::newVersion);
        break;
    case outcome::invalidAnswer:
    case outcome::httpError:
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toBool(), expected == outcome::httpError);
        break;
    }
    if (readText.isNull()) {
        QCOMPARE(read.count(), 0);
    } else {
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.at(0).at(0).toString(), readText);
    }
    QVERIFY(!checker.isChecking());
    // A single recorded target shows that the redirect was not followed and the request not
    // repeated. The closed-port row does not contact this server.
    if (kind == serverKind::answering) {
        QCOMPARE(server.targets, QList<QByteArray>{checkTarget});
    }
}

// The rows cover the different signal paths: readSucces then updatesChecked, readSucces then
// errorOccurred, and errorOccurred alone for a short text and for an HTTP error.
void updateCheckerTest::busyUntilSignalsDelivered_data() {
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("new version") << QByteArray("200 OK") << QByteArray("2.1.1.5");
    QTest::newRow("invalid answer") << QByteArray("200 OK") << QByteArray("2.1.1.x5");
    QTest::newRow("short answer") << QByteArray("200 OK") << QByteArray("2.1");
    QTest::newRow("HTTP error") << QByteArray("404 Not Found") << QByteArray("2.1.1.5");
}

void updateCheckerTest::busyUntilSignalsDelivered() {
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, body);

    httpServer server;
    QVERIFY(server.listen());
    httpServer::answer page;
    page.statusLine = statusLine;
    page.body = body;
    server.setAnswer("/check_version.php", page);

    updates::updateChecker checker(programVersion);
    checker.setCheckUrl(server.url(QString::fromLatin1(checkTarget)));

    // Every signal of the answer tries to start another check, as a main window might.
    QList<bool> busyInside;
    QList<bool> startedInside;
    const auto tryAgain = [&] {
        busyInside.append(checker.isChecking());
        startedInside.append(checker.checkForUpdates());
    };
    // Connected before the spies, so tryAgain runs before a spy counts the same signal. A checker
    // that became free too early would accept the new check here.
    connect(&checker, &updates::updateChecker::readSucces, this, tryAgain);
    connect(&checker, &updates::updateChecker::updatesChecked, this, tryAgain);
    connect(&checker, &updates::updateChecker::errorOccurred, this, tryAgain);
    QSignalSpy checked(&checker, &updates::updateChecker::updatesChecked);
    QSignalSpy errors(&checker, &updates::updateChecker::errorOccurred);

    QVERIFY(checker.checkForUpdates());
    waitForEnd(checked, errors);

    // Guards the two checks below, which would also hold for empty lists.
    QVERIFY(!busyInside.isEmpty());
    QVERIFY(!busyInside.contains(false));
    QVERIFY(!startedInside.contains(true));
    QCOMPARE(server.targets.size(), 1);

    // Once the answer is handled, the checker is free for the next check.
    QVERIFY(!checker.isChecking());
    // Removes the lambda connections, whose context object is this test, and leaves the spies
    // connected, so their counts go on to 2.
    disconnect(&checker, nullptr, this, nullptr);
    QVERIFY(checker.checkForUpdates());
    QTRY_VERIFY_WITH_TIMEOUT(checked.count() + errors.count() == 2, 30000);
    QCOMPARE(server.targets.size(), 2);
}

void updateCheckerTest::secondCheckWhileRunning() {
    httpServer server;
    QVERIFY(server.listen());
    httpServer::answer page;
    page.body = "2.1.1.5";
    server.setAnswer("/check_version.php", page);

    updates::updateChecker checker(programVersion);
    checker.setCheckUrl(server.url(QString::fromLatin1(checkTarget)));
    QSignalSpy checked(&checker, &updates::updateChecker::updatesChecked);
    QSignalSpy errors(&checker, &updates::updateChecker::errorOccurred);

    QVERIFY(checker.checkForUpdates());
    QVERIFY(!checker.checkForUpdates());
    QVERIFY(checker.isChecking());
    waitForEnd(checked, errors);

    QCOMPARE(checked.count(), 1);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(server.targets.size(), 1);
}

void updateCheckerTest::drippingServerMeetsTheDeadline() {
    // A valid answer padded with blanks, one byte every 100 ms: 20 seconds to send, each byte
    // arriving long before a per-byte time-out of 1.5 seconds would strike.
    httpServer server;
    QVERIFY(server.listen());
    httpServer::answer page;
    page.body = "2.1.1.5" + QByteArray(193, ' ');
    page.dripInterval = 100;
    server.setAnswer("/check_version.php", page);

    updates::updateChecker checker(programVersion);
    checker.setCheckUrl(server.url(QString::fromLatin1(checkTarget)));
    checker.setTimeout(1500);
    QSignalSpy checked(&checker, &updates::updateChecker::updatesChecked);
    QSignalSpy errors(&checker, &updates::updateChecker::errorOccurred);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(checker.checkForUpdates());
    // waitForEnd is not used here, because its extra 200 ms would be counted in elapsed.
    QTRY_VERIFY_WITH_TIMEOUT(checked.count() + errors.count() > 0, 30000);
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(checked.count(), 0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toBool(), true);
    // The limit covers the whole request. 1400 leaves room for a timer that fires slightly early,
    // and 5000 for a slow machine, while staying far below the 20 seconds of the full body.
    QVERIFY2(elapsed >= 1400 && elapsed < 5000, QByteArray::number(elapsed));
    // About 15 bytes are sent in 1.5 seconds. At least 5 show that the check was ended while data
    // was still arriving.
    QVERIFY2(server.bytesDripped >= 5, QByteArray::number(server.bytesDripped));
    QVERIFY(!checker.isChecking());

    // The next check has the whole time again.
    page.body = "2.1.1.5\n";
    page.dripInterval = 0;
    server.setAnswer("/check_version.php", page);
    QVERIFY(checker.checkForUpdates());
    QTRY_VERIFY_WITH_TIMEOUT(checked.count() == 1, 30000);
    QCOMPARE(checked.at(0).at(0).toBool(), true);
    QCOMPARE(errors.count(), 1);
}

void updateCheckerTest::newVersionAvailableDirect_data() {
    QTest::addColumn<version>("running");
    QTest::addColumn<version>("compareWith");
    QTest::addColumn<bool>("newer");

    QTest::newRow("newer") << version(2, 1, 1, 4) << version(2, 1, 1, 5) << true;
    QTest::newRow("same") << version(2, 1, 1, 4) << version(2, 1, 1, 4) << false;
    QTest::newRow("pre-release of running")
        << version(2, 1, 1, 4) << version(2, 1, 1, 4, true) << false;
    QTest::newRow("release of running pre-release")
        << version(2, 1, 1, 4, true) << version(2, 1, 1, 4) << true;
}

// Needs no server and no event loop: the result is both returned and emitted through
// updatesChecked before the call returns, so the spy can be read at once.
void updateCheckerTest::newVersionAvailableDirect() {
    QFETCH(version, running);
    QFETCH(version, compareWith);
    QFETCH(bool, newer);

    updates::updateChecker checker(programVersion);
    checker.setVersion(running);
    QVERIFY(checker.getVersion() == running);
    QSignalSpy checked(&checker, &updates::updateChecker::updatesChecked);

    QCOMPARE(checker.newVersionAvailable(compareWith), newer);
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toBool(), newer);
}

void updateCheckerTest::destroyedWhileChecking() {
    httpServer server;
    QVERIFY(server.listen());
    httpServer::answer page;
    page.silent = true;
    server.setAnswer("/check_version.php", page);

    // A window closed during a check destroys the checker with the request still open.
    auto checker = std::make_unique<updates::updateChecker>(programVersion);
    checker->setCheckUrl(server.url(QString::fromLatin1(checkTarget)));
    QSignalSpy errors(checker.get(), &updates::updateChecker::errorOccurred);
    QVERIFY(checker->checkForUpdates());
    // The request has to reach the server before the checker is destroyed, or the test might cover
    // a check that was not sent yet.
    QTRY_COMPARE_WITH_TIMEOUT(server.targets.size(), 1, 30000);
    checker.reset();
    // Gives a late signal time to come. Tearing down an open request must not be reported as an
    // error.
    QTest::qWait(200);
    QCOMPARE(errors.count(), 0);
}

// Runs on a QCoreApplication, which gives the sockets their event loop without a display. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(updateCheckerTest)
#include "updatechecker_test.moc"
