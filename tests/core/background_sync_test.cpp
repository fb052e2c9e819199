#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "files/background_sync.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include "temp_folder.h"

using namespace leadercore;

TEST(BackgroundSync, SyncsAFileAsOftenAsAskedWithoutAFailure) {
    TempFolder folder;
    const int fd = ::open((folder.path() / "data").c_str(), O_WRONLY | O_CREAT, 0666);
    ASSERT_GE(fd, 0);
    {
        BackgroundSync sync(fd);
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(::write(fd, "bytes", 5), 5);
            sync.request();
        }
        EXPECT_FALSE(sync.failed());
        EXPECT_FALSE(sync.finish().failed());
    }
    ::close(fd);
}

// A pipe cannot be synced: the failure is kept for whoever finishes, as a failed
// write-out of the device would be.
TEST(BackgroundSync, KeepsTheFailureOfASyncForTheFinish) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    BackgroundSync sync(ends[1]);
    sync.request();
    // A request not yet taken up when the finish comes is dropped (the commit's own sync
    // covers it), so wait for this one to be taken up, within a bound.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!sync.failed() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(sync.failed());
    const FileFailure failure = sync.finish();
    EXPECT_TRUE(failure.failed());
    EXPECT_FALSE(failure.systemText.empty());
    ::close(ends[0]);
    ::close(ends[1]);
}
#endif
