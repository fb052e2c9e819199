#pragma once
// Advisory locks that make runs over the same leader folders wait for each other: a run
// that hands out free IDs must not read the folders while another run is between reading
// them and replacing its file there. Every run over the folders takes them, leadergen's and
// the windows' alike; a window waits a few seconds only, then gives up and writes nothing. Each
// leaders folder has one lock file, so runs that spell a folder differently (relative, through a
// link) still meet on it. The system releases a lock when its holder ends in any way, a killed run
// included; the lock file itself stays, as removing it would let two runs lock two different files.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mods/lock_failure.h"

namespace modids {

inline constexpr const char* kLockFileName = ".leadergen.lock";

// How long a run waits for a folder that another run holds.
struct LockPatience {
    // None: for as long as the other run holds it.
    std::optional<std::chrono::milliseconds> limit;
    // With a limit: how often the lock is tried again, and what happens between two tries
    // (a window repaints).
    std::chrono::milliseconds retryEvery{100};
    std::function<void()> meanwhile;
};

// A folder to lock, and whether the run writes its file there. A folder the run only reads
// is passed over when no lock file can be made in it (a read-only or full disk, a folder
// this user may not write): no run can write there either. The folder written must be
// locked, or the run refuses.
struct LockedFolder {
    // Not explicit: a plain path is a folder the run reads.
    LockedFolder(std::filesystem::path where, bool writtenTo = false)
        : folder(std::move(where)), written(writtenTo) {}
    std::filesystem::path folder;
    bool written;
};

enum class LockResult {
    Locked,
    Busy,    // another run kept a folder locked past the limit; `failure.where` is the folder
    Failed,  // a lock file could be neither made nor locked, or the system refused to lock
             // it; `failure` says why
};

class FolderLocks {
  public:
    FolderLocks() = default;
    ~FolderLocks();
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

    // Locks every folder, waiting for the runs that hold one as `patience` allows;
    // `waiting` hears of each folder before the run waits for it. The folders are taken in
    // one order, the same for every run, so two runs never wait for each other, and each
    // folder once, however it is spelt.
    LockResult lock(const std::vector<LockedFolder>& folders,
                    const std::function<void(const std::filesystem::path&)>& waiting,
                    const LockPatience& patience, LockFailure& failure);

  private:
    static bool waitWithin(std::intptr_t handle, const LockPatience& patience, std::string& error);

    std::vector<std::intptr_t> held_;
};

}  // namespace modids
