#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "files/atomic_file.h"
#include "files/temporary_names.h"
#include "files/text_file.h"
#include "temp_folder.h"

using namespace leadercore;

TEST(MoveFileExReplace, ReplacesTheOldFileAndLeavesNoTemporary) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "old contents, longer than the new ones");
    AtomicFileWriter file(target);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("new\r\n"));
    ASSERT_TRUE(file.commit()) << file.error();
    EXPECT_EQ(readBytes(target), "new\r\n");
    EXPECT_EQ(folder.fileCount(), 1);
}

// A reader such as an editor that keeps the file open and shares no delete access:
// Windows will not replace the file under it.
HANDLE holdOpen(const std::filesystem::path& file) {
    return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(MoveFileExReplace, AFileHeldOpenIsRefusedBeforeAnythingIsWritten) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "previous");
    const HANDLE held = holdOpen(target);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    {
        AtomicFileWriter file(target);
        EXPECT_FALSE(file.open());
        EXPECT_EQ(file.failure().kind, FileFailureKind::InUse) << file.error();
    }
    CloseHandle(held);
    EXPECT_EQ(readBytes(target), "previous");
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(MoveFileExReplace, RefusedReplaceKeepsThePreviousFileAndSaysWhy) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "previous");
    HANDLE held = INVALID_HANDLE_VALUE;
    {
        AtomicFileWriter file(target);
        ASSERT_TRUE(file.open());
        // Opened by the other program while the run writes.
        held = holdOpen(target);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(file.write("new"));
        EXPECT_FALSE(file.commit());
        EXPECT_NE(file.error().find("cannot replace the file"), std::string::npos) << file.error();
        // Access denied or a sharing violation, by the Windows version.
        EXPECT_NE(file.error().find("(error "), std::string::npos) << file.error();
    }
    CloseHandle(held);
    EXPECT_EQ(readBytes(target), "previous");
    // The writer removed its temporary file on the way out.
    EXPECT_EQ(folder.fileCount(), 1);
}

// Held by another program only while the run writes, the file is refused at the rename,
// where Windows answers "access denied" as for a write-protected file: the reason is still
// that the file is in use (the read-only attribute stays write protection,
// WindowsRefusedTargets).
TEST(MoveFileExReplace, AFileTakenHoldOfWhileTheRunWritesIsReportedAsInUse) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "previous");
    HANDLE held = INVALID_HANDLE_VALUE;
    {
        AtomicFileWriter file(target);
        ASSERT_TRUE(file.open());
        // Shared for reading and writing, not for deletion, as an editor or the game holds it.
        held = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(file.write("new"));
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.failure().kind, FileFailureKind::InUse) << file.error();
    }
    CloseHandle(held);
    EXPECT_EQ(readBytes(target), "previous");
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(MoveFileExReplace, ChineseFileNameIsKeptExactly) {
    TempFolder folder;
    const auto target = folder.path() / std::filesystem::path(u"将领.txt");
    ASSERT_TRUE(writeTextFile(target, u"王\r\n", CodePage::Cp936).ok());
    EXPECT_EQ(readBytes(target), "\xCD\xF5\r\n");
    ASSERT_EQ(folder.fileCount(), 1);
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path())->path().filename().u16string(),
              u"将领.txt");
}

TEST(MoveFileExReplace, MissingFolderIsReportedInTheSystemsWords) {
    TempFolder folder;
    AtomicFileWriter file(folder.path() / "no" / "Leaders.txt");
    EXPECT_FALSE(file.open());
    EXPECT_NE(file.error().find("(error 3)"), std::string::npos) << file.error();  // path not found
}

// What Windows users protect or name by mistake is refused before anything is written.
struct RefusedTarget {
    const char* name;
    void (*arrange)(const std::filesystem::path& target);
    FileFailureKind expected;
};

class WindowsRefusedTargets : public ::testing::TestWithParam<RefusedTarget> {};

