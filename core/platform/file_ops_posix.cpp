#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file_ops.h"

namespace leadercore::platform {

std::intptr_t createNewFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd < 0 ? kNoFile : fd;
}

bool writeAll(std::intptr_t file, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(static_cast<int>(file), data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void startWriteBack(std::intptr_t file, std::uint64_t offset, std::uint64_t length) {
    // Without this the kernel holds the dirty pages until its own threshold or the flush,
    // and the device sits idle while the file is being generated.
    ::sync_file_range(static_cast<int>(file), static_cast<off_t>(offset),
                      static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
}

bool syncAndClose(std::intptr_t file) {
    const bool synced = ::fdatasync(static_cast<int>(file)) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(static_cast<int>(file)) == 0;
    if (!synced) errno = savedErrno;
    return synced && closed;
}

void closeFile(std::intptr_t file) {
    ::close(static_cast<int>(file));
}

bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    return std::rename(source.c_str(), target.c_str()) == 0;
}

void removeFile(const std::filesystem::path& path) {
    ::unlink(path.c_str());
}

std::string lastErrorText() {
    return std::strerror(errno);
}

std::error_code lastErrorCode() {
    return {errno, std::generic_category()};
}

unsigned long processId() {
    return static_cast<unsigned long>(::getpid());
}

}  // namespace leadercore::platform
