#pragma once
// A path as text: for messages, and for the dialogs that keep a folder as a wide string.
//
// For messages: a path A path is bytes on Linux and UTF-16 units on Windows, and
// neither need be valid text: the bytes (or lone surrogates) that decode to no character
// are shown escaped, as \xFF (or \uD800), so the message names the file without ever
// failing. The text is for showing only; code that opens files keeps the path itself.
#include <filesystem>
#include <string>
#include <string_view>

namespace leadercore {

std::string pathText(const std::filesystem::path& path);
// Bytes meant as UTF-8 (a path on Linux, an argument), each byte that starts no valid
// sequence shown as \xFF; the text is unchanged when it is valid UTF-8.
std::string escapeUndecodable(std::string_view bytes);         // UTF-8
std::u16string pathText16(const std::filesystem::path& path);  // UTF-16

// A path kept in a wide string and given back unchanged by pathFromText, whatever its bytes.
// On Windows the wide string is the path itself. On Linux valid UTF-8 becomes its UTF-16,
// and each byte that starts no valid sequence becomes the lone surrogate U+DC00 + byte,
// which no decoded text ever holds; shown as is, such a unit is a replacement mark.
std::u16string pathAsText(const std::filesystem::path& path);
std::filesystem::path pathFromText(std::u16string_view text);

}  // namespace leadercore
