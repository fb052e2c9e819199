#pragma once
// The lock file of one folder, per platform: flock on Linux, LockFileEx on Windows. Both
// locks belong to the open file and end with it, or with the process.
#include <cstdint>
#include <filesystem>
#include <string>

namespace modids::platform {

inline constexpr std::intptr_t kNoLock = -1;

enum class LockOpen { Opened, ReadOnlyFolder, Failed };

// Opens (or makes) the lock file; `error` holds the system's words when it failed.
LockOpen openLockFile(const std::filesystem::path& file, std::intptr_t& handle, std::string& error);
// Takes the lock without waiting; false when another run holds it.
bool tryLock(std::intptr_t handle);
// Takes the lock, waiting for as long as another run holds it.
bool waitForLock(std::intptr_t handle, std::string& error);
void closeLockFile(std::intptr_t handle);

}  // namespace modids::platform
