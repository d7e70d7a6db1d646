#pragma once

#include <string>

// File handling shared by the state file and the settings file: atomic replacement, reading
// without blocking on anything that is not a regular file, and an advisory lock that lets
// several programs take turns on one file. POSIX only.
namespace base {

// True when nobody but this user and root can change what path names: the file or folder
// itself and every folder above it (links resolved) are owned by this user or root, and the
// file is writable by no one else. A folder that others may write to counts only when it is
// sticky and owned by root or this user, like the system's temporary folder: there nobody
// can remove or rename what is not theirs. False when path does not exist.
bool ownedSafely(const std::string &path);

// True when path may be opened by this user without another user choosing what it reaches:
// path is no symbolic link, or every link on the way from it to the file it finally names is
// owned by this user or root and lies in a folder nobody else may change (a folder others may
// write to counts only when it is sticky, where nobody removes or renames what is not theirs).
// A link another user owns, or one in a folder where anyone may put one, is refused. A missing
// path is safe: nothing is followed.
bool safeToFollow(const std::string &path);

// How replaceFile ended.
enum class replaceResult {
    replaced,    // the file now holds the new content
    refused,     // the target is not a regular file, may not be written, or no temporary file
                 // could be created beside it; nothing was written
    writeFailed, // writing, flushing or closing the temporary file failed
    renameFailed // the complete temporary file could not be renamed over the target
};

// Replaces the file at path by content. A symbolic link is followed and stays; the new content
// goes to a temporary file created exclusively, under a fresh name and without following
// links, in the folder of the file replaced, is forced onto the disk and then renamed over it.
// The file keeps its permission bits; a new file gets those the umask allows. Whatever fails,
// the previous file stays as it was and the temporary file is removed.
replaceResult replaceFile(const std::string &path, const std::string &content);

// Writes content as the file at path, never through a link: a symbolic link there, or anything
// that is no regular file, is refused and left as it is. The new content goes to a temporary
// file beside path, created exclusively, and is renamed over path only once complete, so a
// failure keeps the older file. The new file gets exactly the permission bits mode & 0777, so a
// copy of a file is readable by nobody its original was hidden from.
replaceResult writeCopy(const std::string &path, const std::string &content, unsigned mode);

// How readFile ended.
enum class readResult {
    read,       // content holds the whole file
    cannotOpen, // missing, not a regular file (a FIFO, a device, a folder), or not readable
    readFailed  // an input/output error or too little memory while reading
};

// Reads the whole regular file at path (links followed) into content. Never waits on a FIFO
// or a device: those are refused as cannotOpen. content is emptied first.
readResult readFile(const std::string &path, std::string &content);

// True when path names a regular file, links followed.
bool isRegularFile(const std::string &path);

// The file that writing through path reaches: path with its symbolic links resolved, or path
// itself when it is no link or its target cannot be resolved.
std::string linkTarget(const std::string &path);

// How a wait for a lock ended.
enum class lockResult {
    locked,     // this process holds the lock now
    busy,       // another process held it for the whole time allowed
    unavailable // no lock file could be made or locked there, or this process holds it already
};

// An advisory lock on a file, held through the lock file "<file>.lock" beside it (beside the
// target when the path is a symbolic link). Programs that lock the same file take turns; the
// system releases the lock of a process that ends or is killed, so a stale lock file never
// blocks. The lock file exists only while a lock is held: the holder removes it when it
// releases the lock, and a process that was waiting on a removed lock file notices and locks
// the new one, so no lock files pile up beside the user's files. Within one process a second
// lock of a file already locked there (through another object, another spelling of the path
// or a link) is not taken: acquire answers at once instead of waiting for itself.
class fileLock {
public:
    fileLock() = default;
    // Releases the lock.
    ~fileLock();
    fileLock(const fileLock &) = delete;
    fileLock &operator=(const fileLock &) = delete;

    // Releases any lock held, then waits until this process holds the lock of path. False when
    // the lock file cannot be created or locked (a read-only folder, a planted link), or this
    // process holds it already: the caller then goes on without a lock of its own, as a
    // program that cannot create files there cannot save there either.
    bool acquire(const std::string &path);
    // The same with a bounded wait: at most waitMilliseconds (0: one try, never waiting;
    // negative: without bound) before answering busy.
    lockResult acquireWithin(const std::string &path, int waitMilliseconds);
    // Removes the lock file and releases the lock.
    void release();
    // Whether a lock is held, and for which path (as passed to acquire).
    bool held() const { return descriptor >= 0; }
    const std::string &lockedPath() const { return path; }

private:
    int descriptor = -1;
    std::string path;
    // The lock file held, removed on release.
    std::string lockName;
    // Device and inode of the lock file held, to spot a second lock of it in this process.
    unsigned long long device = 0;
    unsigned long long inode = 0;
};

} // namespace base