TEST_P(WindowsRefusedTargets, KeepWhatIsThereAndLeaveNoTemporary) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    GetParam().arrange(target);
    AtomicFileWriter file(target);
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure().kind, GetParam().expected) << file.error();
    EXPECT_EQ(folder.fileCount(), 1);
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    MoveFileExReplace, WindowsRefusedTargets,
    ::testing::Values(RefusedTarget{"ReadOnlyAttribute",
                                    [](const std::filesystem::path& target) {
                                        writeBytes(target, "previous");
                                        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
                                    },
                                    FileFailureKind::NoPermission},
                      RefusedTarget{"Folder",
                                    [](const std::filesystem::path& target) {
                                        std::filesystem::create_directory(target);
                                    },
                                    FileFailureKind::Folder}),
    [](const auto& info) { return std::string(info.param.name); });

class ReservedDeviceNames : public ::testing::TestWithParam<const wchar_t*> {};

// Every name Windows keeps for a device, with and without an extension, is refused when the
// file is opened, before a run makes any leader; nothing appears in the folder.
TEST_P(ReservedDeviceNames, AreRefusedBeforeAnythingIsWritten) {
    TempFolder folder;
    AtomicFileWriter file(folder.path() / GetParam());
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure().kind, FileFailureKind::NotRegularFile) << file.error();
    EXPECT_EQ(folder.fileCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(MoveFileExReplace, ReservedDeviceNames,
                         ::testing::Values(L"CON", L"PRN", L"AUX", L"NUL", L"COM1", L"COM9",
                                           L"LPT1", L"LPT9", L"lpt1.txt", L"prn.log", L"Com9.txt",
                                           L"nul.tar.gz", L"AUX ", L"CONOUT$"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Started from a folder whose path Windows could not give (over MAX_PATH, under Wine), a
// program finds itself in the Windows folder: a file named without a folder is refused
// instead of being written there; a file named with its folder is written as asked.
TEST(MoveFileExReplace, NoFileLandsInTheWindowsFolderInPlaceOfTheWorkingFolder) {
    std::wstring windows(MAX_PATH + 1, L'\0');
    windows.resize(GetWindowsDirectoryW(windows.data(), static_cast<UINT>(windows.size())));
    const std::filesystem::path saved = std::filesystem::current_path();
    ASSERT_TRUE(SetCurrentDirectoryW(windows.c_str()));
    TempFolder folder;
    {
        AtomicFileWriter file(L"Leaders.txt");
        EXPECT_FALSE(file.open());
        EXPECT_EQ(file.failure().kind, FileFailureKind::NoWorkingFolder) << file.error();
        AtomicFileWriter named(folder.path() / "Leaders.txt");
        EXPECT_TRUE(named.open()) << named.error();
    }
    std::filesystem::current_path(saved);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(windows) / "Leaders.txt"));
}

TEST(MoveFileExReplace, TheNullDeviceIsNoFileToReplace) {
    AtomicFileWriter file(L"NUL");
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure().kind, FileFailureKind::NotRegularFile) << file.error();
}

TEST(MoveFileExReplace, TheNextWriteRemovesTheLeftoversOfEndedRunsOnly) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    // Process ids are multiples of four; this one is never handed out.
    constexpr unsigned long kNoSuchProcess = 0xFFFFFFF0ul;
    const auto ended = temporaryName(target, kNoSuchProcess, 0);
    const auto stranger = folder.path() / ".Leaders.txt.copy.tmp";
    writeBytes(ended, "half");
    writeBytes(stranger, "mine");
    ASSERT_TRUE(writeTextFile(target, u"x\r\n", CodePage::Latin1).ok());
    EXPECT_FALSE(std::filesystem::exists(ended));
    EXPECT_TRUE(std::filesystem::exists(stranger));
    EXPECT_EQ(readBytes(target), "x\r\n");
}
