/*
 * Builds the song file's text by putting each name into a fixed block and joining the blocks.
 * Names are not escaped here; writeSongFile refuses quotes and line breaks before it asks for the
 * text.
 */
#include "music/song_text.h"

#include "platform/music_folder.h"

namespace marvex::music {

namespace {

// Ends with the opening quote of the name; kBlockTail begins with the closing one.
constexpr std::u16string_view kBlockHead = u"song = {\r\n\t\tname = \"";
constexpr std::u16string_view kBlockTail =
    u"\"\r\n"
    u"\r\n"
    u"\t\tchance = {\r\n"
    u"\t\t\tmodifier = {\r\n"
    u"\t\t\t}\r\n"
    u"\t\t}\r\n"
    u"}\r\n";
}  // namespace

std::u16string bareFileName(std::u16string_view path) {
    const std::size_t separator = path.find_last_of(platform::folderSeparators());
    // A path without a separator is returned whole, and one that ends in a separator gives an
    // empty name.
    return std::u16string(separator == path.npos ? path : path.substr(separator + 1));
}

std::u16string songBlock(std::u16string_view name) {
    std::u16string block;
    block.reserve(kBlockHead.size() + name.size() + kBlockTail.size());
    block.append(kBlockHead).append(name).append(kBlockTail);
    return block;
}

std::u16string songFileText(std::span<const std::u16string> names) {
    std::u16string text;
    for (const std::u16string& name : names) text += songBlock(name);
    return text;
}

}  // namespace marvex::music
