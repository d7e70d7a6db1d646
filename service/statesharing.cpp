#include "service/statesharing.h"

#include "service/changewatch.h"
#include "service/sentences.h"

#include "engine/literals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Milliseconds from a change to the automatic save, and from a save that found the state file
// locked by another program to the next try.
const int autoSaveDelay = 1000;
const int lockRetryDelay = 250;

// The user's way of writing a file name given in the file system's own bytes.
QString shownPath(const QByteArray &nativePath) {
    return QFile::decodeName(nativePath);
}

// The longest function body loaded, in characters: the input line holds no more, and the
// engine would need hundreds of times a longer body's size to take it in.
const qsizetype longestBody = 32767;

// Removes the functions whose bodies are longer than longestBody from entries; their names.
QStringList leaveOutOverlong(std::map<std::string, std::string> &entries) {
    QStringList names;
    for (auto entry = entries.begin(); entry != entries.end();) {
        const std::string &body = entry->second;
        // No character takes more than four bytes, nor fewer than one.
        const bool overlong =
            entry->first.size() > 1 && entry->first[0] == 'f' &&
            body.size() > std::size_t(longestBody) &&
            (body.size() > 4 * std::size_t(longestBody) ||
             QString::fromUtf8(body.data(), qsizetype(body.size())).size() > longestBody);
        if (overlong) {
            names << QString::fromUtf8(entry->first.data() + 1, qsizetype(entry->first.size() - 1));
            entry = entries.erase(entry);
        } else {
            ++entry;
        }
    }
    return names;
}

// Removes the functions whose bodies are longer than longestBody from records; their names.
QStringList leaveOutOverlong(calc::stateRecords &records) {
    bool any = false;
    for (std::size_t index = 0; index < records.size() && !any; ++index) {
        any =
            records.key(index)[0] == 'f' && records.value(index).size() > std::size_t(longestBody);
    }
    if (!any) {
        return {};
    }
    std::map<std::string, std::string> entries = records.entries();
    const QStringList names = leaveOutOverlong(entries);
    records.assign(entries);
    return names;
}

// Whether texts one and other of the entry under key hold the same. A variable's value that
// another program or an earlier version wrote ("1.50", or 15 digits) may be spelled otherwise
// than this program writes the same number.
bool sameText(const std::string &key, std::string_view one, std::string_view other) {
    if (one == other) {
        return true;
    }
    if (key.empty() || key[0] != 'v') {
        return false;
    }
    try {
        const calc::real first = calc::parseNumber(std::string(one));
        const calc::real second = calc::parseNumber(std::string(other));
        if (std::isnan(first) || std::isnan(second)) {
            return std::isnan(first) && std::isnan(second) &&
                   std::signbit(first) == std::signbit(second);
        }
        return first == second && std::signbit(first) == std::signbit(second);
    } catch (...) {
        return false;
    }
}

// Now on the system clock in nanoseconds, as file modification times count.
long long nowNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

std::string sharedState::content() const {
    calc::stateFile file;
    file.entries = entries();
    return file.content();
}

std::function<std::map<std::string, std::string>()> sharedState::entriesLater() const {
    return [entries = entries()] { return entries; };
}

bool sharedState::entry(const std::string &key, std::string &value) const {
    const std::map<std::string, std::string> all = entries();
    const auto found = all.find(key);
    if (found == all.end()) {
        return false;
    }
    value = found->second;
    return true;
}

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

void stateSharing::setReadAhead(readAhead &&next) {
    ahead = std::move(next);
}

stateSharing::readAhead::readAhead(const QByteArray &nativePath) : path(nativePath) {
    const std::string file = nativePath.toStdString();
    struct stat status;
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    try {
        pending = std::async(std::launch::async, [file] {
            result done;
            // The file as it was before and after the read: a save in between (by another
            // program, which holds the lock that this read does not take) leaves no tables.
            done.stamp = stampOf(file);
            if (!base::safeToFollow(file)) {
                return done;
            }
            try {
                done.records.readFile(file);
                if (stampOf(file) == done.stamp) {
                    done.tables = std::make_unique<calc::preparedTables>(done.records);
                }
            } catch (...) {
                // No tables: the load reads the file again and says what failed.
            }
            return done;
        });
    } catch (const std::system_error &) {
        // No thread to read on: the load reads the file itself.
    }
}

