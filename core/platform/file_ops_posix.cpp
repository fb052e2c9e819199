#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/extended_attributes.h"
#include "platform/file_ops.h"

namespace leadercore::platform {

namespace {

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as for any new file
constexpr mode_t kPermissionBits = 0777;
constexpr const char* kOwnFileDescriptors = "/proc/self/fd/";

FileFailureKind kindOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT:
            return FileFailureKind::DiskFull;
        case EACCES:
        case EPERM:
            return FileFailureKind::NoPermission;
        case EISDIR:
            return FileFailureKind::Folder;
        case EROFS:
            return FileFailureKind::ReadOnlyFileSystem;
        case EFBIG:
            return FileFailureKind::FileTooLarge;
        case EIO:
            return FileFailureKind::IoError;
        case ENOENT:
        case ENOTDIR:
            return FileFailureKind::FolderMissing;
        case ENAMETOOLONG:
            return FileFailureKind::NameTooLong;
        case ETXTBSY:
        case EBUSY:
            return FileFailureKind::InUse;
        default:
            return FileFailureKind::Other;
    }
}

FileFailure failureOf(int code) {
    return {kindOf(code), std::strerror(code)};
}

FileFailure notRegularFile() {
    return {FileFailureKind::NotRegularFile, "not a regular file"};
}

// The path a chain of symbolic links ends at; the last one may name no file yet.
bool followLinks(std::filesystem::path& path) {
    // A chain of exactly kMaxLinkHops links opens; one more does not.
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        if (hop == kMaxLinkHops) break;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length < 0) return false;
        if (static_cast<std::size_t>(length) >= sizeof target) {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::filesystem::path next(std::string(target, static_cast<std::size_t>(length)));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    errno = ELOOP;
    return false;
}

}  // namespace

FileFailure inspectTarget(const std::filesystem::path& target, ReplacedFile& replaced) {
    replaced = ReplacedFile{target};
    if (!followLinks(replaced.path)) return failureOf(errno);
    struct stat info {};
    if (::stat(replaced.path.c_str(), &info) != 0) {
        // A file yet to be made: its folder answers when the temporary file is created.
        if (errno == ENOENT) return {};
        return failureOf(errno);
    }
    if (S_ISDIR(info.st_mode)) return failureOf(EISDIR);
    if (!S_ISREG(info.st_mode)) return notRegularFile();
    // The rename would go through without write permission on the file; the user's
    // protection must hold all the same.
    if (::faccessat(AT_FDCWD, replaced.path.c_str(), W_OK, AT_EACCESS) != 0)
        return failureOf(errno);
    replaced.exists = true;
    replaced.permissions = info.st_mode & kPermissionBits;
    replaced.owner = info.st_uid;
    replaced.group = info.st_gid;
    return {};
}

std::intptr_t createUnnamedFile(const std::filesystem::path& folder, bool& unsupported) {
    unsupported = false;
    // Naming the file at commit goes through /proc; without it, use a named file.
    if (::access(kOwnFileDescriptors, X_OK) != 0) {
        unsupported = true;
        return kNoFile;
    }
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (fd >= 0) return fd;
    unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
    return kNoFile;
}

bool linkUnnamedFile(std::intptr_t file, const std::filesystem::path& name) {
    const std::string self = kOwnFileDescriptors + std::to_string(file);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool linkExistingFile(const std::filesystem::path& existing, const std::filesystem::path& name) {
    // In a sticky folder only the owner of the file or of the folder may remove a name of
    // the file; a second name this user could not remove again is not made.
    struct stat file {};
    struct stat folder {};
    if (::stat(existing.c_str(), &file) != 0 ||
        ::stat(name.parent_path().empty() ? "." : name.parent_path().c_str(), &folder) != 0)
        return false;
    const uid_t user = ::geteuid();
    if ((folder.st_mode & S_ISVTX) != 0 && user != 0 && file.st_uid != user &&
        folder.st_uid != user) {
        errno = EPERM;
        return false;
    }
    return ::link(existing.c_str(), name.c_str()) == 0;
}

std::intptr_t createNewFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    return fd < 0 ? kNoFile : fd;
}

