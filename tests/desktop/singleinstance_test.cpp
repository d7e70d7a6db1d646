// One window program per user and folder of user files: the second start hands over to the
// first, and a socket left by a killed program does not block the next start. Real local
// sockets in the system's temporary folder, each test under a name of its own.
#include "desktop/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUuid>

#include <atomic>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
    explicit laterStart(const QString &name)
        : worker([this, name] {
              singleInstance instance(name);
              handedOver = instance.handOverOrListen();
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

} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT

private slots:
    void namePerUserAndFolder();
    void secondStartHandsOverToTheFirst();
    void startAfterTheFirstEndedListensItself();
    void staleSocketDoesNotBlockTheNextStart();
    void socketIsPrivateAndAnswersOnlyTheRequest_data();
    void socketIsPrivateAndAnswersOnlyTheRequest();
};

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
    const QByteArray path = QFile::encodeName(QDir::temp().absoluteFilePath(name));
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
    QTest::newRow("the request") << QByteArray("raise\n") << QByteArray("ok\n") << 1;
    QTest::newRow("the request in pieces") << QByteArray("ra|ise|\n") << QByteArray("ok\n") << 1;
    QTest::newRow("another line") << QByteArray("quit\n") << QByteArray() << 0;
    QTest::newRow("the request and more") << QByteArray("raise\nraise\n") << QByteArray() << 0;
    QTest::newRow("a long line without its end") << QByteArray(4096, 'x') << QByteArray() << 0;
    QTest::newRow("nothing, then closed") << QByteArray() << QByteArray() << 0;
}

// Only this user may connect, and only the exact request brings the window to the front; any
// other input closes the connection without an answer and leaves the program listening.
void tst_SingleInstance::socketIsPrivateAndAnswersOnlyTheRequest() {
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, answer);
    QFETCH(int, requests);
    const QString name = uniqueName();
    singleInstance first(name);
    QVERIFY(!first.handOverOrListen());
    int activations = 0;
    connect(&first, &singleInstance::activationRequested, this, [&activations] { ++activations; });
    const QByteArray path = QFile::encodeName(QDir::temp().absoluteFilePath(name));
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
    QVERIFY(first.isListening());
    laterStart next(name);
    QTRY_VERIFY(next.done);
    QVERIFY(next.handedOver);
}

QTEST_MAIN(tst_SingleInstance)
#include "singleinstance_test.moc"
