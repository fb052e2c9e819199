// The platform's open-file dialog run for real, answered from a second thread as a user
// would: the names typed into its file name box, then Open.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "dialogkit_win32/win32_services.h"
#include "temp_folder.h"

namespace {

using Outcome = dialogkit::OpenFilesResult::Outcome;

constexpr wchar_t kTitle[] = L"选择音乐文件";
constexpr auto kPollInterval = std::chrono::milliseconds(50);
constexpr int kPollLimit = 400;  // twenty seconds

BOOL CALLBACK findNameBox(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"Edit" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// This program's chooser: other test programs may show theirs at the same time.
BOOL CALLBACK findOwnChooser(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (process != GetCurrentProcessId() || std::wstring(title) != kTitle) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Waits for the chooser, types `names` into its file name box and presses Open.
void answerChooser(const std::wstring& names) {
    for (int tries = 0; tries < kPollLimit; ++tries) {
        HWND chooser = nullptr;
        EnumWindows(&findOwnChooser, reinterpret_cast<LPARAM>(&chooser));
        HWND nameBox = nullptr;
        if (chooser != nullptr) {
            EnumChildWindows(chooser, &findNameBox, reinterpret_cast<LPARAM>(&nameBox));
        }
        if (nameBox != nullptr) {
            SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(names.c_str()));
            PostMessageW(chooser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(chooser, IDOK)));
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

class FileChooser : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"battle.mp3", "peace.mp3"}) writeBytes(folder.path() / name, "x");
    }

    dialogkit::OpenFilesResult choose(std::size_t bufferChars) {
        dialogkit::OpenFilesRequest request;
        request.title = reinterpret_cast<const char16_t*>(kTitle);
        request.filter = u"MP3 文件 (*.mp3)|*.mp3||";
        request.initialFolder = folder.path().u16string();
        request.multiSelect = true;
        request.bufferChars = bufferChars;
        std::thread user(answerChooser, L"\"battle.mp3\" \"peace.mp3\"");
        dialogkit::win32::OpenFileNameChooser chooser;
        const dialogkit::OpenFilesResult result = chooser.openFiles(request);
        user.join();
        return result;
    }

    TempFolder folder;
};

TEST_F(FileChooser, TwoNamesTypedAreChosenAsFullPaths) {
    const auto result = choose(4096);
    ASSERT_EQ(result.outcome, Outcome::Chosen);
    ASSERT_EQ(result.paths.size(), 2u);
    EXPECT_EQ(std::filesystem::path(result.paths[0]).filename(), "battle.mp3");
    EXPECT_EQ(std::filesystem::path(result.paths[1]).filename(), "peace.mp3");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(result.paths[1])));
}

// Leaders.txt and the probe files are written into the working folder: a pick in another
// folder must not move it there.
TEST_F(FileChooser, APickLeavesTheWorkingFolderWhereItWas) {
    TempFolder working;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(working.path());
    const auto result = choose(4096);
    const std::filesystem::path after = std::filesystem::current_path();
    std::filesystem::current_path(before);
    ASSERT_EQ(result.outcome, Outcome::Chosen);
    EXPECT_EQ(after, working.path());
}

// What the platform's chooser remembers of a program lives below this key.
constexpr wchar_t kChooserMemoryKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32";

bool chooserMemoryExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kChooserMemoryKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Windows' own chooser records the last folder and the picked names per program there;
// Wine's records nothing, which is what the README says of it.
TEST_F(FileChooser, WinesChooserRecordsNoFolderOrNames) {
    ASSERT_EQ(choose(4096).outcome, Outcome::Chosen);
    EXPECT_FALSE(chooserMemoryExists());
}

TEST_F(FileChooser, AnAnswerLongerThanTheRequestsBufferIsAFailure) {
    const auto result = choose(64);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_TRUE(result.paths.empty());
}

}  // namespace