bool adoptAttributes(std::intptr_t file, const ReplacedFile& replaced) {
    if (!replaced.exists) return true;
    const int fd = static_cast<int>(file);
    // Only the owner's own runs (and root's) may keep another owner; a refusal is no fault,
    // the file is then the writer's, as any new file would be.
    [[maybe_unused]] const int ignored =
        ::fchown(fd, static_cast<uid_t>(replaced.owner), static_cast<gid_t>(replaced.group));
    // The ACL first: with one, the group bits of the mode are its mask, which the mode
    // then sets to what it was; without one, the mode is the whole story.
    return copyExtendedAttributes(replaced.path, fd) &&
           ::fchmod(fd, static_cast<mode_t>(replaced.permissions)) == 0;
}

std::int64_t writeSomeAt(std::intptr_t file, const char* data, std::size_t size,
                         std::uint64_t offset) {
    for (;;) {
        const ssize_t n = ::pwrite(static_cast<int>(file), data, size, static_cast<off_t>(offset));
        if (n >= 0 || errno != EINTR) return n;
    }
}

bool allocateRoom(std::intptr_t file, std::uint64_t offset, std::uint64_t length) {
    return ::fallocate(static_cast<int>(file), 0, static_cast<off_t>(offset),
                       static_cast<off_t>(length)) == 0;
}

bool truncateFile(std::intptr_t file, std::uint64_t size) {
    return ::ftruncate(static_cast<int>(file), static_cast<off_t>(size)) == 0;
}

bool startDirectWrites(std::intptr_t file, std::size_t alignment) {
    const int fd = static_cast<int>(file);
#ifdef STATX_DIOALIGN
    // Where the system tells the alignment it needs, it is checked first; elsewhere the
    // first write shows it (directWriteRefused).
    struct statx about {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_DIOALIGN, &about) == 0 &&
        (about.stx_mask & STATX_DIOALIGN) != 0 &&
        (about.stx_dio_offset_align == 0 || about.stx_dio_offset_align > alignment ||
         about.stx_dio_mem_align > alignment))
        return false;
#else
    static_cast<void>(alignment);
#endif
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_DIRECT) == 0;
}

bool stopDirectWrites(std::intptr_t file) {
    const int fd = static_cast<int>(file);
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_DIRECT) == 0;
}

bool directWriteRefused() {
    return errno == EINVAL || errno == EOPNOTSUPP;
}

void startWriteBack(std::intptr_t file, std::uint64_t offset, std::uint64_t length) {
    // Without this the kernel holds the dirty pages until its own threshold or the flush,
    // and the device sits idle while the file is being generated.
    ::sync_file_range(static_cast<int>(file), static_cast<off_t>(offset),
                      static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
}

bool syncFile(std::intptr_t file) {
    return ::fdatasync(static_cast<int>(file)) == 0;
}

bool syncRunsBesideWrites() {
    return true;
}

bool cachedWritesGainAThread() {
    // The copy into the page cache and the write-back hint cost a core of their own.
    return true;
}

bool closeFile(std::intptr_t file) {
    return ::close(static_cast<int>(file)) == 0;
}

bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    return std::rename(source.c_str(), target.c_str()) == 0;
}

void removeFile(const std::filesystem::path& path) {
    removeFileNow(path.c_str());
}

void removeFileNow(const std::filesystem::path::value_type* path) {
    ::unlink(path);
}

void failWritesPastTheSizeLimit() {
    ::signal(SIGXFSZ, SIG_IGN);
}

void onTerminationSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Back to the default at once, so that raising the signal again ends the process.
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

std::intptr_t openRegularFileForReading(const std::filesystem::path& path, FileFailure& failure) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure = failureOf(errno);
        return kNoFile;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        failure = failureOf(errno);
    else if (S_ISDIR(info.st_mode))
        failure = failureOf(EISDIR);
    else if (!S_ISREG(info.st_mode))
        failure = notRegularFile();
    else
        return fd;
    ::close(fd);
    return kNoFile;
}

std::int64_t readSome(std::intptr_t file, char* data, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(file), data, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

FileFailure lastFailure() {
    return failureOf(errno);
}

unsigned long processId() {
    return static_cast<unsigned long>(::getpid());
}

bool processAlive(unsigned long id) {
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace leadercore::platform
