#include "service/statesharing.h"

#include "service/sentences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// Milliseconds from a change to the automatic save, and from a save that found the state file
// locked by another program to the next try.
const int autoSaveDelay = 5000;
const int lockRetryDelay = 250;

// The user's way of writing a file name given in the file system's own bytes.
QString shownPath(const QByteArray &nativePath) {
    return QFile::decodeName(nativePath);
}

} // namespace

stateSharing::stateSharing(sharedState &shared, QObject *parent) : QObject(parent), shared(shared) {
    connect(&saveTimer, &QTimer::timeout, this, &stateSharing::save);
    saveTimer.setInterval(autoSaveDelay);
    saveTimer.setSingleShot(true);
    // Several notices of one save (the folder and the file) are taken in once.
    takeInTimer.setInterval(100);
    takeInTimer.setSingleShot(true);
    connect(&takeInTimer, &QTimer::timeout, this, &stateSharing::takeIn);
}

void stateSharing::setStateFile(const QString &path) {
    statePath = path;
}

QString stateSharing::stateFile() const {
    if (!statePath.isEmpty()) {
        return statePath;
    }
    return QDir::currentPath() + QStringLiteral("/calcsettings");
}

bool stateSharing::load() {
    return loadFrom(QFile::encodeName(stateFile()));
}

bool stateSharing::save() {
    return saveTo(QFile::encodeName(stateFile()));
}

void stateSharing::changed() {
    if (!saveTimer.isActive()) {
        saveTimer.start();
    }
}

void stateSharing::setLockWait(int milliseconds) {
    lockWait = milliseconds;
}

void stateSharing::setMakeFolders(bool make) {
    makeFolders = make;
}

base::lockResult stateSharing::holdLock(const QByteArray &nativePath, int waitMilliseconds) {
    releaseLock();
    const base::lockResult result = lock.acquireWithin(nativePath.toStdString(), waitMilliseconds);
    if (result == base::lockResult::locked) {
        lockedPath = nativePath;
    }
    return result;
}

void stateSharing::releaseLock() {
    lock.release();
    lockedPath.clear();
}

bool stateSharing::fileStamp::operator==(const fileStamp &other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && seconds == other.seconds && nanoseconds == other.nanoseconds;
}

stateSharing::fileStamp stateSharing::stampOf(const std::string &path) {
    fileStamp stamp;
    struct stat status;
    if (::stat(path.c_str(), &status) == 0) {
        stamp.exists = true;
        stamp.device = status.st_dev;
        stamp.inode = status.st_ino;
        stamp.size = static_cast<unsigned long long>(status.st_size);
        stamp.seconds = status.st_mtim.tv_sec;
        stamp.nanoseconds = status.st_mtim.tv_nsec;
    }
    return stamp;
}

void stateSharing::recordBaseline(const std::string &path) {
    baseline = shared.entries();
    baselinePath = path;
    baselineStamp = stampOf(path);
}

bool stateSharing::mergeFrom(const std::string &path) {
    if (path != baselinePath) {
        return false;
    }
    const fileStamp stamp = stampOf(path);
    // Unchanged, or removed: a file that went away takes nothing from the shared state.
    if (stamp == baselineStamp || !stamp.exists) {
        return false;
    }
    calc::stateFile theirs;
    try {
        theirs.readFile(path);
    } catch (...) {
        // Half a file or none is never taken in; the next save writes the shared state.
        return false;
    }
    const std::map<std::string, std::string> ours = shared.entries();
    std::vector<std::string> keys;
    for (const auto &entry : baseline) {
        keys.push_back(entry.first);
    }
    for (const auto &entry : theirs.entries) {
        if (baseline.count(entry.first) == 0) {
            keys.push_back(entry.first);
        }
    }
    const auto valueIn = [](const std::map<std::string, std::string> &entries,
                            const std::string &key) -> const std::string * {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    };
    const auto same = [](const std::string *one, const std::string *other) {
        return one == nullptr ? other == nullptr : other != nullptr && *one == *other;
    };
    bool changed = false;
    for (const std::string &key : keys) {
        const std::string *before = valueIn(baseline, key);
        const std::string *saved = valueIn(theirs.entries, key);
        const std::string *current = valueIn(ours, key);
        // Taken in only what the other program changed and this one did not: of a name both
        // changed, this program's value is the newer one.
        if (key.size() < 2 || same(before, saved) || !same(current, before) ||
            same(current, saved)) {
            continue;
        }
        shared.adopt(key, saved);
        changed = true;
    }
    baseline = theirs.entries;
    baselineStamp = stamp;
    return changed;
}

