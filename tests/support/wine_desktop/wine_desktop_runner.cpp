// Runs a test program on a Wine desktop of its own, so that tests which activate windows
// and move the keyboard focus can run side by side: Wine keeps the foreground window and
// the cursor per desktop. Usage (under Wine):
//   wine_desktop_runner DESKTOP COMMAND LINE...   runs the command there, with this
//                                                 program's standard handles, and exits
//                                                 with its exit status
//   wine_desktop_runner DESKTOP                   holds the desktop open until it is ended,
//                                                 so that each test finds it ready
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The exit status when the command could not be started at all.
constexpr DWORD kNotStarted = 125;

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// The words of this program's own command line before the command: its name (quoted or
// not) and the desktop's, which has no blanks. What follows is passed on as it is.
std::wstring_view skipWord(std::wstring_view line) {
    bool quoted = false;
    std::size_t at = 0;
    for (; at < line.size() && (quoted || !isBlank(line[at])); ++at)
        if (line[at] == L'"') quoted = !quoted;
    while (at < line.size() && isBlank(line[at])) ++at;
    return line.substr(at);
}

int hold(HDESK desktop) {
    // A window of this thread's on the desktop makes it a user of it, so Wine keeps the
    // desktop and its window manager while the tests come and go.
    if (!SetThreadDesktop(desktop) ||
        !CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr))
        return 1;
    Sleep(INFINITE);
    return 0;
}

}  // namespace

int main() {
    const std::wstring_view afterName = skipWord(GetCommandLineW());
    const std::wstring_view command = skipWord(afterName);
    std::wstring name(afterName.substr(0, afterName.size() - command.size()));
    while (!name.empty() && isBlank(name.back())) name.pop_back();
    if (name.empty()) {
        std::fprintf(stderr, "usage: wine_desktop_runner DESKTOP [COMMAND LINE...]\n");
        return static_cast<int>(kNotStarted);
    }
    const HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop) {
        std::fprintf(stderr, "wine_desktop_runner: no desktop (error %lu)\n", GetLastError());
        return static_cast<int>(kNotStarted);
    }
    if (command.empty()) return hold(desktop);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = name.data();
    std::wstring line(command);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &started)) {
        std::fprintf(stderr, "wine_desktop_runner: cannot start the command (error %lu)\n",
                     GetLastError());
        return static_cast<int>(kNotStarted);
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = kNotStarted;
    GetExitCodeProcess(started.hProcess, &status);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return static_cast<int>(status);
}
