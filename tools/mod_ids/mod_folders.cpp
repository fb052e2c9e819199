/*
 * Collects the IDs of several folders into one result, folder by folder and file by file. Each
 * helper that can fail returns false after filling in the error text, and the first failure ends
 * the whole read. The places gathered up to then stay in the result, so a caller has to look at
 * the error before relying on the list as complete.
 */
#include "mod_folders.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include "defined_ids.h"
#include "input_file.h"

namespace modids {

namespace {

namespace fs = std::filesystem;

const fs::path kLeadersFolder = fs::path("history") / "leaders";
// Far more than the largest file a run writes; only a file that never ends gets there.
constexpr std::uint64_t kMaxLeadersFileBytes = std::uint64_t{1} << 30;

std::string utf8(const fs::path& path) {
    const std::u8string text = path.generic_u8string();
    // Copies the UTF-8 bytes one by one, since a char8_t string does not convert to std::string by
    // itself.
    return {text.begin(), text.end()};
}

// The game reads GER.TXT as well as GER.txt on Windows.
bool isTextFile(const fs::path& path) {
    std::string extension = utf8(path.extension());
    // std::tolower is undefined for negative values other than EOF, which the bytes of a non-ASCII
    // extension can be where char is signed; hence the unsigned parameter.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".txt";
}

bool isReplacedFile(const fs::path& file, const fs::path& replaced) {
    std::error_code ignored;
    // Compares the files themselves, not their spelling, so a relative path or a link to the same
    // file matches. When the comparison fails, for instance because the replaced file does not
    // exist yet, the answer is false and the file is read.
    return !replaced.empty() && fs::equivalent(file, replaced, ignored);
}

// The regular files named *.txt of one leaders folder, in name order.
bool listLeaderFiles(const fs::path& folder, std::vector<fs::path>& files, std::string& error) {
    std::error_code failure;
    fs::directory_iterator entries(folder, failure);
    // An error in opening or advancing ends the loop and is reported below it. The entry's own
    // check uses a separate code, so it does not end the listing.
    for (; !failure && entries != fs::directory_iterator(); entries.increment(failure)) {
        std::error_code ignored;
        if (entries->is_regular_file(ignored) && isTextFile(entries->path()))
            files.push_back(entries->path());
    }
    if (failure) {
        error = utf8(folder) + ": " + failure.message();
        return false;
    }
    // Directory iteration has no defined order; sorting makes the list of places and the first
    // error reported the same from run to run.
    std::sort(files.begin(), files.end());
    return true;
}

bool readFolder(const fs::path& folder, const fs::path& replaced, ModIds& result) {
    std::error_code failure;
    if (!fs::is_directory(folder, failure)) {
        result.error = utf8(folder) + ": no such folder";
        return false;
    }
    const fs::path leaders = folder / kLeadersFolder;
    if (!fs::exists(leaders, failure)) return true;
    std::vector<fs::path> files;
    if (!listLeaderFiles(leaders, files, result.error)) return false;
    for (const fs::path& file : files) {
        // Skipped before it is opened, so a replaced file that cannot be read or parsed does not
        // stop the run, nor is it counted in filesRead.
        if (isReplacedFile(file, replaced)) continue;
        const std::string name = utf8(file);
        leadercore::FileFailure failure;
        const std::optional<std::string> bytes =
            leadercore::readWholeInputFile(file, kMaxLeadersFileBytes, failure);
        if (!bytes) {
            result.error = name + ": " + failure.systemText;
            return false;
        }
        const DefinedIds defined = scanDefinedIds(*bytes);
        if (defined.error) {
            result.error =
                name + ":" + std::to_string(defined.error->line) + ": " + defined.error->reason;
            return false;
        }
        for (const DefinedId& id : defined.ids) result.places.push_back({id.id, name, id.line});
        ++result.filesRead;
    }
    return true;
}

}  // namespace

ModIds readModIds(const std::vector<fs::path>& folders, const fs::path& replaced) {
    ModIds result;
    for (const fs::path& folder : folders)
        if (!readFolder(folder, replaced, result)) break;
    return result;
}

std::string describePlace(const IdPlace& place) {
    return place.file + ":" + std::to_string(place.line);
}

}  // namespace modids
