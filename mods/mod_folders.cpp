/*
 * Walks from each folder given through its history and leaders sub-folders to the text files
 * there, and gathers the IDs they define in one ModIds. Folders and files are taken in a fixed
 * order, and the first failure ends the whole read. The helpers return false once a failure is
 * set, so that it travels up unchanged to readModIdsReplacing.
 */
#include "mods/mod_folders.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "files/input_file.h"
#include "files/path_text.h"
#include "mods/defined_ids.h"
#include "mods/folder_entries.h"
#include "platform/long_path.h"

namespace modids {

namespace {

namespace fs = std::filesystem;

// Far more than the largest file a run writes; only a file that never ends gets there.
constexpr std::uint64_t kMaxLeadersFileBytes = std::uint64_t{1} << 30;

bool isTextFile(const fs::path& path) {
    // A file called just ".txt" is not taken: std::filesystem sees that as a name without an
    // extension.
    return namedIgnoringCase(path.extension(), ".txt");
}

bool isReplacedFile(const fs::path& file, const std::vector<fs::path>& replaced) {
    // Compares the files themselves, not their paths, so another spelling or a link still matches.
    // An empty path stands for no file and is skipped. When the comparison fails, for instance
    // because the replaced file does not exist yet, the answer is false and the file is read.
    return std::any_of(replaced.begin(), replaced.end(), [&file](const fs::path& one) {
        std::error_code ignored;
        return !one.empty() && fs::equivalent(leadercore::platform::longPathForm(file),
                                              leadercore::platform::longPathForm(one), ignored);
    });
}

// The entries of `folder` that `keep` takes, in name order, each named as `folder` is
// spelt; false (with `failure`) when the folder cannot be listed.
bool listEntries(const fs::path& folder,
                 const std::function<bool(const platform::FolderEntry&)>& keep,
                 std::vector<fs::path>& found, ReadFailure& failure) {
    std::vector<platform::FolderEntry> entries;
    std::string reason;
    if (!platform::listFolder(folder, entries, reason)) {
        failure.kind = ReadFailureKind::CannotList;
        failure.where = leadercore::pathText(folder);
        failure.system = std::move(reason);
        return false;
    }
    for (const platform::FolderEntry& entry : entries)
        if (keep(entry)) found.push_back(folder / entry.name);
    // Sorts all of `found`, with what earlier calls put there. leaderFolders relies on this when
    // it collects from several history folders into one list.
    std::sort(found.begin(), found.end());
    return true;
}

// The sub-folders of `folder` named `name` in any case: on a disk that tells case apart
// there may be more than one, and the IDs of each count.
bool childFolders(const fs::path& folder, std::string_view name, std::vector<fs::path>& found,
                  ReadFailure& failure) {
    return listEntries(
        folder,
        [name](const platform::FolderEntry& entry) {
            return entry.folder && namedIgnoringCase(entry.name, name);
        },
        found, failure);
}

// Returns false so that a caller can record the failure and leave in one statement.
bool failWith(ReadFailure failure, ModIds& result) {
    result.failure = std::move(failure);
    return false;
}

// Adds places only once the file has been both read and scanned in full, so a file that fails
// leaves none of its IDs behind.
bool readFile(const fs::path& file, ModIds& result) {
    const std::string name = leadercore::pathText(file);
    leadercore::FileFailure failure;
    const std::optional<std::string> bytes =
        leadercore::readWholeInputFile(file, kMaxLeadersFileBytes, failure);
    if (!bytes) {
        ReadFailure unread;
        unread.kind = ReadFailureKind::CannotRead;
        unread.where = name;
        unread.file = std::move(failure);
        return failWith(std::move(unread), result);
    }
    const DefinedIds defined = scanDefinedIds(*bytes);
    if (defined.error) {
        ReadFailure unparsed;
        unparsed.kind = ReadFailureKind::Unparsable;
        unparsed.where = name;
        unparsed.line = defined.error->line;
        unparsed.fault = defined.error->fault;
        return failWith(std::move(unparsed), result);
    }
    // One place per definition: an ID defined twice in a file is kept twice, which IdIndex needs
    // to find duplicates.
    for (const DefinedId& id : defined.ids) result.places.push_back({id.id, name, id.line});
    ++result.filesRead;
    return true;
}

// A folder without history or leaders leaves `leaders` empty, so the loop does nothing and the
// result is true. A missing folder is told apart first, as listing alone would not give it a kind
// of its own.
bool readFolder(const fs::path& folder, const std::vector<fs::path>& replaced, ModIds& result) {
    ReadFailure failure;
    if (!platform::isFolder(folder)) {
        failure.kind = ReadFailureKind::NoSuchFolder;
        failure.where = leadercore::pathText(folder);
        return failWith(std::move(failure), result);
    }
    std::vector<fs::path> leaders;
    if (!leaderFolders(folder, leaders, failure)) return failWith(std::move(failure), result);
    for (const fs::path& leadersFolder : leaders) {
        std::vector<fs::path> files;
        const auto isLeaderFile = [](const platform::FolderEntry& entry) {
            return entry.regularFile && isTextFile(entry.name);
        };
        if (!listEntries(leadersFolder, isLeaderFile, files, failure))
            return failWith(std::move(failure), result);
        // The replaced file is sorted out before it is read, so a fault in its old contents cannot
        // stop the run that replaces it.
        for (const fs::path& file : files)
            if (!isReplacedFile(file, replaced) && !readFile(file, result)) return false;
    }
    return true;
}

}  // namespace

bool namedIgnoringCase(const fs::path& path, std::string_view name) {
    const fs::path last = path.filename();
    const fs::path::string_type& native = last.native();
    // Equal lengths also keep the index in the loop below within both strings.
    if (native.size() != name.size()) return false;
    constexpr unsigned kCaseBit = 0x20;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto unit = static_cast<unsigned>(native[i]);
        // Lower-cases ASCII letters alone: 'T' is 0x54 and becomes 0x74, 't'. Just the path's side
        // is changed, so a `name` with a capital in it would not match anything.
        if (unit >= 'A' && unit <= 'Z') unit |= kCaseBit;
        if (unit != static_cast<unsigned char>(name[i])) return false;
    }
    return true;
}

// Where case counts, History and history can both exist, and each is searched. `found` is added
// to, not cleared, so pass it empty.
bool leaderFolders(const fs::path& folder, std::vector<fs::path>& found, ReadFailure& failure) {
    std::vector<fs::path> histories;
    if (!childFolders(folder, "history", histories, failure)) return false;
    for (const fs::path& history : histories)
        if (!childFolders(history, "leaders", found, failure)) return false;
    return true;
}

ModIds readModIds(const std::vector<fs::path>& folders, const fs::path& replaced) {
    // An empty `replaced` is fine here: isReplacedFile passes over it, and no file is left out.
    return readModIdsReplacing(folders, std::vector<fs::path>{replaced});
}

ModIds readModIdsReplacing(const std::vector<fs::path>& folders,
                           const std::vector<fs::path>& replaced) {
    ModIds result;
    // Places read before a failure stay in the result, so check `failure` before taking the list
    // as complete.
    for (const fs::path& folder : folders)
        if (!readFolder(folder, replaced, result)) break;
    return result;
}

std::string describePlace(const IdPlace& place) {
    return place.file + ":" + std::to_string(place.line);
}

}  // namespace modids
