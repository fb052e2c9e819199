// The folder locks, contended for real: two holders in one process meet on the same lock
// file as two runs do (flock and LockFileEx locks belong to the open file, not to the
// process), on Linux and under Wine.
#include "folder_locks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FolderLocks, ASecondHolderWaitsUntilTheFirstLetsGo) {
    TempFolder folder;
    auto first = std::make_unique<modids::FolderLocks>();
    std::string error;
    ASSERT_EQ(first->lock(
                  {folder.path()}, [](const fs::path&) {}, {}, error),
              modids::LockResult::Locked)
        << error;

    std::promise<void> waiting;
    std::atomic<bool> locked{false};
    modids::FolderLocks second;
    std::future<bool> taken = std::async(std::launch::async, [&] {
        std::string secondError;
        // The same folder spelt another way: the lock is the folder's, not the spelling's.
        const bool ok =
            second.lock(
                {folder.path() / "." / ""}, [&](const fs::path&) { waiting.set_value(); }, {},
                secondError) == modids::LockResult::Locked;
        locked = true;
        return ok;
    });
    waiting.get_future().wait();
    EXPECT_FALSE(locked);
    first.reset();
    EXPECT_TRUE(taken.get());
    EXPECT_TRUE(fs::exists(folder.path() / modids::kLockFileName));
}

TEST(FolderLocks, AFolderGivenTwiceIsLockedOnce) {
    TempFolder folder;
    modids::FolderLocks locks;
    std::string error;
    bool waited = false;
    EXPECT_EQ(locks.lock(
                  {folder.path(), folder.path() / ".", folder.path()},
                  [&](const fs::path&) { waited = true; }, {}, error),
              modids::LockResult::Locked)
        << error;
    EXPECT_FALSE(waited);
}

}  // namespace
