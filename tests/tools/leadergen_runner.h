#pragma once
// Runs the built leadergen in a folder, as a shell or cmd.exe would, and collects its
// exit status, standard output and standard error; on Windows also started directly.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include "temp_folder.h"

struct LeadergenResult {
    int exitCode;
    std::string out;  // standard output
    std::string err;  // standard error
};

inline std::string readPipe(FILE* pipe) {
    std::string bytes;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) bytes.append(buffer.data(), n);
    return bytes;
}

#ifdef _WIN32
inline std::wstring wide(const std::string& utf8) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                        length);
    return text;
}

// Runs leadergen.exe in `folder` through cmd.exe. The arguments are written for a POSIX
// shell: cmd quotes with double quotes instead.
inline LeadergenResult runLeadergen(const std::filesystem::path& folder, std::string args) {
    std::replace(args.begin(), args.end(), '\'', '"');
    const TempFolder errors;
    const std::filesystem::path errorFile = errors.path() / "err.txt";
    const std::filesystem::path program = std::filesystem::absolute(LEADERGEN_PATH);
    const std::wstring command = L"cd /d \"" + folder.wstring() + L"\" && \"" + program.wstring() +
                                 L"\" " + wide(args) + L" 2>\"" + errorFile.wstring() + L"\"";
    LeadergenResult result{-1, {}, {}};
    FILE* pipe = _wpopen(command.c_str(), L"rb");  // binary: the bytes exactly as written
    if (!pipe) return result;
    result.out = readPipe(pipe);
    result.exitCode = _pclose(pipe);
    result.err = readBytes(errorFile);
    return result;
}
// Starts leadergen.exe in `folder` itself, with no shell between, and waits for it: its exit
// status, or -1 when it could not be started. `arguments` is the raw command line after
// the program's name, split by leadergen itself; its output goes nowhere.
inline int startLeadergen(const std::filesystem::path& folder, const std::wstring& arguments) {
    const std::filesystem::path program = std::filesystem::absolute(LEADERGEN_PATH);
    std::wstring line = L"\"" + program.wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &started))
        return -1;
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(started.hProcess, &exitCode);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return static_cast<int>(exitCode);
}
#else
// Runs leadergen in `folder` through sh. Standard error is redirected before `args`, so
// that args may redirect it again. `launcher` goes before the program (setpriv ..., to run
// it as another user).
inline LeadergenResult runLeadergen(const std::filesystem::path& folder, const std::string& args,
                                    const std::string& launcher = {}) {
    const TempFolder errors;
    const std::filesystem::path errorFile = errors.path() / "err.txt";
    const std::string command = "cd '" + folder.string() + "' && " + launcher +
                                "'" LEADERGEN_PATH "' 2>'" + errorFile.string() + "' " + args;
    LeadergenResult result{-1, {}, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    result.out = readPipe(pipe);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readBytes(errorFile);
    return result;
}
#endif

// A path as the command line takes it, quoted for the shell (cmd.exe: see above).
inline std::string quotedArgument(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return "'" + std::string(text.begin(), text.end()) + "'";
}
