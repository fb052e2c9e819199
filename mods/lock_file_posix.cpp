#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "mods/lock_file.h"

namespace modids::platform {

namespace {

constexpr mode_t kLockFileMode = 0666;  // narrowed by the umask; other users' runs lock it too

// Errors that say the lock file cannot be made there, while one already there could be
// opened for reading.
bool cannotMake(int error) {
    return error == EACCES || error == EROFS || error == ENOSPC || error == EDQUOT;
}

int flockRetried(int fd, int operation) {
    int result = 0;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

bool identifyFolder(const std::filesystem::path& folder, FolderIdentity& identity,
                    std::string& error) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        error = std::strerror(errno);
        return false;
    }
    identity = {static_cast<std::uint64_t>(status.st_dev),
                static_cast<std::uint64_t>(status.st_ino)};
    return true;
}

LockOpen openLockFile(const std::filesystem::path& file, std::intptr_t& handle,
                      std::string& error) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kLockFileMode);
    const int makeError = fd < 0 ? errno : 0;
    // flock needs no write access: a lock file another user made is locked through reading.
    if (fd < 0 && cannotMake(makeError))
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        handle = fd;
        return LockOpen::Opened;
    }
    const int openError = errno;
    if (cannotMake(makeError) && openError == ENOENT) {
        error = std::strerror(makeError);
        return LockOpen::CannotMake;
    }
    error = std::strerror(openError);
    return openError == EACCES ? LockOpen::Unreadable : LockOpen::Failed;
}

LockTry tryLock(std::intptr_t handle, std::string& error) {
    if (flockRetried(static_cast<int>(handle), LOCK_EX | LOCK_NB) == 0) return LockTry::Locked;
    if (errno == EWOULDBLOCK) return LockTry::Held;
    error = std::strerror(errno);
    return LockTry::Refused;
}

bool waitForLock(std::intptr_t handle, std::string& error) {
    if (flockRetried(static_cast<int>(handle), LOCK_EX) == 0) return true;
    error = std::strerror(errno);
    return false;
}

void closeLockFile(std::intptr_t handle) {
    ::close(static_cast<int>(handle));
}

UnreadableLockAdvice unreadableLockAdvice() {
    return UnreadableLockAdvice::LetEveryUserReadIt;
}

}  // namespace modids::platform
