#pragma once
// Where a run's IDs go among the IDs in use: the range asked for when it is free, else the
// first free range at or above it when the run may move, else a refusal naming the ID in
// the way. Each program words the answer in its own language.
#include <cstdint>

#include "mods/id_index.h"

namespace modids {

struct RangePlacement {
    enum class Kind {
        AsAsked,      // the range asked for is free
        Moved,        // it was not; the run moves to firstId
        Taken,        // it was not, and the run may not move
        NoFreeRange,  // it was not, and no free range is left up to the highest ID
    };
    Kind kind = Kind::AsAsked;
    std::int64_t firstId = 0;       // AsAsked and Moved: the run's first ID
    const IdPlace* used = nullptr;  // all but AsAsked: the first ID in use in the range asked
};

// `count` IDs from `firstId` on (land, air and sea together); a moved run ends at
// `highestId` at the latest.
RangePlacement placeRange(const IdIndex& inUse, std::int64_t firstId, std::int64_t count,
                          bool moveToFreeRange, std::int64_t highestId);

}  // namespace modids
