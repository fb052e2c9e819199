#pragma once
// Why a settings file's text was refused, in leadergen's English, as leadergen has always
// written it after "FILE:LINE: " (and "key: " for a key).
#include <string>

#include "settings/toml_settings.h"

namespace leadercore {

std::string englishSettingsRefusal(const SettingsRefusal& refusal);

}  // namespace leadercore
