#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/mount.h>
#include <sys/resource.h>
#endif

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "files/atomic_file.h"
#include "files/file_batch.h"
#include "files/text_file.h"
#include "machine_faults.h"
#include "temp_folder.h"

using namespace leadercore;

TEST(AtomicFile, CommitReplacesAndDiscardKeepsThePreviousFile) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "old");
    {
        AtomicFileWriter file(target);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("half"));
        // Abandoned without commit: the old file stays, no temporary is left behind.
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(folder.fileCount(), 1);

    AtomicFileWriter file(target);
    ASSERT_TRUE(file.open());
    file.buffer().append(std::string(3 << 20, 'x'));  // over one block: flushed in parts
    ASSERT_TRUE(file.flushIfFull());
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readBytes(target).size(), std::size_t{3 << 20});
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(AtomicFile, ALastRefusalBeforeTheRenameKeepsThePreviousFile) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "old");
    AtomicFileWriter file(target);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("new"));
    bool asked = false;
    EXPECT_FALSE(file.commit([&] {
        asked = true;
        // By now every byte is on disk: only the rename is left.
        return FileFailure{FileFailureKind::Other, "590001 was defined meanwhile"};
    }));
    EXPECT_TRUE(asked);
    EXPECT_EQ(file.failure().systemText, "590001 was defined meanwhile");
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(AtomicFile, WritesKeepTheOrderWithBufferedBytes) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    AtomicFileWriter file(target);
    ASSERT_TRUE(file.open());
    file.buffer() = "buffered ";
    // Blocks past the write-back threshold, so the hint to start writing out is given.
    const std::string block(3 << 20, 'b');
    ASSERT_TRUE(file.write(block));
    ASSERT_TRUE(file.write(" after"));
    ASSERT_TRUE(file.write(" through"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readBytes(target), "buffered " + block + " after through");
}

// Past a few steps of the syncs made along the way: a commit keeps every byte in order,
// and a discard while a sync may be under way keeps the previous file and leaves nothing.
TEST(AtomicFile, LargeFilesCommitOrDiscardWhileSyncedAlongTheWay) {
    constexpr int kPieces = 40;
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "old");
    auto writePieces = [](AtomicFileWriter& file) {
        for (int i = 0; i < kPieces; ++i)
            if (!file.write(std::string(1 << 20, static_cast<char>('a' + i % 26)))) return false;
        return true;
    };
    {
        AtomicFileWriter file(target);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(writePieces(file));
        file.discard();
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(folder.fileCount(), 1);

    AtomicFileWriter file(target);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(writePieces(file));
    ASSERT_TRUE(file.commit());
    const std::string written = readBytes(target);
    ASSERT_EQ(written.size(), std::size_t{kPieces} << 20);
    for (int i = 0; i < kPieces; ++i)
        EXPECT_EQ(written[static_cast<std::size_t>(i) << 20], static_cast<char>('a' + i % 26));
    EXPECT_EQ(folder.fileCount(), 1);
}

// A batch's files are written from rings lent by the batch, two at once and then one more
// from a ring used before: each file holds its own bytes only, none of the ring's earlier
// ones, and every ring is back with the batch once its writer has ended.
TEST(AtomicFileBatch, FilesFromSharedRingsHoldTheirOwnBytesOnly) {
    constexpr std::size_t kLong = (5 << 20) + 12'345;  // past two rings, ending mid-chunk
    constexpr std::size_t kShort = 1'000;              // inside the first chunk
    TempFolder folder;
    FileBatch batch(2);
    RingMemory lent = batch.rings.take();
    const char* const lentAt = lent.get();
    batch.rings.giveBack(std::move(lent));
    const auto contents = [](char letter, std::size_t size) {
        std::string bytes;
        for (std::size_t i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>(letter + static_cast<char>(i % 7)));
        return bytes;
    };
    {
        AtomicFileWriter first(folder.path() / "GER.txt", &batch);
        AtomicFileWriter second(folder.path() / "ENG.txt", &batch);
        ASSERT_TRUE(first.open() && second.open());
        ASSERT_TRUE(first.write(contents('a', kLong)));
        ASSERT_TRUE(second.write(contents('k', kLong)));
        // Both rings are lent out: the batch has none to give but a new one.
        RingMemory spare = batch.rings.take();
        EXPECT_NE(spare.get(), lentAt);
        ASSERT_TRUE(first.commit() && second.commit());
    }
    AtomicFileWriter third(folder.path() / "FRA.txt", &batch);
    ASSERT_TRUE(third.open() && third.write(contents('u', kShort)) && third.commit());
    EXPECT_EQ(readBytes(folder.path() / "GER.txt"), contents('a', kLong));
    EXPECT_EQ(readBytes(folder.path() / "ENG.txt"), contents('k', kLong));
    EXPECT_EQ(readBytes(folder.path() / "FRA.txt"), contents('u', kShort));
    EXPECT_EQ(folder.fileCount(), 3);
    const RingMemory back = batch.rings.take();
    const RingMemory backToo = batch.rings.take();
    EXPECT_TRUE(back.get() == lentAt || backToo.get() == lentAt);
}

