#include "platform/music_folder.h"

#include "files/path_text.h"
#include "game_install/wine_install.h"

namespace marvex::platform {

namespace {
constexpr std::u16string_view kMusicFolderName = u"music";
}  // namespace

std::u16string_view musicSubfolder() {
    return u"/music";
}

// Under Wine the game's folders are the disk's, which Windows programs spell in any case;
// the music folder is found as Windows would find it.
std::u16string musicFolderIn(std::u16string_view installFolder) {
    if (installFolder.empty()) return std::u16string(musicSubfolder());
    return leadercore::pathAsText(
        wine::childIgnoringCase(leadercore::pathFromText(installFolder), kMusicFolderName));
}

// A backslash is an ordinary character in a file name here.
std::u16string_view folderSeparators() {
    return u"/";
}

}  // namespace marvex::platform
