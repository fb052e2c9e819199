/*
 * Builds the music folder by plain text appending, without looking at the disk: C:\hoi3 becomes
 * C:\hoi3\music.
 */
#include "platform/music_folder.h"

namespace marvex::platform {

std::u16string_view musicSubfolder() {
    return u"\\music";
}

std::u16string musicFolderIn(std::u16string_view installFolder) {
    return std::u16string(installFolder) + std::u16string(musicSubfolder());
}

std::u16string_view folderSeparators() {
    return u"\\/";
}

}  // namespace marvex::platform
