#pragma once
// A settings file read into leadergen's own options: its keys are the long option names,
// so the options themselves say which keys exist and what their values may be.
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "settings/toml_settings.h"

namespace leadergen {

// Marks an option as one a settings file may not set (it chooses what the run does, not
// its settings).
CLI::Option* commandLineOnly(CLI::Option* option);

// Gives each option the command line left unset its value from `entries`, through the
// option's own checks. Empty when all were taken; otherwise the refusal, "FILE:LINE: key:
// why", and the options may hold some of the values.
std::string applySettings(CLI::App& app, const std::vector<leadercore::SettingEntry>& entries,
                          const std::string& fileName);

// The refusal of a file that gave no document, "FILE:LINE: why" or "FILE: why".
std::string settingsRefusalText(const leadercore::SettingsRefusal& refusal,
                                const std::string& fileName);

}  // namespace leadergen
