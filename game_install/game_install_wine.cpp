// Linux: the game runs under Wine, in the prefix WINEPREFIX names or in ~/.wine.
#include <cstdlib>

#include "game_install/game_install.h"
#include "game_install/wine_install.h"

namespace marvex::platform {

namespace {
constexpr const char* kPrefixVariable = "WINEPREFIX";
constexpr const char* kHomeVariable = "HOME";
}  // namespace

std::u16string gameInstallFolder() {
    return wine::installFolderInPrefixes(
        wine::candidatePrefixes(std::getenv(kPrefixVariable), std::getenv(kHomeVariable)));
}

}  // namespace marvex::platform
