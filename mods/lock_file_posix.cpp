#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "lock_file.h"

namespace modids::platform {

namespace {
constexpr mode_t kLockFileMode = 0666;  // narrowed by the umask; other users' runs lock it too
}

LockOpen openLockFile(const std::filesystem::path& file, std::intptr_t& handle,
                      std::string& error) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kLockFileMode);
    const bool mayNotWrite = fd < 0 && (errno == EACCES || errno == EROFS);
    // flock needs no write access: a lock file another user made is locked through reading.
    if (mayNotWrite) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        handle = fd;
        return LockOpen::Opened;
    }
    if (mayNotWrite) return LockOpen::ReadOnlyFolder;
    error = std::strerror(errno);
    return LockOpen::Failed;
}

bool tryLock(std::intptr_t handle) {
    int result = 0;
    do {
        result = ::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool waitForLock(std::intptr_t handle, std::string& error) {
    int result = 0;
    do {
        result = ::flock(static_cast<int>(handle), LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) error = std::strerror(errno);
    return result == 0;
}

void closeLockFile(std::intptr_t handle) {
    ::close(static_cast<int>(handle));
}

}  // namespace modids::platform
