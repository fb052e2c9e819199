#pragma once
// Where a run's IDs go when the game's and the mod's leaders are known: a range that holds
// an ID in use is refused, or moved to the first free range when asked.
#include <cstdint>
#include <iosfwd>
#include <optional>

#include "id_index.h"

namespace leadergen {

struct RunRange {
    std::int64_t firstId;
    std::int64_t count;  // land, air and sea together
};

// The first ID the run may take; none when it is refused, the reason then written to `err`.
// With `moveToFreeRange` it says on `err` which range the run took.
std::optional<std::int64_t> placeRun(const modids::IdIndex& inUse, RunRange wanted,
                                     bool moveToFreeRange, std::int64_t highestId,
                                     std::ostream& err);

}  // namespace leadergen
