#include "folder_locks.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include "lock_file.h"
#include "path_text.h"

namespace modids {

namespace fs = std::filesystem;

FolderLocks::~FolderLocks() {
    for (const std::intptr_t handle : held_) platform::closeLockFile(handle);
}

bool FolderLocks::waitWithin(std::intptr_t handle, const LockPatience& patience) {
    const auto until = std::chrono::steady_clock::now() + *patience.limit;
    while (std::chrono::steady_clock::now() < until) {
        if (patience.meanwhile) patience.meanwhile();
        std::this_thread::sleep_for(patience.retryEvery);
        if (platform::tryLock(handle)) return true;
    }
    return false;
}

LockResult FolderLocks::lock(const std::vector<fs::path>& folders,
                             const std::function<void(const fs::path&)>& waiting,
                             const LockPatience& patience, std::string& error) {
    // One folder by its one true name: the order every run takes, and each folder once,
    // since a second lock of the same file would wait for this run itself.
    std::vector<fs::path> ordered;
    for (const fs::path& folder : folders) {
        std::error_code failure;
        fs::path canonical = fs::canonical(folder, failure);
        if (failure) {
            error = leadercore::pathText(folder) + ": " + failure.message();
            return LockResult::Failed;
        }
        ordered.push_back(std::move(canonical));
    }
    std::sort(ordered.begin(), ordered.end());
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());

    for (const fs::path& folder : ordered) {
        const fs::path file = folder / kLockFileName;
        std::intptr_t handle = platform::kNoLock;
        std::string reason;
        const platform::LockOpen opened = platform::openLockFile(file, handle, reason);
        if (opened == platform::LockOpen::ReadOnlyFolder) continue;
        if (opened == platform::LockOpen::Failed) {
            error = leadercore::pathText(file) + ": " + reason;
            return LockResult::Failed;
        }
        held_.push_back(handle);
        if (platform::tryLock(handle)) continue;
        waiting(folder);
        if (patience.limit) {
            if (waitWithin(handle, patience)) continue;
            error = leadercore::pathText(folder);
            return LockResult::Busy;
        }
        if (!platform::waitForLock(handle, reason)) {
            error = leadercore::pathText(file) + ": " + reason;
            return LockResult::Failed;
        }
    }
    return LockResult::Locked;
}

}  // namespace modids
