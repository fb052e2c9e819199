#pragma once
// Advisory locks that make runs over the same leader folders wait for each other: a run
// that hands out free IDs must not read the folders while another run is between reading
// them and replacing its file there. Each leaders folder has one lock file, so runs that
// spell a folder differently (relative, through a link) still meet on it. The system
// releases a lock when its holder ends in any way, a killed run included; the lock file
// itself stays, as removing it would let two runs lock two different files.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace modids {

inline constexpr const char* kLockFileName = ".leadergen.lock";

class FolderLocks {
  public:
    FolderLocks() = default;
    ~FolderLocks();
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

    // Locks every folder, waiting for the runs that hold one; `waiting` hears of each
    // folder before the run waits for it. The folders are taken in one order, the same for
    // every run, so two runs never wait for each other. A folder this user may not write
    // is passed over: no run of the user's can write there either. False, with `error`,
    // when a lock file can be neither made nor locked.
    bool lock(const std::vector<std::filesystem::path>& folders,
              const std::function<void(const std::filesystem::path&)>& waiting, std::string& error);

  private:
    std::vector<std::intptr_t> held_;
};

}  // namespace modids
