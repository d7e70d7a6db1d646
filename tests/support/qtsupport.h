#pragma once

// Helpers shared by the QtTest suites: whole files as bytes and a recorder of the addresses
// handed to the desktop. Targets that include this header list it among their sources, so
// that AUTOMOC generates the recorder's meta-object.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <QUrl>

namespace testsupport {

// The whole file; empty when it cannot be read.
inline QByteArray readFile(const QString &name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &name, const QByteArray &content) {
    QFile file(name);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(name));
    QCOMPARE(file.write(content), content.size());
}

// Records the addresses the program asks the desktop to open; install it with
// QDesktopServices::setUrlHandler(scheme, &recorder, "open").
class urlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace testsupport
