#pragma once
// What the mod controls hold: the run's first ID, whether it moves to the first free range,
// the seed (empty: the system's randomness) and the game and mod folders whose IDs a run
// must not use. The start values give the run every program wrote before these controls.
#include <cstdint>
#include <string>
#include <vector>

#include "runs/generation_request.h"

namespace modpanel {

// The first ID's limits are a run's, as leadergen's --first-id has them.
using leadercore::kHighestFirstId;
using leadercore::kLowestFirstId;

struct ModSettings {
    std::int32_t firstId = leadercore::kFirstLeaderId;
    bool nextFree = false;
    std::u16string seed;
    std::vector<std::u16string> folders;
};

}  // namespace modpanel
