#pragma once
// How the platform spells the game's music folder and the folders of a chosen file's path:
// Windows' own way, or the disk's under Wine. One definition per platform.
#include <string>
#include <string_view>

namespace marvex::platform {

// The music sub-folder as it follows the game's install folder.
std::u16string_view musicSubfolder();

// The game's music folder in `installFolder`; for an empty folder the sub-folder alone.
std::u16string musicFolderIn(std::u16string_view installFolder);

// The characters that end a folder in a path the file chooser returns.
std::u16string_view folderSeparators();

}  // namespace marvex::platform
