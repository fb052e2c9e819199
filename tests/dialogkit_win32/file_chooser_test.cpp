// The platform's open-file dialog run for real, answered from a second thread as a user
// would: the names typed into its file name box, then Open.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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

// Waits for the chooser, types each answer into its file name box and presses Open: a
// folder first browses there, as the user goes to another folder, then the names. It
// looks on `desktop`, the chooser's: Wine starts a new thread on the default desktop, not
// on the one its process was started on.
void answerChooser(HDESK desktop, const std::vector<std::wstring>& answers) {
    SetThreadDesktop(desktop);
    std::size_t next = 0;
    for (int tries = 0; tries < kPollLimit && next < answers.size(); ++tries) {
        HWND chooser = nullptr;
        EnumWindows(&findOwnChooser, reinterpret_cast<LPARAM>(&chooser));
        HWND nameBox = nullptr;
        if (chooser != nullptr) {
            EnumChildWindows(chooser, &findNameBox, reinterpret_cast<LPARAM>(&nameBox));
        }
        // The box is emptied once the chooser has taken the last answer.
        if (nameBox != nullptr && GetWindowTextLengthW(nameBox) == 0) {
            const std::wstring& answer = answers[next++];
            SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer.c_str()));
            PostMessageW(chooser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(chooser, IDOK)));
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

constexpr wchar_t kTwoNames[] = L"\"battle.mp3\" \"peace.mp3\"";

class FileChooser : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"battle.mp3", "peace.mp3"}) writeBytes(folder.path() / name, "x");
    }

    dialogkit::OpenFilesResult choose(std::size_t bufferChars,
                                      std::vector<std::wstring> answers = {kTwoNames},
                                      const std::filesystem::path& initialFolder = {}) {
        dialogkit::OpenFilesRequest request;
        request.title = reinterpret_cast<const char16_t*>(kTitle);
        request.filter = u"MP3 文件 (*.mp3)|*.mp3||";
        request.initialFolder = (initialFolder.empty() ? folder.path() : initialFolder).u16string();
        request.multiSelect = true;
        request.bufferChars = bufferChars;
        std::thread user(answerChooser, GetThreadDesktop(GetCurrentThreadId()), std::move(answers));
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

constexpr DWORD kNameRoom = 256;
constexpr DWORD kValueRoom = 65536;

struct Remembered {
    std::wstring key;   // the subkey below kChooserMemoryKey
    std::wstring text;  // the value's data read as UTF-16, as the chooser stores paths
};

// Every value below the key.
std::vector<Remembered> chooserMemory() {
    std::vector<Remembered> memory;
    HKEY root = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kChooserMemoryKey, 0, KEY_READ, &root) != ERROR_SUCCESS)
        return memory;
    wchar_t subkey[kNameRoom] = {};
    for (DWORD i = 0; RegEnumKeyW(root, i, subkey, kNameRoom) == ERROR_SUCCESS; ++i) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, subkey, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
        std::vector<BYTE> data(kValueRoom);
        for (DWORD v = 0;; ++v) {
            wchar_t name[kNameRoom] = {};
            DWORD nameLength = kNameRoom;
            DWORD size = kValueRoom;
            if (RegEnumValueW(key, v, name, &nameLength, nullptr, nullptr, data.data(), &size) !=
                ERROR_SUCCESS)
                break;
            memory.push_back({subkey, std::wstring(reinterpret_cast<const wchar_t*>(data.data()),
                                                   size / sizeof(wchar_t))});
        }
        RegCloseKey(key);
    }
    RegCloseKey(root);
    return memory;
}

// What the README says of Wine's chooser: one file picked leaves the program's name and
// the file's folder in LastVisitedMRU (several files leave nothing), and no picked name is
// ever kept.
TEST_F(FileChooser, WinesChooserRemembersTheFolderOfOnePickedFileButNoName) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kChooserMemoryKey);
    TempFolder elsewhere;
    ASSERT_EQ(choose(4096, {folder.path().wstring(), L"battle.mp3"}, elsewhere.path()).outcome,
              Outcome::Chosen);
    bool folderKept = false;
    for (const Remembered& value : chooserMemory()) {
        EXPECT_EQ(value.key, L"LastVisitedMRU");
        EXPECT_EQ(value.text.find(L"battle.mp3"), std::wstring::npos);
        folderKept = folderKept || value.text.find(folder.path().wstring()) != std::wstring::npos;
    }
    EXPECT_TRUE(folderKept);
}

TEST_F(FileChooser, AnAnswerLongerThanTheRequestsBufferIsAFailure) {
    const auto result = choose(64);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_TRUE(result.paths.empty());
}

}  // namespace
