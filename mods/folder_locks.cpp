/*
 * Turns the folders listed into one sorted list without repeats, then opens and locks the lock
 * file in each, one after the other. Opened handles gather in held_, and a lock() that fails or
 * gives up halfway keeps those it has until the object is destroyed. A lock found held is
 * announced through the callback, then waited for: by polling up to a limit or, without one, by
 * blocking in the system.
 */
#include "mods/folder_locks.h"

#include <algorithm>
#include <thread>

#include "mods/lock_file.h"

namespace modids {

namespace fs = std::filesystem;

namespace {

struct IdentifiedFolder {
    platform::FolderIdentity identity;
    fs::path folder;
    bool written;
};

// Each folder once, by what the system says it is, in the order of its identity: the
// order every run takes. A folder the run writes is written however else it is listed.
bool identified(const std::vector<LockedFolder>& folders, std::vector<IdentifiedFolder>& ordered,
                LockFailure& failure) {
    for (const LockedFolder& listed : folders) {
        platform::FolderIdentity identity;
        std::string reason;
        if (!platform::identifyFolder(listed.folder, identity, reason)) {
            failure = {LockFailureKind::FolderUnreachable, listed.folder, reason};
            return false;
        }
        ordered.push_back({identity, listed.folder, listed.written});
    }
    // Sorting brings equal identities together, which the merge below needs, as it compares each
    // folder with the last one kept. A (read), B, A (written) end as A (written), B when A sorts
    // first. Which spelling of A is kept is left open, since std::sort does not preserve the order
    // of equals.
    std::sort(ordered.begin(), ordered.end(),
              [](const IdentifiedFolder& a, const IdentifiedFolder& b) {
                  return a.identity < b.identity;
              });
    std::vector<IdentifiedFolder> once;
    for (IdentifiedFolder& folder : ordered) {
        if (!once.empty() && once.back().identity == folder.identity) {
            once.back().written = once.back().written || folder.written;
            continue;
        }
        once.push_back(std::move(folder));
    }
    ordered = std::move(once);
    return true;
}

}  // namespace

FolderLocks::~FolderLocks() {
    for (const std::intptr_t handle : held_) platform::closeLockFile(handle);
}

// Sleeps before each try, since lock() has just tried. The limit is checked between rounds, so
// with 250 ms and a try every 100 ms the third and last try comes at about 300 ms; a limit of zero
// gives up without trying. patience.limit must be set.
bool FolderLocks::waitWithin(std::intptr_t handle, const LockPatience& patience,
                             std::string& error) {
    const auto until = std::chrono::steady_clock::now() + *patience.limit;
    while (std::chrono::steady_clock::now() < until) {
        if (patience.meanwhile) patience.meanwhile();
        std::this_thread::sleep_for(patience.retryEvery);
        if (platform::tryLock(handle, error) == platform::LockTry::Locked) return true;
    }
    return false;
}

LockResult FolderLocks::lock(const std::vector<LockedFolder>& folders,
                             const std::function<void(const fs::path&)>& waiting,
                             const LockPatience& patience, LockFailure& failure) {
    // A second lock of a folder already locked would wait for this run itself.
    std::vector<IdentifiedFolder> ordered;
    if (!identified(folders, ordered, failure)) return LockResult::Failed;

    for (const IdentifiedFolder& folder : ordered) {
        const fs::path file = folder.folder / kLockFileName;
        std::intptr_t handle = platform::kNoLock;
        std::string reason;
        switch (platform::openLockFile(file, handle, reason)) {
            case platform::LockOpen::Opened:
                break;
            case platform::LockOpen::CannotMake:
                // Goes on with the next folder of the loop, so nothing joins held_ for this one.
                if (!folder.written) continue;
                failure = {LockFailureKind::CannotMake, file, reason};
                return LockResult::Failed;
            case platform::LockOpen::Unreadable:
                failure = {LockFailureKind::OtherUsersFile, file, reason};
                return LockResult::Failed;
            case platform::LockOpen::Failed:
                failure = {LockFailureKind::CannotOpen, file, reason};
                return LockResult::Failed;
        }
        // Kept before the lock is tried, so that the destructor closes the handle on each way out
        // below.
        held_.push_back(handle);
        const platform::LockTry tried = platform::tryLock(handle, reason);
        if (tried == platform::LockTry::Locked) continue;
        if (tried == platform::LockTry::Refused) {
            failure = {LockFailureKind::Refused, file, reason};
            return LockResult::Failed;
        }
        waiting(folder.folder);
        if (patience.limit) {
            if (waitWithin(handle, patience, reason)) continue;
            failure.where = folder.folder;  // no failure: the other run is named by its folder
            return LockResult::Busy;
        }
        if (!platform::waitForLock(handle, reason)) {
            failure = {LockFailureKind::WaitFailed, file, reason};
            return LockResult::Failed;
        }
    }
    return LockResult::Locked;
}

}  // namespace modids
