#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>

class QFileSystemWatcher;
class QSocketNotifier;

// Says when a watched file or folder changes, as QFileSystemWatcher does: a folder when an
// entry in it is made, removed or renamed, or its attributes change; a file when it is
// written, renamed or removed, or its attributes change. A path stays watched until what it
// names is removed or renamed away; watching the path again then watches what it names now.
// On Linux it asks inotify itself: QFileSystemWatcher would bring 128 KiB of Qt's code into
// every start for these few calls.
class changeWatch : public QObject {
    Q_OBJECT
public:
    explicit changeWatch(QObject *parent = nullptr);
    ~changeWatch() override;

    // Watches the folder or file at path, unless the path is watched already. Nothing is
    // watched when the path names nothing.
    void watch(const QString &path, bool folder);
    bool watches(const QString &path) const;

signals:
    void changed();

private:
#ifdef Q_OS_LINUX
    void readNotices();

    int descriptor = -1;
    QSocketNotifier *notifier = nullptr;
    // The paths watched, by the watch that serves them: paths naming the same file or folder
    // share one.
    std::map<int, QStringList> paths;
#else
    QFileSystemWatcher *watcher;
#endif
};
