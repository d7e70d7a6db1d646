#include "service/changewatch.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>
#else
#include <QFileSystemWatcher>
#endif

#ifdef Q_OS_LINUX

namespace {

// What is noticed, as QFileSystemWatcher notices it, and a move of the watched folder itself.
const std::uint32_t folderNotices =
    IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
const std::uint32_t fileNotices = IN_ATTRIB | IN_MODIFY | IN_MOVE | IN_DELETE_SELF | IN_MOVE_SELF;
// Notices after which the watch no longer follows the path: what it named is gone or
// renamed away (the kernel's own end of a watch is IN_IGNORED).
const std::uint32_t endingNotices = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

} // namespace

changeWatch::changeWatch(QObject *parent) : QObject(parent) {
    descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0) {
        return; // nothing is noticed, as with a watcher that cannot watch
    }
    notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &changeWatch::readNotices);
}

changeWatch::~changeWatch() {
    delete notifier;
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

void changeWatch::watch(const QString &path, bool folder) {
    if (descriptor < 0 || path.isEmpty() || watches(path)) {
        return;
    }
    const int id = ::inotify_add_watch(descriptor, QFile::encodeName(path).constData(),
                                       folder ? folderNotices : fileNotices);
    if (id >= 0) {
        paths[id].append(path);
    }
}

bool changeWatch::watches(const QString &path) const {
    for (const auto &[id, named] : paths) {
        if (named.contains(path)) {
            return true;
        }
    }
    return false;
}

void changeWatch::readNotices() {
    // Room for many notices at once, aligned as the kernel writes them.
    alignas(inotify_event) char buffer[16 * 1024];
    bool noticed = false;
    while (true) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break; // EAGAIN: all read
        }
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
            inotify_event notice;
            std::memcpy(&notice, buffer + at, sizeof notice);
            at += ssize_t(sizeof(inotify_event) + notice.len);
            noticed = true;
            if ((notice.mask & endingNotices) == 0) {
                continue;
            }
            if ((notice.mask & IN_IGNORED) == 0) {
                ::inotify_rm_watch(descriptor, notice.wd);
            }
            paths.erase(notice.wd);
        }
    }
    if (noticed) {
        emit changed();
    }
}

#else

changeWatch::changeWatch(QObject *parent) : QObject(parent), watcher(new QFileSystemWatcher(this)) {
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &changeWatch::changed);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &changeWatch::changed);
}

changeWatch::~changeWatch() = default;

void changeWatch::watch(const QString &path, bool) {
    if (!path.isEmpty() && !watches(path)) {
        watcher->addPath(path);
    }
}

bool changeWatch::watches(const QString &path) const {
    return watcher->files().contains(path) || watcher->directories().contains(path);
}

#endif
