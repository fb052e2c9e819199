#include "music/initial_folder.h"

#ifndef _WIN32
#include "path_text.h"
#include "platform/wine_install.h"
#endif

namespace marvex::music {

std::u16string initialMusicFolder(std::u16string_view programFolder,
                                  const std::function<std::u16string()>& installFolder) {
    if (programFolder.find(kGameMarker) != programFolder.npos) return std::u16string(programFolder);
    const std::u16string install = installFolder();
#ifdef _WIN32
    return install + std::u16string(kMusicSubfolder);
#else
    // Under Wine the game's folders are the disk's, which Windows programs spell in any
    // case; find the music folder as Windows would.
    if (install.empty()) return std::u16string(kMusicSubfolder);
    return leadercore::pathAsText(
        wine::childIgnoringCase(leadercore::pathFromText(install), kMusicFolderName));
#endif
}

}  // namespace marvex::music
