/*
 * Lists a folder and tests for one through the standard library, reporting failures by value
 * instead of by exception.
 */
#include <system_error>

#include "mods/folder_entries.h"

namespace modids::platform {

namespace fs = std::filesystem;

bool listFolder(const fs::path& folder, std::vector<FolderEntry>& entries, std::string& error) {
    std::error_code failure;
    fs::directory_iterator listed(folder, failure);
    // A failed step also ends the loop, leaving the entries read so far in place. An entry whose
    // type cannot be read stays listed as neither folder nor file.
    for (; !failure && listed != fs::directory_iterator(); listed.increment(failure)) {
        std::error_code ignored;
        entries.push_back({listed->path().filename(), listed->is_directory(ignored),
                           listed->is_regular_file(ignored)});
    }
    if (failure) error = failure.message();
    return !failure;
}

bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

}  // namespace modids::platform
