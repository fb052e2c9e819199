#pragma once
// A path as text for messages. A path is bytes on Linux and UTF-16 units on Windows, and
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

}  // namespace leadercore
