#include "updates/updatechecker.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace updates {

namespace {

// Backpressure: the reply holds at most this much unread, whatever the server sends. It is well
// above maximumAnswerSize so that the body is always read far enough to tell it is too long.
constexpr qint64 replyBufferSize = 16 * 1024;

} // namespace

updateChecker::updateChecker(const version &current)
    : QObject(nullptr), reply(nullptr), currentVersion(current), checkUrl(versionCheckUrl()),
      downloadUrl(downloadPageUrl()) {
    connect(this, &updateChecker::readSucces, this, &updateChecker::newVersionAvailableTranslator);
    // One deadline for the whole check: a time-out that restarted with every byte would let a
    // server that drips its answer hold the check for hours.
    // A coarse timer may fire up to 5 % late; the deadline is kept to the millisecond.
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, [this] {
        if (reply != nullptr) {
            reply->abort(); // finishes the reply; requestFinished reports a network error
        }
    });
}

updateChecker::~updateChecker() {
    // A reply still running dies with the manager; it must not call back into a half-destroyed
    // checker.
    if (reply != nullptr) {
        reply->disconnect(this);
    }
}

QUrl updateChecker::getDownloadUrl() const {
    return downloadUrl;
}

QUrl updateChecker::getCheckUrl() const {
    return checkUrl;
}

version updateChecker::getVersion() const {
    return currentVersion;
}

bool updateChecker::isChecking() const {
    return reply != nullptr;
}

void updateChecker::setCheckUrl(const QUrl &url) {
    checkUrl = url;
}

void updateChecker::setTimeout(int milliseconds) {
    timeout = milliseconds;
}

int updateChecker::getTimeout() const {
    return timeout;
}

bool updateChecker::checkForUpdates() {
    if (reply != nullptr) {
        return false;
    }

    QNetworkRequest request(checkUrl);
    // A redirect is answered as it stands (and then fails as a version text), never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);

    answer.clear();
    answerTooLong = false;
    reply = manager.get(request);
    reply->setReadBufferSize(replyBufferSize);
    deadline.start(timeout);

    QNetworkReply *started = reply;
    connect(started, &QNetworkReply::readyRead, this, [this, started] {
        if (reply != started || answerTooLong) {
            return;
        }
        answer += started->read(maximumAnswerSize + 1 - answer.size());
        if (answer.size() > maximumAnswerSize) {
            answerTooLong = true;
            started->abort(); // finishes the reply; requestFinished reports the invalid answer
        }
    });
    connect(started, &QNetworkReply::finished, this, &updateChecker::requestFinished);
    return true;
}

void updateChecker::setVersion(const version &newVersion) {
    currentVersion = newVersion;
}

bool updateChecker::newVersionAvailable(const version &compareWith) {
    const bool newer = compareWith > currentVersion;
    emit updatesChecked(newer);
    return newer;
}

void updateChecker::requestFinished() {
    QNetworkReply *finished = reply;
    if (finished == nullptr || (sender() != nullptr && sender() != finished)) {
        return;
    }
    deadline.stop();

    if (!answerTooLong && finished->error() == QNetworkReply::NoError) {
        answer += finished->read(maximumAnswerSize + 1 - answer.size());
        answerTooLong = answer.size() > maximumAnswerSize;
    }

    // The signals go out while reply is still set, so a checkForUpdates from a connected slot
    // is refused.
    // An HTTP error status is a network error whatever its page holds, a long page included
    // (the reading above stops at the cap for error pages too).
    const int status = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        emit errorOccurred(true);
    } else if (answerTooLong) {
        emit errorOccurred(false);
    } else if (finished->error() != QNetworkReply::NoError) {
        emit errorOccurred(true);
    } else {
        // The text ends at the first zero byte; white space around it (servers often end the
        // line with a line break) is not part of the version.
        const qsizetype end = answer.indexOf('\0');
        const QByteArray text = (end < 0 ? answer : answer.left(end)).trimmed();
        if (text.size() < 7) {
            emit errorOccurred(false);
        } else {
            emit readSucces(QString::fromLatin1(text));
        }
    }

    reply = nullptr;
    answer.clear();
    finished->disconnect(this);
    finished->deleteLater();
}

void updateChecker::newVersionAvailableTranslator(const QString &str) {
    version received(1, 0, 0, 0, false);
    if (!received.fromString(str)) {
        emit errorOccurred(false);
    } else {
        newVersionAvailable(received);
    }
}

} // namespace updates