#ifndef _WIN32
// On a single core the writer sends large files past the system's cache where the file
// system allows (through the system's queue of writes, naming each write's memory where
// the user may lock none, or on threads where the system refuses the queue) and through
// the cache where not (ramfs), with cores to spare always through it: every way, every
// byte arrives in order, also where chunk ends fall inside a write.
TEST(AtomicFile, LargeFilesArriveWholeWithAndWithoutWritesPastTheCache) {
    constexpr int kPieces = 60;
    constexpr std::size_t kPieceSize = 100'003;
    TempFolder folder;
    const std::filesystem::path memory = folder.path() / "ramfs";
    std::filesystem::create_directory(memory);
    const bool mounted = ::mount("ramfs", memory.c_str(), "ramfs", 0, nullptr) == 0;
    std::string expected;
    for (int i = 0; i < kPieces; ++i)
        expected.append(kPieceSize + static_cast<std::size_t>(i), static_cast<char>('a' + i % 26));
    expected += "tail";
    const auto writeAll = [](const std::filesystem::path& target) {
        AtomicFileWriter file(target);
        if (!file.open()) return false;
        for (int i = 0; i < kPieces; ++i)
            if (!file.write(std::string(kPieceSize + static_cast<std::size_t>(i),
                                        static_cast<char>('a' + i % 26))))
                return false;
        return file.write("tail") && file.commit();
    };
    // The user who may lock no memory is the unprivileged one (root may lock any), and
    // the files so far become that user's.
    const auto withoutLockedMemory = [&](const std::filesystem::path& target) {
        machine_faults::handToNobody(folder.path());
        return machine_faults::runAsNobody([&] {
                   const rlimit none{0, 0};
                   if (::setrlimit(RLIMIT_MEMLOCK, &none) != 0) return 2;
                   return writeAll(target) ? 0 : 1;
               }) == 0;
    };
    enum class Way { AllCores, OneCore, OneCoreWithoutLockedMemory, OneCoreWithoutIoUring };
    for (const Way way :
         {Way::AllCores, Way::OneCore, Way::OneCoreWithoutLockedMemory, Way::OneCoreWithoutIoUring})
        for (const std::filesystem::path& where : {folder.path(), memory}) {
            if (where == memory && !mounted) continue;
            std::optional<machine_faults::OneCore> pinned;
            if (way != Way::AllCores) pinned.emplace();
            const auto target = where / "Leaders.txt";
            bool written = false;
            switch (way) {
                case Way::OneCoreWithoutLockedMemory:
                    written = withoutLockedMemory(target);
                    break;
                case Way::OneCoreWithoutIoUring:
                    written = machine_faults::runWithoutIoUring(
                                  [&] { return writeAll(target) ? 0 : 1; }) == 0;
                    break;
                default:
                    written = writeAll(target);
            }
            ASSERT_TRUE(written) << where << " way " << static_cast<int>(way);
            EXPECT_TRUE(readBytes(target) == expected) << where << " way " << static_cast<int>(way);
        }
    if (mounted) ::umount2(memory.c_str(), MNT_DETACH);
    if (!mounted) GTEST_SKIP() << "no ramfs can be mounted here (needs root)";
}
#endif

// A Windows folder's read-only flag does not stop new files; the Windows suite refuses
// the replace another way.
#ifndef _WIN32
// Root writes into read-only folders, so the writer runs as the unprivileged user.
TEST(AtomicFile, ReadOnlyFolderRefusesOpenAndKeepsTheFile) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "old");
    machine_faults::handToNobody(folder.path());
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    constexpr int kOpened = 1;
    constexpr int kNoError = 2;
    const int outcome = machine_faults::runAsNobody([&] {
        AtomicFileWriter file(target);
        return (file.open() ? kOpened : 0) | (file.error().empty() ? kNoError : 0);
    });
    EXPECT_EQ(outcome & kOpened, 0);
    EXPECT_EQ(outcome & kNoError, 0);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readBytes(target), "old");
}
#endif

TEST(TextFile, WritesEncodedTextOrNothing) {
    TempFolder folder;
    const auto target = folder.path() / "out.txt";
    writeBytes(target, "previous");

    TextFileResult refused = writeTextFile(target, u"ok\r\n王\r\n", CodePage::Windows1252);
    EXPECT_EQ(refused.status, TextFileResult::Status::Unrepresentable);
    EXPECT_EQ(refused.character, u'王');
    EXPECT_EQ(refused.offset, 4u);
    EXPECT_EQ(readBytes(target), "previous");

    EXPECT_TRUE(writeTextFile(target, u"é\r\n", CodePage::Cp936).ok());
    EXPECT_EQ(readBytes(target), "\xA8\xA6\r\n");

    TextFileResult missing =
        writeTextFile(folder.path() / "no" / "such.txt", u"x", CodePage::Latin1);
    EXPECT_EQ(missing.status, TextFileResult::Status::CannotCreate);
}
