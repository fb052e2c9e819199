#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_ops.h"
#include "platform/queued_writes.h"
#include "temp_folder.h"

using namespace leadercore;

namespace {

constexpr unsigned kDepth = 3;
constexpr std::size_t kPiece = 64 * 1024;

// The queue takes writes on a handle opened for overlapped writes; a run's own file is
// synchronous (createNewFile), since its caller writes the whole ring at once instead.
std::intptr_t createOverlappedFile(const std::filesystem::path& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    return file == INVALID_HANDLE_VALUE ? platform::kNoFile : reinterpret_cast<std::intptr_t>(file);
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// Writes handed to the system overlapped: as many as the queue holds are under way at
// once, each ends with its own tag and count, oldest first, and the file holds every byte
// where its write put it.
TEST(OverlappedQueue, WritesEndInTurnWithTheirTagsAndLandWhereTheyWereSent) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "queued.bin";
    const std::intptr_t file = createOverlappedFile(path);
    ASSERT_NE(file, platform::kNoFile);
    const std::string bytes = [] {
        std::string all(kDepth * kPiece, '\0');
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<char>('a' + i / kPiece);
        return all;
    }();
    {
        auto queue = platform::QueuedWrites::open(kDepth, bytes.data(), bytes.size());
        ASSERT_NE(queue, nullptr);
        // Sent last piece first: each lands at its own offset, not after the one before.
        for (unsigned n = kDepth; n-- > 0;)
            ASSERT_TRUE(queue->submit(file, bytes.data() + n * kPiece, kPiece, n * kPiece, n));
        EXPECT_FALSE(queue->submit(file, bytes.data(), kPiece, 0, kDepth)) << "past its depth";
        for (unsigned n = kDepth; n-- > 0;) {
            std::uint64_t tag = 0;
            std::int64_t written = 0;
            ASSERT_TRUE(queue->waitForOne(tag, written));
            EXPECT_EQ(tag, n);
            EXPECT_EQ(written, static_cast<std::int64_t>(kPiece));
        }
        std::uint64_t tag = 0;
        std::int64_t written = 0;
        EXPECT_FALSE(queue->waitForOne(tag, written)) << "nothing is under way";
    }
    ASSERT_TRUE(platform::syncFile(file));
    ASSERT_TRUE(platform::closeFile(file));
    EXPECT_EQ(contentOf(path), bytes);
}

// A write the system refuses at once is not queued: the writer writes it again itself
// and meets the reason.
TEST(OverlappedQueue, ARefusedWriteIsNotQueuedAndKeepsItsReason) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "read-only.bin";
    std::ofstream(path) << "x";
    const HANDLE readOnly = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    ASSERT_NE(readOnly, INVALID_HANDLE_VALUE);
    const std::string bytes(kPiece, 'y');
    auto queue = platform::QueuedWrites::open(kDepth, bytes.data(), bytes.size());
    ASSERT_NE(queue, nullptr);
    EXPECT_FALSE(
        queue->submit(reinterpret_cast<std::intptr_t>(readOnly), bytes.data(), kPiece, 0, 1));
    EXPECT_EQ(platform::lastFailure().kind, FileFailureKind::NoPermission);
    std::uint64_t tag = 0;
    std::int64_t written = 0;
    EXPECT_FALSE(queue->waitForOne(tag, written)) << "the refused write was queued";
    CloseHandle(readOnly);
    EXPECT_EQ(contentOf(path), "x");
}
