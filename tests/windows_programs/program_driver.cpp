/*
 * Starts a dialog program in its own process and works it from outside with window messages. The
 * constructor polls for the first shown dialog, which the later calls treat as the main one; the
 * destructor asks that dialog to cancel and ends the process if it does not exit in time. Texts
 * are sent and wait for an answer within a limit, while clicks and commands are posted and return
 * at once, so callers follow those with waitUntil.
 */
#include "program_driver.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace programs {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);
constexpr auto kStartTimeout = std::chrono::seconds(60);
constexpr auto kDialogTimeout = std::chrono::seconds(20);
constexpr DWORD kExitTimeoutMs = 20000;
// A busy program answers a message later; one that has not answered by then is hung.
constexpr UINT kAnswerTimeoutMs = 20000;
constexpr wchar_t kDialogClass[] = L"#32770";

struct Search {
    DWORD processId;
    HWND except;
    HWND found = nullptr;
};

bool isShownDialogOf(HWND window, DWORD processId) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return owner == processId && IsWindowVisible(window) && std::wstring(name) == kDialogClass;
}

BOOL CALLBACK findDialog(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<Search*>(context);
    if (window == search.except || !isShownDialogOf(window, search.processId)) return TRUE;
    search.found = window;
    return FALSE;
}

HWND shownDialog(DWORD processId, HWND except) {
    Search search{processId, except};
    EnumWindows(&findDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct ControlSearch {
    int id;
    HWND found = nullptr;
};

// EnumChildWindows also visits children of children, so a control on a page inside the dialog is
// found; the first with the number wins.
BOOL CALLBACK findControl(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<ControlSearch*>(context);
    if (GetDlgCtrlID(window) != search.id) return TRUE;
    search.found = window;
    return FALSE;
}

}  // namespace

// `done` runs at least once, and once more after the deadline, so a condition met during the last
// sleep still counts.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return done();
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

RunningProgram::RunningProgram(const std::filesystem::path& program,
                               const std::filesystem::path& folder) {
    // The quotes keep a path with blanks together as one argument. CreateProcessW may write into
    // the command line, so it gets a buffer of its own.
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process_)) {
        throw std::runtime_error("cannot start " + program.string());
    }
    WaitForInputIdle(process_.hProcess, static_cast<DWORD>(kStartTimeout.count() * 1000));
    // When the time runs out `main_` stays nullptr and nothing is thrown, so tests check
    // mainDialog() themselves.
    waitUntil([this] { return (main_ = shownDialog(process_.dwProcessId, nullptr)) != nullptr; },
              kStartTimeout);
}

RunningProgram::~RunningProgram() {
    if (main_ != nullptr && IsWindow(main_)) PostMessageW(main_, WM_COMMAND, IDCANCEL, 0);
    if (!waitForExit()) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND RunningProgram::waitForOtherDialog() const {
    HWND found = nullptr;
    waitUntil([&] { return (found = shownDialog(process_.dwProcessId, main_)) != nullptr; },
              kDialogTimeout);
    return found;
}

HWND RunningProgram::control(HWND dialog, int id) const {
    ControlSearch search{id};
    EnumChildWindows(dialog, &findControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::u16string RunningProgram::text(HWND window) const {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                        &length);
    // WM_GETTEXT's size includes the terminator, its result does not. If the length request fails,
    // `length` stays 0 and the text comes back empty.
    std::vector<wchar_t> text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &copied);
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), copied);
}

void RunningProgram::setText(HWND window, std::u16string_view text) const {
    // A view need not end in a null, which WM_SETTEXT relies on, so the text is copied first.
    const std::wstring wide(reinterpret_cast<const wchar_t*>(text.data()), text.size());
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()),
                        SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &ignored);
}

void RunningProgram::click(HWND button) const {
    // Posted, as the click starts work that keeps the program busy for a while.
    PostMessageW(button, BM_CLICK, 0, 0);
}

void RunningProgram::command(HWND dialog, int id) const {
    // Posted, because a command may open a modal dialog, and a sent message would not return until
    // that closed.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

HWND RunningProgram::focus() const {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(process_.dwThreadId, &thread)) return nullptr;
    return thread.hwndFocus;
}

bool RunningProgram::waitForExit() const {
    return WaitForSingleObject(process_.hProcess, kExitTimeoutMs) == WAIT_OBJECT_0;
}

}  // namespace programs
