// The Linux store of the user's settings: one file under the XDG configuration folder.
#include <cstdlib>

#include "dialogkit/settings_file.h"

namespace dialogkit {

std::unique_ptr<UserSettings> openUserSettings(const UserSettingsOwner& owner) {
    return std::make_unique<SettingsFile>(
        settingsFileFor(owner.family, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

}  // namespace dialogkit