std::unique_ptr<calc::preparedTables> stateSharing::readAhead::take(const QByteArray &nativePath,
                                                                    calc::stateRecords &records) {
    if (!pending.valid() || nativePath != path) {
        return nullptr;
    }
    result done = pending.get();
    // Taken under the load's lock: the file is still the one read, or it is read again.
    if (done.tables == nullptr || !(stampOf(nativePath.toStdString()) == done.stamp)) {
        return nullptr;
    }
    records = std::move(done.records);
    return std::move(done.tables);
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
    // A sharer that holds the lock (the console, from load to save) is alone with the file:
    // nobody else's change can meet its own. What changed meanwhile is noted once it is free.
    if (!lock.held()) {
        noteChanges();
    } else if (std::optional<std::vector<std::string>> keys = shared.changedKeys()) {
        unnoted.insert(keys->begin(), keys->end());
    } else {
        unnotedAll = true;
    }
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

void stateSharing::setReplacesUnloadable(bool replace) {
    replacesUnloadable = replace;
}

void stateSharing::noteChanges() {
    settleBaseline();
    const long long now = nowNanoseconds();
    std::optional<std::vector<std::string>> keys = shared.changedKeys();
    if (keys && !unnotedAll) {
        // Each listed entry against what was last seen of it: the cost follows the number of
        // changes, not the number of entries.
        unnoted.insert(keys->begin(), keys->end());
        std::string value;
        std::string seen;
        for (const std::string &key : unnoted) {
            const bool exists = shared.entry(key, value);
            const bool wasSeen = lastSeenOf(key, seen);
            if (exists ? !wasSeen || !sameText(key, seen, value) : wasSeen) {
                changeTimes[key] = now;
                see(key, exists ? &value : nullptr);
            }
        }
        unnoted.clear();
        return;
    }
    unnoted.clear();
    unnotedAll = false;
    // Every entry against what was last seen of it, both ways: one added, changed or removed
    // counts as changed now.
    const std::map<std::string, std::string> current = shared.entries();
    std::string seen;
    for (const auto &entry : current) {
        if (!lastSeenOf(entry.first, seen) || !sameText(entry.first, seen, entry.second)) {
            changeTimes[entry.first] = now;
        }
    }
    const auto noteRemoved = [&](const std::string &key) {
        if (current.count(key) == 0 && lastSeenOf(key, seen)) {
            changeTimes[key] = now;
        }
    };
    for (std::size_t index = 0; index < baseline.size(); ++index) {
        noteRemoved(std::string(baseline.key(index)));
    }
    for (const auto &over : seenSince) {
        noteRemoved(over.first);
    }
    seeAll(current);
}

void stateSharing::seeAll(const std::map<std::string, std::string> &current) {
    settleBaseline();
    seenSince.clear();
    for (const auto &entry : current) {
        seenSince.emplace_hint(seenSince.end(), entry.first, entry.second);
    }
    for (std::size_t index = 0; index < baseline.size(); ++index) {
        std::string key(baseline.key(index));
        if (current.count(key) == 0) {
            seenSince.emplace(std::move(key), std::nullopt);
        }
    }
}

bool stateSharing::lastSeenOf(const std::string &key, std::string &value) {
    settleBaseline();
    const auto over = seenSince.find(key);
    if (over != seenSince.end()) {
        if (!over->second) {
            return false;
        }
        value = *over->second;
        return true;
    }
    const std::size_t at = baseline.find(key);
    if (at == baseline.size()) {
        return false;
    }
    value.assign(baseline.value(at));
    return true;
}

void stateSharing::see(const std::string &key, const std::string *value) {
    seenSince[key] = value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

void stateSharing::forgetChanges() {
    shared.changedKeys();
    unnoted.clear();
    unnotedAll = false;
}

void stateSharing::markUnloadable(const QByteArray &nativePath, const QString &sentence) {
    if (unloadableFile == nativePath) {
        return;
    }
    unloadableFile = nativePath;
    say(sentence);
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

void stateSharing::settleBaseline() {
    if (baselineLater) {
        baseline.assign(baselineLater());
        baselineLater = nullptr;
    }
}

void stateSharing::recordBaseline(const std::string &path, calc::stateRecords &&records) {
    baseline = std::move(records);
    baselineLater = nullptr;
    seenSince.clear();
    forgetChanges();
    baselinePath = path;
    baselineStamp = stampOf(path);
}

bool stateSharing::mergeFrom(const std::string &path) {
    settleBaseline();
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
    } catch (const calc::parseError &) {
        // Saves replace the file whole, so this is no half-written save but a damaged file:
        // it is said once and copied aside before the next save replaces it.
        const QByteArray nativePath = QByteArray::fromStdString(path);
        markUnloadable(nativePath, stateFileUnloadableSentence(shownPath(nativePath),
                                                               replacesUnloadable
                                                                   ? shownPath(nativePath + ".bak")
                                                                   : QString()));
        baselineStamp = stamp;
        return false;
    } catch (...) {
        // A file that cannot be read now is never taken in.
        return false;
    }
    // Another program replaced a file that failed to load here: there is nothing left to copy.
    const QByteArray nativePath = QByteArray::fromStdString(path);
    if (unloadableFile == nativePath) {
        unloadableFile.clear();
    }
    const QStringList leftOut = leaveOutOverlong(theirs.entries);
    if (!leftOut.isEmpty()) {
        markUnloadable(nativePath, stateFileLongFunctionSentence(leftOut.join(QStringLiteral(", ")),
                                                                 shownPath(nativePath)));
    }
    const long long savedAt = stamp.seconds * 1000000000LL + stamp.nanoseconds;
    const std::map<std::string, std::string> ours = shared.entries();
    std::vector<std::string> keys;
    keys.reserve(baseline.size());
    for (std::size_t index = 0; index < baseline.size(); ++index) {
        keys.emplace_back(baseline.key(index));
    }
    for (const auto &entry : theirs.entries) {
        if (baseline.find(entry.first) == baseline.size()) {
            keys.push_back(entry.first);
        }
    }
    const auto valueIn = [](const std::map<std::string, std::string> &entries,
                            const std::string &key) -> const std::string * {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    };
    const auto same = [](const std::string &key, const std::string *one, const std::string *other) {
        return one == nullptr ? other == nullptr : other != nullptr && sameText(key, *one, *other);
    };
    bool changed = false;
    std::string baseText;
    for (const std::string &key : keys) {
        const std::size_t at = baseline.find(key);
        if (at != baseline.size()) {
            baseText.assign(baseline.value(at));
        }
        const std::string *before = at != baseline.size() ? &baseText : nullptr;
        const std::string *saved = valueIn(theirs.entries, key);
        const std::string *current = valueIn(ours, key);
        // The baseline moves on to the saved file below: what was last seen of an entry whose
        // baseline moves stays what it was.
        if (seenSince.count(key) == 0 && !same(key, before, saved)) {
            see(key, before);
        }
        // Taken in what the other program changed; of a name both changed, the other
        // program's value when it saved after this program's change. A change whose time is
        // unknown here counts as the newer one.
        if (key.size() < 2 || same(key, before, saved) || same(key, current, saved)) {
            continue;
        }
        if (!same(key, current, before)) {
            const auto mine = changeTimes.find(key);
            if (mine == changeTimes.end() || mine->second >= savedAt) {
                continue;
            }
        }
        shared.adopt(key, saved);
        see(key, saved);
        changed = true;
    }
    baseline.assign(theirs.entries);
    baselineStamp = stamp;
    return changed;
}

void stateSharing::watch() {
    if (watcher == nullptr) {
        watcher = new changeWatch(this);
        // A save by rename replaces the file, which ends the watch of it: the folder's notice
        // says so, and the file is watched again.
        connect(watcher, &changeWatch::changed, this, [this] { takeInTimer.start(); });
    }
    watchFolderOf(stateFile());
}

void stateSharing::watchFolderOf(const QString &path) {
    if (watcher == nullptr) {
        return;
    }
    // A link's own folder and its target's: a save through another link replaces the target.
    // A folder that does not exist yet is watched through the nearest one above it that does:
    // its notice comes back here, one level deeper each time, down to the file.
    const QString target = QFileInfo(path).canonicalFilePath();
    for (QString folder : {QFileInfo(path).absolutePath(),
                           target.isEmpty() ? QString() : QFileInfo(target).path()}) {
        while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
            const QString above = QFileInfo(folder).path();
            folder = above == folder ? QString() : above;
        }
        watcher->watch(folder, true);
    }
    if (QFileInfo::exists(path)) {
        watcher->watch(path, false);
    }
}

void stateSharing::takeIn() {
    const QString path = stateFile();
    watchFolderOf(path);
    const bool tookIn = mergeFrom(QFile::encodeName(path).toStdString());
    sayWhatFailed();
    if (tookIn) {
        emit takenIn();
    }
}

void stateSharing::say(const QString &sentence) {
    unsaid.append(sentence);
}

void stateSharing::sayWhatFailed() {
    // A slot may show a box with an event loop of its own: by now no lock taken for this load
    // or save is held any more, so other programs go on meanwhile.
    const QStringList sentences = std::move(unsaid);
    unsaid.clear();
    for (const QString &sentence : sentences) {
        emit error(sentence);
    }
}

bool stateSharing::loadFrom(const QByteArray &nativePath) {
    const bool loaded = loadLocked(nativePath);
    if (keepsUnsaved) {
        takeInUnsaved(nativePath);
    }
    sayWhatFailed();
    return loaded;
}

bool stateSharing::saveTo(const QByteArray &nativePath) {
    const bool saved = saveLocked(nativePath);
    if (saved) {
        for (const std::string &place : unsavedTaken) {
            ::unlink(place.c_str());
        }
        unsavedTaken.clear();
    } else if (keepsUnsaved && !(lockWait == 0 && saveTimer.isActive())) {
        // A save retried shortly (the lock was busy) has lost nothing yet.
        keepUnsaved(nativePath);
    }
    sayWhatFailed();
    return saved;
}

void stateSharing::setKeepsUnsaved(bool keep) {
    keepsUnsaved = keep;
}

std::vector<std::string> stateSharing::unsavedPlaces(const QByteArray &nativePath) {
    const QByteArray absolute =
        QFile::encodeName(QFileInfo(QFile::decodeName(nativePath)).absoluteFilePath());
    const QByteArray hash =
        QCryptographicHash::hash(absolute, QCryptographicHash::Sha256).toHex().left(24);
    return {nativePath.toStdString() + ".unsaved",
            QFile::encodeName(QDir::tempPath()).toStdString() + "/tarnivox-unsaved-" +
                std::to_string(::geteuid()) + "-" + hash.toStdString()};
}

void stateSharing::keepUnsaved(const QByteArray &nativePath) {
    calc::stateFile unsaved;
    unsaved.entries = shared.entries();
    const std::string content = unsaved.content();
    for (const std::string &place : unsavedPlaces(nativePath)) {
        // Readable by this user alone, and never written through a link.
        if (base::writeCopy(place, content, 0600) == base::replaceResult::replaced) {
            return;
        }
    }
}

void stateSharing::takeInUnsaved(const QByteArray &nativePath) {
    for (const std::string &place : unsavedPlaces(nativePath)) {
        struct stat status;
        // Only a file of this user's that nobody else can change: one planted in the temporary
        // folder by another user is passed over.
        if (::lstat(place.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            !base::ownedSafely(place)) {
            continue;
        }
        calc::stateFile unsaved;
        try {
            unsaved.readFile(place);
        } catch (...) {
            continue;
        }
        leaveOutOverlong(unsaved.entries);
        // Newer than the state file: each entry is taken as a change made here.
        for (const auto &entry : unsaved.entries) {
            if (entry.first.size() > 1) {
                shared.adopt(entry.first, &entry.second);
            }
        }
        noteChanges();
        unsavedTaken.push_back(place);
        say(stateFileUnsavedSentence(QFile::decodeName(QByteArray::fromStdString(place))));
        changed();
    }
}

bool stateSharing::loadLocked(const QByteArray &nativePath) {
    // A read ahead serves the first load alone: what a later one reads may have changed.
    readAhead early = std::move(ahead);
    const std::string enginePath = nativePath.toStdString();
    if (!base::safeToFollow(enginePath)) {
        // Marked so that no save writes through it either, and said once.
        unloadableFile = nativePath;
        say(stateFileLinkSentence(shownPath(nativePath)));
        return false;
    }
    struct stat status;
    if (::stat(enginePath.c_str(), &status) != 0 && errno == ENOENT) {
        // The shared state as it is now, formatted only once it is compared: most starts
        // without a file never do before their first save.
        recordBaseline(enginePath, calc::stateRecords());
        baselineLater = shared.entriesLater();
        return true;
    }
    // A save by another program is waited for as long as a save here would wait; the file
    // is replaced whole by every save, so reading it unlocked after that is safe too.
    base::fileLock ownLock;
    if (!(lock.held() && lockedPath == nativePath)) {
        ownLock.acquireWithin(enginePath, lockWait);
    }
    try {
        // Read in place and put in the tables record by record, or taken over whole from a
        // read ahead: no map of the entries is made, and the records stay as the baseline.
        calc::stateRecords records;
        std::unique_ptr<calc::preparedTables> prepared = early.take(nativePath, records);
        if (prepared == nullptr) {
            records.readFile(enginePath);
        }
        const QStringList leftOut = leaveOutOverlong(records);
        if (!leftOut.isEmpty()) {
            prepared.reset();
        }
        // What the shared state held before (the built-in constants at a start) and the file
        // lacks is what a save would write besides the file's entries.
        const std::map<std::string, std::string> before = shared.entries();
        shared.apply(records, prepared.get());
        if (unloadableFile == nativePath) {
            unloadableFile.clear();
        }
        records.addMissing(before);
        recordBaseline(enginePath, std::move(records));
        if (!leftOut.isEmpty()) {
            // What was left out is in the file only: it is copied aside before the file is
            // replaced, or (the console) the file is left as it is.
            markUnloadable(nativePath,
                           stateFileLongFunctionSentence(leftOut.join(QStringLiteral(", ")),
                                                         shownPath(nativePath)));
            return false;
        }
        return true;
    } catch (const calc::parseError &err) {
        // The window keeps the file aside before a save replaces it, so its content can be
        // recovered; the console leaves it alone and says so, naming it.
        unloadableFile.clear();
        markUnloadable(
            nativePath,
            replacesUnloadable
                ? stateFileKeptSentence(err.id == calc::errorId::corruptedFile ? fileCorrupted
                                                                               : unknownVersion,
                                        shownPath(nativePath), shownPath(nativePath + ".bak"))
                : stateFileUnloadableSentence(shownPath(nativePath), QString()));
    } catch (const calc::fileError &) {
        // A file that exists but cannot be read is never replaced unseen either.
        unloadableFile.clear();
        markUnloadable(nativePath, stateFileSentence(loadFailed));
    }
    // What another program saves there later, in place of this file, is taken in as a change
    // made since: none of it is lost by the next save.
    baseline.clear();
    baselineLater = nullptr;
    baselinePath = enginePath;
    baselineStamp = stampOf(enginePath);
    seeAll(shared.entries());
    forgetChanges();
    return false;
}

bool stateSharing::saveLocked(const QByteArray &nativePath) {
    const std::string enginePath = nativePath.toStdString();
    if (!replacesUnloadable && unloadableFile == nativePath) {
        // Said when loading: the file stays as it is.
        return false;
    }
    if (!base::safeToFollow(enginePath)) {
        say(stateFileLinkSentence(shownPath(nativePath)));
        return false;
    }
    const QString folder = QFileInfo(shownPath(nativePath)).absolutePath();
    const std::string nativeFolder = QFile::encodeName(folder).toStdString();
    struct stat folderStatus;
    if (::stat(nativeFolder.c_str(), &folderStatus) != 0 && errno == ENOENT) {
        // The window makes its own data folder; a folder named by the user is never made.
        if (!makeFolders || !QDir().mkpath(folder)) {
            say(stateFolderMissingSentence(folder));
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
        say(stateFileBusySentence(shownPath(nativePath)));
        return false;
    }
    const bool tookIn = mergeFrom(enginePath);
    if (!replacesUnloadable && unloadableFile == nativePath) {
        return false;
    }
    struct stat fileStatus;
    if (!unloadableFile.isEmpty() && unloadableFile == nativePath &&
        ::stat(enginePath.c_str(), &fileStatus) == 0) {
        // The copy replaces an older one atomically: a copy that fails keeps the older one.
        // Something that is no regular file (a FIFO) is never read, and never replaced either.
        // The copy is never written through a link, and nobody may read it who could not
        // read the file.
        std::string content;
        if (base::readFile(enginePath, content) != base::readResult::read ||
            base::writeCopy(enginePath + ".bak", content, fileStatus.st_mode) !=
                base::replaceResult::replaced) {
            // Replacing the file now would destroy the only copy of the user's data.
            say(stateFileSentence(saveFailed));
            return false;
        }
        unloadableFile.clear();
    }
    std::string content = shared.content();
    try {
        calc::stateFile::writeContent(enginePath, content);
    } catch (const calc::fileError &) {
        say(stateFileSentence(saveFailed));
        return false;
    }
    // The bytes written are the baseline, indexed in place.
    calc::stateRecords written;
    try {
        written.take(std::move(content), enginePath);
    } catch (const calc::parseError &) {
        written.assign(shared.entries());
    }
    recordBaseline(enginePath, std::move(written));
    saveTimer.stop();
    saveTimer.setInterval(autoSaveDelay);
    watchFolderOf(shownPath(nativePath));
    if (tookIn) {
        emit takenIn();
    }
    return true;
}
