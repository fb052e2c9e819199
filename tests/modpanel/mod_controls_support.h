#pragma once
// What the mod control cases of both programs share: leader files of a game or mod folder,
// the places the windows name, the IDs a written file defines, and the window's words.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "mod_leaders.h"
#include "mods/defined_ids.h"
#include "temp_folder.h"

namespace mod_tests {

// A leaders file defining `ids` one after another, each a top-level block.
inline std::string leaderBlocks(const std::vector<std::int64_t>& ids) {
    std::string text;
    for (const std::int64_t id : ids)
        text += std::to_string(id) + " = {\r\n\tname = \"A\"\r\n}\r\n";
    return text;
}

// "FILE:LINE" as the mod ID reader names a place: the folder as listed, then the file, with
// the platform's own separators.
inline std::string place(const std::filesystem::path& folder, const char* file, int line) {
    const std::u8string text =
        (folder / "history" / "leaders" / file).make_preferred().u8string() + u8":" +
        std::u8string(reinterpret_cast<const char8_t*>(std::to_string(line).c_str()));
    return {text.begin(), text.end()};
}

// The IDs a leaders file defines, in the order of the file.
inline std::vector<std::int64_t> idsOf(const std::filesystem::path& file) {
    std::vector<std::int64_t> ids;
    for (const modids::DefinedId& defined : modids::scanDefinedIds(readBytes(file)).ids)
        ids.push_back(defined.id);
    return ids;
}

inline std::vector<std::int64_t> idRange(std::int64_t first, std::int64_t count) {
    std::vector<std::int64_t> ids;
    for (std::int64_t id = first; id < first + count; ++id) ids.push_back(id);
    return ids;
}

inline const std::string kNothingWritten = "\r\n未写入任何文件。";

}  // namespace mod_tests
