#pragma once
// Reads the leader IDs that mods and the game already define: every *.txt directly in
// FOLDER/history/leaders/ of each folder given.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace modids {

struct IdPlace {
    std::int64_t id;
    std::string file;  // the folder as given, then history/leaders/NAME.txt (UTF-8)
    int line;
};

struct ModIds {
    std::vector<IdPlace> places;  // folder by folder, files in name order, IDs in file order
    int filesRead = 0;
    std::string error;  // empty when every file was read: else names the file (and line)
};

// The file being replaced (`replaced`) is left out when it lies in a folder read: its IDs
// are about to go. A folder without history/leaders defines no IDs; a folder that does
// not exist is an error, since it is most likely mistyped.
ModIds readModIds(const std::vector<std::filesystem::path>& folders,
                  const std::filesystem::path& replaced);

// How a place is named in messages: "FILE:LINE".
std::string describePlace(const IdPlace& place);

}  // namespace modids
