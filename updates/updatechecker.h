#pragma once

#include "updates/serveraddress.h"
#include "updates/version.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

namespace updates {

// Asks the maker's web server over HTTP which version is current and reports whether it is newer
// than the running one. Every started check ends with exactly one of updatesChecked and
// errorOccurred; the checker counts as busy until those signals have been delivered.
class updateChecker : public QObject {
    Q_OBJECT

public:
    // No parent; idle; both addresses built from serverAddress().
    explicit updateChecker(const version &current);
    ~updateChecker() override;

    // A check that has not ended this long after it started ends with errorOccurred(true),
    // however steadily the server is still sending.
    static constexpr int defaultTimeout = 30000;
    // A longer answer is not a version text; at most this much of it is read.
    static constexpr qint64 maximumAnswerSize = 4096;

    QUrl getDownloadUrl() const;
    QUrl getCheckUrl() const;
    version getVersion() const;
    // True from checkForUpdates until the answer's signals have been delivered.
    bool isChecking() const;

    // Points the next checks at another address; a running check is not affected.
    void setCheckUrl(const QUrl &url);
    // Milliseconds from the start of a check after which it fails (default defaultTimeout);
    // takes effect from the next check on.
    void setTimeout(int milliseconds);
    int getTimeout() const;

signals:
    void updatesChecked(const bool &newVersionAvailable);
    void readSucces(const QString &str);
    void errorOccurred(const bool &httpError);

public slots:
    // Starts a check. Returns false, and sends nothing, while a check is running.
    bool checkForUpdates();
    void setVersion(const version &newVersion);
    // Emits updatesChecked(compareWith > running version) and returns the same value.
    bool newVersionAvailable(const version &compareWith);

private slots:
    void requestFinished();
    void newVersionAvailableTranslator(const QString &str);

private:
    QNetworkAccessManager manager;
    QNetworkReply *reply;
    version currentVersion;
    QUrl checkUrl;
    QUrl downloadUrl;

    int timeout = defaultTimeout;
    QTimer deadline;            // runs from checkForUpdates until the reply has finished
    QByteArray answer;          // what has been read of the running check's body
    bool answerTooLong = false; // the body passed maximumAnswerSize; the reply was aborted
};

} // namespace updates
