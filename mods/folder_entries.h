#pragma once
// The entries of one folder, per platform: what a mod's folders are walked with. Under
// Windows the walk takes a folder at any depth; the C runtime's own walk stops at MAX_PATH.
#include <filesystem>
#include <string>
#include <vector>

namespace modids::platform {

struct FolderEntry {
    std::filesystem::path name;  // the entry's name alone
    bool folder = false;         // a folder, or a link to one
    bool regularFile = false;    // a file, or a link to one
};

// False, with the system's words in `error`, when the folder cannot be listed.
bool listFolder(const std::filesystem::path& folder, std::vector<FolderEntry>& entries,
                std::string& error);

bool isFolder(const std::filesystem::path& path);

}  // namespace modids::platform
