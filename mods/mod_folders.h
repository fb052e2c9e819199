#pragma once
// Reads the leader IDs that mods and the game already define: every *.txt directly in
// FOLDER/history/leaders/ of each folder given, the names spelt in any case as the game
// finds them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/read_failure.h"

namespace modids {

struct IdPlace {
    std::int64_t id;
    std::string file;  // the folder as given, then history/leaders/NAME.txt as spelt on the
                       // disk (UTF-8, undecodable bytes escaped)
    int line;
};

struct ModIds {
    std::vector<IdPlace> places;  // folder by folder, files in name order, IDs in file order
    int filesRead = 0;
    std::optional<ReadFailure> failure;  // none when every file was read
};

// The file being replaced (`replaced`) is left out when it lies in a folder read: its IDs
// are about to go. A folder without history/leaders defines no IDs; a folder that does
// not exist is an error, since it is most likely mistyped.
ModIds readModIds(const std::vector<std::filesystem::path>& folders,
                  const std::filesystem::path& replaced);
// The same for a run that replaces several files (a plan's).
ModIds readModIdsReplacing(const std::vector<std::filesystem::path>& folders,
                           const std::vector<std::filesystem::path>& replaced);

// Whether the last part of `path` is `name` (lower-case ASCII) in any case: the game (on
// Windows, and under Wine on any disk) finds History/Leaders/GER.TXT as well as
// history/leaders/GER.txt.
bool namedIgnoringCase(const std::filesystem::path& path, std::string_view name);

// The history/leaders folders of `folder`, in any case, in name order: none when it has
// none. False (with `failure`) when a folder on the way cannot be listed.
bool leaderFolders(const std::filesystem::path& folder, std::vector<std::filesystem::path>& found,
                   ReadFailure& failure);

// How a place is named in messages: "FILE:LINE".
std::string describePlace(const IdPlace& place);

}  // namespace modids
