#pragma once
// What Kolbrin's leaders are drawn from, typed: the dialog's CompactSettings, read once by
// each Preview and Generate. The dialog keeps its members as the numbers its controls
// exchange; a switch is set only when its member is 1, as the dialog's check boxes store it.
#include <cstdint>
#include <optional>

#include "compact_settings.h"
#include "runs/generation_choices.h"

namespace kolbrin {

struct CompactRequest {
    // Empty for the style list's heading, and for an index past the list: no name pools.
    std::optional<leadercore::NameStyle> style;
    bool surnameOnly = false;
    bool skillBeforeName = false;
    bool ftmCompatible = false;
    bool noOldGuard = false;
    bool samePortrait = false;  // every leader gets pictureBase
    std::int32_t pictureBase = kFirstLeaderId;
    std::int32_t skillLevel = 1;
};

CompactRequest compactRequest(const CompactSettings& settings);

// The style of an index in the style list: its entries after the heading are the first
// five of the catalog's styles.
std::optional<leadercore::NameStyle> styleOfListIndex(std::int32_t index);

}  // namespace kolbrin
