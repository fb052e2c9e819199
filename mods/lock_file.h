#pragma once
// The lock file of one folder, per platform: flock on Linux, LockFileEx on Windows. Both
// locks belong to the open file and end with it, or with the process. A folder is known by
// the identity the system gives it (device and inode, volume serial and file index), never
// by the text of its path: one folder reached by two spellings, a link, a bind mount, a
// change of case or a short name must be locked once, or the run waits for itself.
#include <compare>
#include <cstdint>
#include <filesystem>
#include <string>

#include "mods/lock_failure.h"

namespace modids::platform {

inline constexpr std::intptr_t kNoLock = -1;

struct FolderIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    auto operator<=>(const FolderIdentity&) const = default;
};

// False, with the system's words in `error`, when the folder cannot be reached.
bool identifyFolder(const std::filesystem::path& folder, FolderIdentity& identity,
                    std::string& error);

enum class LockOpen {
    Opened,
    CannotMake,  // there is no lock file and none can be made (read-only or full disk, no
                 // right to write the folder): no run can write there either
    Unreadable,  // there is one that this user may not even read
    Failed,
};

// Opens (or makes) the lock file; `error` holds the system's words when it was not opened.
LockOpen openLockFile(const std::filesystem::path& file, std::intptr_t& handle, std::string& error);

enum class LockTry {
    Locked,
    Held,     // another run holds the lock
    Refused,  // the system refused to lock the file at all (a file system without locks)
};

// Takes the lock without waiting; `error` holds the system's words when it was refused.
LockTry tryLock(std::intptr_t handle, std::string& error);
// Takes the lock, waiting for as long as another run holds it.
bool waitForLock(std::intptr_t handle, std::string& error);
void closeLockFile(std::intptr_t handle);

// What to do about a lock file that another user made and this user may not read.
UnreadableLockAdvice unreadableLockAdvice();

}  // namespace modids::platform
