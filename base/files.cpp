#include "base/files.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

std::string folderOf(const std::string &path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all of data to descriptor and forces it onto the disk; false on any failure.
bool writeAll(int descriptor, const std::string &data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(descriptor, data.data() + done, data.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += std::size_t(written);
    }
    return ::fsync(descriptor) == 0;
}

// A name for a temporary file that no other save, in this process or another, uses at the
// same time; uniqueness is finally ensured by creating the file exclusively.
std::string temporaryName(const std::string &target) {
    static std::atomic<unsigned long> counter{0};
    const unsigned long long mixed =
        (static_cast<unsigned long long>(::getpid()) << 40) ^
        static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<unsigned long long>(++counter) * 0x9E3779B97F4A7C15ull);
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".tmp-%012llx", mixed & 0xFFFFFFFFFFFFull);
    return target + suffix;
}

// Creates a new temporary file beside target, exclusively and without following links, with
// the permission bits the umask allows. Returns the descriptor or -1.
int createTemporary(const std::string &target, std::string &name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(target);
        const int descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

void syncFolder(const std::string &folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// The lock files this process holds, by device and inode. A second flock of one of them
// through another descriptor would wait for this very process forever.
std::mutex heldLocksGuard;
std::set<std::pair<unsigned long long, unsigned long long>> heldLocks;

} // namespace

std::string linkTarget(const std::string &path) {
    std::string current = path;
    // The system's own limit on links followed in one path.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current;
        }
        std::string pointed(std::size_t(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), &pointed[0], pointed.size());
        if (length < 0 || std::size_t(length) >= pointed.size()) {
            return path;
        }
        pointed.resize(std::size_t(length));
        if (!pointed.empty() && pointed[0] == '/') {
            current = pointed;
        } else {
            current = folderOf(current) + "/" + pointed;
        }
    }
    return path;
}

bool safeToFollow(const std::string &path) {
    const uid_t user = ::geteuid();
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return true;
        }
        if (status.st_uid != 0 && status.st_uid != user) {
            return false;
        }
        struct stat folder;
        if (::stat(folderOf(current).c_str(), &folder) != 0) {
            return false;
        }
        if ((folder.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (folder.st_mode & S_ISVTX) == 0) {
            return false;
        }
        std::string pointed(std::size_t(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), &pointed[0], pointed.size());
        if (length < 0 || std::size_t(length) >= pointed.size()) {
            return false;
        }
        pointed.resize(std::size_t(length));
        current =
            !pointed.empty() && pointed[0] == '/' ? pointed : folderOf(current) + "/" + pointed;
    }
    return false;
}

replaceResult writeCopy(const std::string &path, const std::string &content, unsigned mode) {
    struct stat previous;
    if (::lstat(path.c_str(), &previous) == 0) {
        if (!S_ISREG(previous.st_mode)) {
            return replaceResult::refused;
        }
    } else if (errno != ENOENT) {
        return replaceResult::refused;
    }
    std::string temporary;
    const int descriptor = createTemporary(path, temporary);
    if (descriptor < 0) {
        return replaceResult::refused;
    }
    ::fchmod(descriptor, mode & 0777);
    const bool written = writeAll(descriptor, content);
    if (::close(descriptor) != 0 || !written) {
        ::unlink(temporary.c_str());
        return replaceResult::writeFailed;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return replaceResult::renameFailed;
    }
    syncFolder(folderOf(path));
    return replaceResult::replaced;
}

replaceResult replaceFile(const std::string &path, const std::string &content) {
    const std::string target = linkTarget(path);
    struct stat previous;
    const bool exists = ::lstat(target.c_str(), &previous) == 0;
    if (exists) {
        // Only a regular file is ever replaced: a FIFO, a device, a folder or a link that
        // could not be resolved stays as it is.
        if (!S_ISREG(previous.st_mode)) {
            return replaceResult::refused;
        }
        // A file that may not be written is refused rather than replaced by the rename.
        const int probe = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) {
            return replaceResult::refused;
        }
        ::close(probe);
    } else if (errno != ENOENT) {
        return replaceResult::refused;
    }

    std::string temporary;
    const int descriptor = createTemporary(target, temporary);
    if (descriptor < 0) {
        return replaceResult::refused;
    }
    if (exists) {
        ::fchmod(descriptor, previous.st_mode & 07777);
    }
    const bool written = writeAll(descriptor, content);
    if (::close(descriptor) != 0 || !written) {
        ::unlink(temporary.c_str());
        return replaceResult::writeFailed;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return replaceResult::renameFailed;
    }
    syncFolder(folderOf(target));
    return replaceResult::replaced;
}