void stateSharing::watch() {
    if (watcher == nullptr) {
        watcher = new QFileSystemWatcher(this);
        // A save by rename replaces the file, which ends the watch of it: the folder's notice
        // says so, and the file is watched again.
        connect(watcher, &QFileSystemWatcher::fileChanged, this, [this] { takeInTimer.start(); });
        connect(watcher, &QFileSystemWatcher::directoryChanged, this,
                [this] { takeInTimer.start(); });
    }
    watchFolderOf(stateFile());
}

void stateSharing::watchFolderOf(const QString &path) {
    if (watcher == nullptr) {
        return;
    }
    // A link's own folder and its target's: a save through another link replaces the target.
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QString &folder : {QFileInfo(path).absolutePath(),
                                  target.isEmpty() ? QString() : QFileInfo(target).path()}) {
        if (!folder.isEmpty() && !watcher->directories().contains(folder) &&
            QFileInfo(folder).isDir()) {
            watcher->addPath(folder);
        }
    }
    if (!watcher->files().contains(path) && QFileInfo::exists(path)) {
        watcher->addPath(path);
    }
}

void stateSharing::takeIn() {
    const QString path = stateFile();
    watchFolderOf(path);
    if (mergeFrom(QFile::encodeName(path).toStdString())) {
        emit takenIn();
    }
}

bool stateSharing::loadFrom(const QByteArray &nativePath) {
    const std::string enginePath = nativePath.toStdString();
    struct stat status;
    if (::stat(enginePath.c_str(), &status) != 0 && errno == ENOENT) {
        recordBaseline(enginePath);
        return true;
    }
    // A save by another program is waited for as long as a save here would wait; the file
    // is replaced whole by every save, so reading it unlocked after that is safe too.
    base::fileLock ownLock;
    if (!(lock.held() && lockedPath == nativePath)) {
        ownLock.acquireWithin(enginePath, lockWait);
    }
    try {
        file.readFile(enginePath);
        if (!shared.apply(file)) {
            throw calc::parseError(calc::errorId::corruptedFile, enginePath);
        }
        if (unloadableFile == nativePath) {
            unloadableFile.clear();
        }
        recordBaseline(enginePath);
        return true;
    } catch (const calc::parseError &err) {
        // The file is kept aside before a save replaces it, so its content can be recovered.
        unloadableFile = nativePath;
        emit error(stateFileSentence(err.id == calc::errorId::corruptedFile ? fileCorrupted
                                                                            : unknownVersion));
    } catch (const calc::fileError &) {
        // A file that exists but cannot be read is never replaced unseen either.
        unloadableFile = nativePath;
        emit error(stateFileSentence(loadFailed));
    }
    return false;
}

bool stateSharing::saveTo(const QByteArray &nativePath) {
    const std::string enginePath = nativePath.toStdString();
    const QString folder = QFileInfo(shownPath(nativePath)).absolutePath();
    const std::string nativeFolder = QFile::encodeName(folder).toStdString();
    struct stat folderStatus;
    if (::stat(nativeFolder.c_str(), &folderStatus) != 0 && errno == ENOENT) {
        // The window makes its own data folder; a folder named by the user is never made.
        if (!makeFolders || !QDir().mkpath(folder)) {
            emit error(stateFolderMissingSentence(folder));
            return false;
        }
    }
    base::fileLock ownLock;
    if (!(lock.held() && lockedPath == nativePath) &&
        ownLock.acquireWithin(enginePath, lockWait) == base::lockResult::busy) {
        if (lockWait == 0) {
            // Another program is saving: the event loop goes on, and the save follows soon.
            saveTimer.start(lockRetryDelay);
            return false;
        }
        emit error(stateFileBusySentence(shownPath(nativePath)));
        return false;
    }
    struct stat fileStatus;
    if (!unloadableFile.isEmpty() && unloadableFile == nativePath &&
        ::lstat(enginePath.c_str(), &fileStatus) == 0) {
        // The copy replaces an older one atomically: a copy that fails keeps the older one.
        // Something that is no regular file (a FIFO) is never read, and never replaced either.
        std::string content;
        if (base::readFile(enginePath, content) != base::readResult::read ||
            base::replaceFile(enginePath + ".bak", content) != base::replaceResult::replaced) {
            // Replacing the file now would destroy the only copy of the user's data.
            emit error(stateFileSentence(saveFailed));
            return false;
        }
        unloadableFile.clear();
    }
    const bool tookIn = mergeFrom(enginePath);
    try {
        file.entries = shared.entries();
        file.writeFile(enginePath);
    } catch (const calc::fileError &) {
        emit error(stateFileSentence(saveFailed));
        return false;
    }
    recordBaseline(enginePath);
    saveTimer.stop();
    saveTimer.setInterval(autoSaveDelay);
    watchFolderOf(shownPath(nativePath));
    if (tookIn) {
        emit takenIn();
    }
    return true;
}
