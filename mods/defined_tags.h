#pragma once
// The country tags a game or mod folder defines: the keys of FOLDER/common/countries.txt,
// `TEX = "countries/Texas.txt"`, the names spelt in any case as the game finds them. What
// stands after `#` on a line is a comment; a key whose value is no quoted file name is no
// tag.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace modids {

// The tags of one countries.txt, in the order of the file.
std::vector<std::u16string> scanDefinedTags(std::string_view bytes);

// The tags every folder's countries.txt defines, folder by folder. A folder without one
// defines none; one that cannot be read defines none either, so its tags are refused as
// unknown, never taken for granted.
std::vector<std::u16string> readModTags(const std::vector<std::filesystem::path>& folders);

}  // namespace modids
