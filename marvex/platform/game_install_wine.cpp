// Linux: the game runs under Wine in the default prefix, ~/.wine.
#include <cstdlib>
#include <filesystem>

#include "platform/game_install.h"
#include "platform/wine_install.h"

namespace marvex::platform {

namespace {
constexpr const char* kHomeVariable = "HOME";
constexpr const char* kDefaultPrefix = ".wine";
}  // namespace

std::u16string gameInstallFolder() {
    const char* home = std::getenv(kHomeVariable);
    if (home == nullptr || *home == '\0') return {};
    return wine::installFolderInPrefix(std::filesystem::path(home) / kDefaultPrefix);
}

}  // namespace marvex::platform
