#include <windows.h>

#include <string>

#include "mods/lock_file.h"
#include "platform/long_path.h"

namespace modids::platform {

namespace {

// The whole file, however long it grows: the lock guards the folder, not a byte range.
constexpr DWORD kWholeFile = MAXDWORD;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr int kHighWordShift = 32;

HANDLE toHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::string systemText(DWORD code) {
    return "error " + std::to_string(code);
}

bool lockWith(std::intptr_t handle, DWORD flags) {
    OVERLAPPED from{};
    return LockFileEx(toHandle(handle), flags, 0, kWholeFile, kWholeFile, &from) != 0;
}

// Errors that say the lock file cannot be made there, while one already there could be
// opened for reading.
bool cannotMake(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT ||
           error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

// The words the POSIX systems give for a folder where a file is opened: a folder in the lock
// file's place is then said alike on both.
constexpr const char* kIsAFolder = "Is a directory";

// Windows denies access both to another user's file and to a folder opened as a file; only
// the first is a lock file its owner could share.
bool isAFolder(const std::filesystem::path& longFile) {
    const DWORD attributes = GetFileAttributesW(longFile.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

bool identifyFolder(const std::filesystem::path& folder, FolderIdentity& identity,
                    std::string& error) {
    // A folder opens only with backup semantics; reading its attributes needs no right to
    // read what is in it.
    HANDLE opened =
        CreateFileW(leadercore::platform::longPathForm(folder).c_str(), FILE_READ_ATTRIBUTES,
                    kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        error = systemText(GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(opened, &information) != 0;
    if (!known) error = systemText(GetLastError());
    CloseHandle(opened);
    if (!known) return false;
    identity = {information.dwVolumeSerialNumber,
                (static_cast<std::uint64_t>(information.nFileIndexHigh) << kHighWordShift) |
                    information.nFileIndexLow};
    return true;
}

LockOpen openLockFile(const std::filesystem::path& file, std::intptr_t& handle,
                      std::string& error) {
    const std::filesystem::path longFile = leadercore::platform::longPathForm(file);
    HANDLE opened = CreateFileW(longFile.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    const DWORD makeError = opened == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    // LockFileEx takes a handle opened for reading: a lock file this user may not write
    // still locks.
    if (opened == INVALID_HANDLE_VALUE && cannotMake(makeError))
        opened = CreateFileW(longFile.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened != INVALID_HANDLE_VALUE) {
        handle = reinterpret_cast<std::intptr_t>(opened);
        return LockOpen::Opened;
    }
    const DWORD openError = GetLastError();
    if (cannotMake(makeError) &&
        (openError == ERROR_FILE_NOT_FOUND || openError == ERROR_PATH_NOT_FOUND)) {
        error = systemText(makeError);
        return LockOpen::CannotMake;
    }
    if (openError == ERROR_ACCESS_DENIED && isAFolder(longFile)) {
        error = kIsAFolder;
        return LockOpen::Failed;
    }
    error = systemText(openError);
    return openError == ERROR_ACCESS_DENIED ? LockOpen::Unreadable : LockOpen::Failed;
}

LockTry tryLock(std::intptr_t handle, std::string& error) {
    if (lockWith(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY))
        return LockTry::Locked;
    const DWORD reason = GetLastError();
    if (reason == ERROR_LOCK_VIOLATION || reason == ERROR_IO_PENDING) return LockTry::Held;
    error = systemText(reason);
    return LockTry::Refused;
}

bool waitForLock(std::intptr_t handle, std::string& error) {
    if (lockWith(handle, LOCKFILE_EXCLUSIVE_LOCK)) return true;
    error = systemText(GetLastError());
    return false;
}

void closeLockFile(std::intptr_t handle) {
    CloseHandle(toHandle(handle));
}

UnreadableLockAdvice unreadableLockAdvice() {
    return UnreadableLockAdvice::GiveEveryUserTheRight;
}

}  // namespace modids::platform
