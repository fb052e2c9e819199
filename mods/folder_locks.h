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
#include <vector>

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

enum class LockResult {
    Locked,
    Busy,    // another run kept a folder locked past the limit; `error` names the folder
    Failed,  // a lock file could be neither made nor locked; `error` says why
};

class FolderLocks {
  public:
    FolderLocks() = default;
    ~FolderLocks();
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

    // Locks every folder, waiting for the runs that hold one as `patience` allows;
    // `waiting` hears of each folder before the run waits for it. The folders are taken in
    // one order, the same for every run, so two runs never wait for each other. A folder
    // this user may not write is passed over: no run of the user's can write there either.
    LockResult lock(const std::vector<std::filesystem::path>& folders,
                    const std::function<void(const std::filesystem::path&)>& waiting,
                    const LockPatience& patience, std::string& error);

  private:
    static bool waitWithin(std::intptr_t handle, const LockPatience& patience);

    std::vector<std::intptr_t> held_;
};

}  // namespace modids
