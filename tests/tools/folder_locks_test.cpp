// The folder locks, contended for real: two holders in one process meet on the same lock
// file as two runs do (flock and LockFileEx locks belong to the open file, not to the
// process), on Linux and under Wine. One folder however it is named is locked once; on
// Linux, lock files another user made, disks where none can be made and a system that
// refuses flock are caused for real.
#include "mods/folder_locks.h"
#include "mods/lock_failure_words.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cwctype>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "temp_folder.h"
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/syscall.h>

#include "machine_faults.h"
#endif

namespace {

namespace fs = std::filesystem;

TEST(FolderLocks, ASecondHolderWaitsUntilTheFirstLetsGo) {
    TempFolder folder;
    auto first = std::make_unique<modids::FolderLocks>();
    modids::LockFailure error;
    ASSERT_EQ(first->lock(
                  {folder.path()}, [](const fs::path&) {}, {}, error),
              modids::LockResult::Locked)
        << modids::englishLockFailure(error);

    std::promise<void> waiting;
    std::atomic<bool> locked{false};
    modids::FolderLocks second;
    std::future<bool> taken = std::async(std::launch::async, [&] {
        modids::LockFailure secondError;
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
    modids::LockFailure error;
    bool waited = false;
    EXPECT_EQ(locks.lock(
                  {folder.path(), folder.path() / ".", folder.path()},
                  [&](const fs::path&) { waited = true; }, {}, error),
              modids::LockResult::Locked)
        << modids::englishLockFailure(error);
    EXPECT_FALSE(waited);
}

// Every other name the system gives the same folder: each must be the folder itself, or
// the run waits for the lock it already holds.
std::vector<fs::path> otherNamesOf(const fs::path& folder) {
    std::vector<fs::path> names{
        folder / "." / "",
        folder.parent_path() / ".." / folder.parent_path().filename() / folder.filename()};
    std::error_code failure;
    const fs::path link = folder.parent_path() / (folder.filename().string() + "-link");
    fs::create_directory_symlink(folder, link, failure);
    if (!failure) names.push_back(link);
#ifdef _WIN32
    // The disk keeps the case it was made with; every other case opens the same folder.
    std::wstring upper = folder.filename().wstring();
    for (wchar_t& c : upper) c = static_cast<wchar_t>(towupper(c));
    names.push_back(folder.parent_path() / upper);
#endif
    return names;
}

TEST(FolderLocks, EveryNameOfOneFolderIsLockedOnceWithoutWaiting) {
    TempFolder root;
    const fs::path folder = root.path() / "wm";
    fs::create_directories(folder);
    for (const fs::path& other : otherNamesOf(folder)) {
        modids::FolderLocks locks;
        modids::LockFailure error;
        bool waited = false;
        EXPECT_EQ(locks.lock(
                      {folder, {other, true}}, [&](const fs::path&) { waited = true; }, {}, error),
                  modids::LockResult::Locked)
            << other << ": " << modids::englishLockFailure(error);
        EXPECT_FALSE(waited) << other;
    }
}

// A folder in the lock file's place cannot be opened, and is not taken for another user's
// lock file: Windows denies access to both, and both systems say it alike.
TEST(FolderLocks, AFolderWhereTheLockFileBelongsIsSaidToBeAFolder) {
    TempFolder folder;
    fs::create_directory(folder.path() / modids::kLockFileName);
    modids::FolderLocks locks;
    modids::LockFailure error;
    ASSERT_EQ(locks.lock(
                  {folder.path()}, [](const fs::path&) {}, {}, error),
              modids::LockResult::Failed);
    EXPECT_EQ(error.kind, modids::LockFailureKind::CannotOpen);
    EXPECT_EQ(error.where, folder.path() / modids::kLockFileName);
    EXPECT_EQ(error.system, "Is a directory");
}

// leadergen's words of each kind of lock failure, which its users' scripts may match.
TEST(FolderLocks, EveryKindOfLockFailureIsWordedAsLeadergenHasAlwaysWordedIt) {
    using Kind = modids::LockFailureKind;
#ifdef _WIN32
    const std::string advice =
        "its owner can give every user the right to read it (the file's Properties, Security), "
        "or delete it while no run is going";
#else
    const std::string advice =
        "its owner can let every user read it (chmod a+r), or remove it while no run is going";
#endif
    struct Case {
        Kind kind;
        std::string words;
    };
    const Case cases[] = {
        {Kind::FolderUnreachable, "L: E"},
        {Kind::CannotMake, "L: E"},
        {Kind::OtherUsersFile,
         "L: E: it is another user's lock file, and without it this user's "
         "runs and that user's could take the same IDs; " +
             advice},
        {Kind::CannotOpen, "L: E"},
        {Kind::Refused, "L: the system refused to lock it (E)"},
        {Kind::WaitFailed, "L: E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modids::englishLockFailure({c.kind, "L", "E"}), c.words)
            << static_cast<int>(c.kind);
}

#ifndef _WIN32
using machine_faults::runAsNobody;

const modids::LockPatience kBrief{
    std::chrono::milliseconds(300), std::chrono::milliseconds(20), {}};

// What a lock by the unprivileged user comes to: 0 locked, 1 busy, 2 failed with the
// expected words, 3 failed otherwise.
int lockAsNobody(const modids::LockedFolder& folder, const std::string& words) {
    return runAsNobody([&] {
        modids::FolderLocks locks;
        modids::LockFailure error;
        const modids::LockResult result = locks.lock(
            {folder}, [](const fs::path&) {}, kBrief, error);
        if (result == modids::LockResult::Locked) return 0;
        if (result == modids::LockResult::Busy) return 1;
        return modids::englishLockFailure(error).find(words) != std::string::npos ? 2 : 3;
    });
}

TEST(FolderLocks, ALockFileThisUserMayNotWriteStillLocksOrTheRunRefusesSayingWhy) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make a lock file of another user's";
    struct Case {
        const char* what;
        mode_t lockFileMode;
        int expected;
    };
    const Case cases[] = {
        // Readable: locked through reading, so the holder here keeps the other run out.
        {"readable by all", 0644, 1},
        // Not even readable: without it the runs could not exclude each other.
        {"its owner's alone", 0600, 2},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ::chmod(folder.path().c_str(), 0777);
        modids::FolderLocks held;
        modids::LockFailure error;
        ASSERT_EQ(held.lock(
                      {folder.path()}, [](const fs::path&) {}, {}, error),
                  modids::LockResult::Locked)
            << modids::englishLockFailure(error);
        ::chmod((folder.path() / modids::kLockFileName).c_str(), c.lockFileMode);
        EXPECT_EQ(lockAsNobody({folder.path(), true}, "another user's lock file"), c.expected)
            << c.what;
    }
}

TEST(FolderLocks, AFolderOnlyReadIsPassedOverWhereNoLockFileCanBeMade) {
    TempFolder disk;
    machine_faults::TinyDisk tiny(disk.path(), 64);
    if (!tiny.mounted()) GTEST_SKIP() << "needs root, to mount a small disk";
    fs::create_directories(disk.path() / "history");
    ASSERT_TRUE(tiny.makeReadOnly());
    modids::LockFailure error;
    modids::FolderLocks readOnly;
    EXPECT_EQ(readOnly.lock(
                  {disk.path() / "history"}, [](const fs::path&) {}, {}, error),
              modids::LockResult::Locked)
        << modids::englishLockFailure(error);
    // The folder the run writes must be locked: there the run refuses, naming the reason.
    modids::FolderLocks written;
    EXPECT_EQ(written.lock(
                  {{disk.path() / "history", true}}, [](const fs::path&) {}, {}, error),
              modids::LockResult::Failed);
    EXPECT_EQ(error.kind, modids::LockFailureKind::CannotMake);
    EXPECT_NE(error.system.find("Read-only file system"), std::string::npos) << error.system;
}

TEST(FolderLocks, ALockTheSystemRefusesIsSaidAsRefusedWithoutWaiting) {
    TempFolder folder;
    const int status = machine_faults::runRefusingSystemCall(SYS_flock, ENOLCK, [&] {
        modids::FolderLocks locks;
        modids::LockFailure error;
        bool waited = false;
        const modids::LockResult result = locks.lock(
            {{folder.path(), true}}, [&](const fs::path&) { waited = true; }, {}, error);
        const bool refused = result == modids::LockResult::Failed &&
                             error.kind == modids::LockFailureKind::Refused &&
                             modids::englishLockFailure(error).find(
                                 "the system refused to lock it") != std::string::npos;
        return refused && !waited ? 0 : 1;
    });
    if (status == 126) GTEST_SKIP() << "the system call filter could not be put in place";
    EXPECT_EQ(status, 0);
}
#endif

}  // namespace
