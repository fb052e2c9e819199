#include <windows.h>

#include <string>

#include "lock_file.h"

namespace modids::platform {

namespace {

// The whole file, however long it grows: the lock guards the folder, not a byte range.
constexpr DWORD kWholeFile = MAXDWORD;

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

}  // namespace

LockOpen openLockFile(const std::filesystem::path& file, std::intptr_t& handle,
                      std::string& error) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE opened = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    DWORD reason = opened == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    const bool mayNotWrite = reason == ERROR_ACCESS_DENIED || reason == ERROR_WRITE_PROTECT;
    if (mayNotWrite)
        opened = CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened != INVALID_HANDLE_VALUE) {
        handle = reinterpret_cast<std::intptr_t>(opened);
        return LockOpen::Opened;
    }
    if (mayNotWrite) return LockOpen::ReadOnlyFolder;
    error = systemText(reason);
    return LockOpen::Failed;
}

bool tryLock(std::intptr_t handle) {
    return lockWith(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY);
}

bool waitForLock(std::intptr_t handle, std::string& error) {
    if (lockWith(handle, LOCKFILE_EXCLUSIVE_LOCK)) return true;
    error = systemText(GetLastError());
    return false;
}

void closeLockFile(std::intptr_t handle) {
    CloseHandle(toHandle(handle));
}

}  // namespace modids::platform
