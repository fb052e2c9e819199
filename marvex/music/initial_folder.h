#pragma once
// The folder the music file chooser opens in: the program's own folder when the program
// sits inside the game, otherwise the game's music folder.
#include <functional>
#include <string>
#include <string_view>

namespace marvex::music {

// Case-sensitive, as the game's folder is always spelled.
inline constexpr std::u16string_view kGameMarker = u"Hearts of Iron";

// `installFolder` is asked only when the program folder does not lie inside the game; an
// empty answer leaves the music sub-folder alone, and the chooser opens wherever the
// platform puts it when that folder does not exist. On Linux the music folder is found
// without regard to case, as Windows finds it.
std::u16string initialMusicFolder(std::u16string_view programFolder,
                                  const std::function<std::u16string()>& installFolder);

}  // namespace marvex::music
