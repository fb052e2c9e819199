#pragma once
// song.txt, the game's background-music definitions: one song block per mp3 file.
#include <span>
#include <string>
#include <string_view>

namespace marvex::music {

inline constexpr std::u16string_view kSongFileName = u"song.txt";

// The file name after the last folder separator of `path`, extension included.
std::u16string bareFileName(std::u16string_view path);

// The eight lines of one block, CRLF line ends; the name goes in unchanged.
std::u16string songBlock(std::u16string_view name);

// Every block in list order, nothing between them; an empty list gives an empty text.
std::u16string songFileText(std::span<const std::u16string> names);

}  // namespace marvex::music
