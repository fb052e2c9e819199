/*
 * Lists a folder and tests for one through the Windows API, putting each path into its long form
 * first. Listing appends to the caller's entries, and these stay even when a later step fails.
 */
#include <windows.h>

#include <string_view>
#include <system_error>

#include "mods/folder_entries.h"
#include "platform/long_path.h"

namespace modids::platform {

namespace fs = std::filesystem;

namespace {

// The search also returns the folder itself and its parent; a walk that followed them would never
// end.
bool isDotEntry(std::wstring_view name) {
    return name == L"." || name == L"..";
}

std::string systemWords(DWORD code) {
    return std::system_category().message(static_cast<int>(code));
}

}  // namespace

bool listFolder(const fs::path& folder, std::vector<FolderEntry>& entries, std::string& error) {
    const fs::path pattern = leadercore::platform::longPathForm(folder) / L"*";
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        error = systemWords(GetLastError());
        return false;
    }
    do {
        // In a do loop `continue` goes to the condition, so the next entry is still fetched.
        if (isDotEntry(found.cFileName)) continue;
        const bool isFolderEntry = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const bool isDevice = (found.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0;
        entries.push_back({fs::path(found.cFileName), isFolderEntry, !isFolderEntry && !isDevice});
    } while (FindNextFileW(search, &found));
    // Saved before FindClose, which may change the last error.
    const DWORD ended = GetLastError();
    FindClose(search);
    if (ended == ERROR_NO_MORE_FILES) return true;
    error = systemWords(ended);
    return false;
}

bool isFolder(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(leadercore::platform::longPathForm(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set and would pass the directory test alone.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace modids::platform
