/*
 * Finds the marker by a plain substring search, so it counts anywhere in the program folder's
 * path, even as part of a longer folder name.
 */
#include "music/initial_folder.h"

#include "platform/music_folder.h"

namespace marvex::music {

std::u16string initialMusicFolder(std::u16string_view programFolder,
                                  const std::function<std::u16string()>& installFolder) {
    if (programFolder.find(kGameMarker) != programFolder.npos) return std::u16string(programFolder);
    return platform::musicFolderIn(installFolder());
}

}  // namespace marvex::music
