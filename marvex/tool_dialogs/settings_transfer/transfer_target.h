#pragma once
// What the settings transfer dialog reaches of the main dialog: the settings its pages hold
// now, and new settings put into it and its pages.
#include <functional>
#include <optional>

#include "runs/generation_settings.h"

namespace marvex::settings_transfer {

struct TransferTarget {
    // None when a page refuses what it holds (it has said why in the output pane).
    std::function<std::optional<leadercore::GenerationSettings>()> read;
    std::function<void(const leadercore::GenerationSettings&)> show;
};

}  // namespace marvex::settings_transfer