readResult readFile(const std::string &path, std::string &content) {
    content.clear();
    // Opening without waiting: a FIFO without a writer would otherwise block here.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return readResult::cannotOpen;
    }
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return readResult::cannotOpen;
    }
    readResult result = readResult::read;
    try {
        content.reserve(std::size_t(status.st_size));
        char buffer[65536];
        while (true) {
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            if (got == 0) {
                break;
            }
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                result = readResult::readFailed;
                break;
            }
            content.append(buffer, std::size_t(got));
        }
    } catch (const std::bad_alloc &) {
        result = readResult::readFailed;
    }
    ::close(descriptor);
    if (result != readResult::read) {
        std::string().swap(content);
    }
    return result;
}

bool ownedSafely(const std::string &path) {
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return false;
    }
    const std::string full(resolved);
    std::free(resolved);
    const uid_t user = ::geteuid();
    std::string::size_type end = 0;
    while (true) {
        const std::string part = end == 0 ? std::string("/") : full.substr(0, end);
        struct stat status;
        if (::lstat(part.c_str(), &status) != 0) {
            return false;
        }
        if (status.st_uid != 0 && status.st_uid != user) {
            return false;
        }
        const bool othersWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        const bool last = end >= full.size();
        if (othersWrite && (last || !S_ISDIR(status.st_mode) || !(status.st_mode & S_ISVTX))) {
            return false;
        }
        if (last) {
            return true;
        }
        end = full.find('/', end + 1);
        if (end == std::string::npos) {
            end = full.size();
        }
    }
}

bool isRegularFile(const std::string &path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

fileLock::~fileLock() {
    release();
}

bool fileLock::acquire(const std::string &lockedFile) {
    return acquireWithin(lockedFile, -1) == lockResult::locked;
}

lockResult fileLock::acquireWithin(const std::string &lockedFile, int waitMilliseconds) {
    release();
    using clock = std::chrono::steady_clock;
    const clock::time_point deadline = clock::now() + std::chrono::milliseconds(waitMilliseconds);
    // A link another user could have chosen never decides where the lock file is made.
    if (!safeToFollow(lockedFile)) {
        return lockResult::unavailable;
    }
    const std::string name = linkTarget(lockedFile) + ".lock";
    while (true) {
        int opened =
            ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (opened < 0 && errno == EACCES) {
            opened = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        }
        if (opened < 0) {
            return lockResult::unavailable;
        }
        struct stat status;
        if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(opened);
            return lockResult::unavailable;
        }
        // A lock file of another user (one planted in a folder others may write to) is not
        // this user's lock: waiting on it would let that user stop every save.
        if (status.st_uid != ::geteuid() && status.st_uid != 0) {
            ::close(opened);
            return lockResult::unavailable;
        }
        const std::pair<unsigned long long, unsigned long long> identity(status.st_dev,
                                                                         status.st_ino);
        {
            const std::lock_guard<std::mutex> guard(heldLocksGuard);
            if (!heldLocks.insert(identity).second) {
                ::close(opened); // closing this second descriptor leaves the held lock alone
                return lockResult::unavailable;
            }
        }
        const auto forget = [&] {
            ::close(opened);
            const std::lock_guard<std::mutex> guard(heldLocksGuard);
            heldLocks.erase(identity);
        };
        bool locked = false;
        while (!locked) {
            if (::flock(opened, waitMilliseconds < 0 ? LOCK_EX : LOCK_EX | LOCK_NB) == 0) {
                locked = true;
            } else if (errno == EINTR) {
                continue;
            } else if (errno != EWOULDBLOCK || clock::now() >= deadline) {
                const bool busy = errno == EWOULDBLOCK;
                forget();
                return busy ? lockResult::busy : lockResult::unavailable;
            } else {
                ::usleep(20 * 1000);
            }
        }
        // The holder before may have removed the file while this process waited on it: only
        // the lock of the file that the name reaches now counts.
        struct stat current;
        if (::stat(name.c_str(), &current) == 0 && current.st_dev == status.st_dev &&
            current.st_ino == status.st_ino) {
            descriptor = opened;
            path = lockedFile;
            lockName = name;
            device = identity.first;
            inode = identity.second;
            return lockResult::locked;
        }
        forget();
    }
}

void fileLock::release() {
    if (descriptor >= 0) {
        // Removed while still locked, so nobody locks the file that is going away unnoticed;
        // closing the only descriptor of the lock file then releases the lock.
        ::unlink(lockName.c_str());
        ::close(descriptor);
        descriptor = -1;
        const std::lock_guard<std::mutex> guard(heldLocksGuard);
        heldLocks.erase({device, inode});
    }
    path.clear();
    lockName.clear();
}

} // namespace base
