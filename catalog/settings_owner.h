#pragma once
// Whose per-user settings both programs share: the maker's name (the one the About boxes
// and the version resources show) and the family name of the programs, both fixed when
// the build is configured.
#include <string_view>

namespace catalog::texts {

struct SettingsOwner {
    std::u16string_view maker;
    std::u16string_view family;
};

const SettingsOwner& settingsOwner();

}  // namespace catalog::texts
