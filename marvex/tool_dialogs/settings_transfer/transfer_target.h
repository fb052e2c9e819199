#pragma once
// What the settings transfer dialog reaches of the main dialog: the settings its pages and
// its mod controls hold now, and new settings put into them.
#include <functional>
#include <optional>

#include "modpanel/mod_settings.h"
#include "runs/generation_settings.h"

namespace marvex::settings_transfer {

struct TransferredSettings {
    leadercore::GenerationSettings pages;
    modpanel::ModSettings mods;  // page 0's mod controls
};

struct TransferTarget {
    // None when a page or the mod controls refuse what they hold (they have said why).
    std::function<std::optional<TransferredSettings>()> read;
    std::function<void(const TransferredSettings&)> show;
};

}  // namespace marvex::settings_transfer
