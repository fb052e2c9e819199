/*
 * Looks for an ID in use inside the wanted range first, and searches for the lowest free range
 * only after a hit, when the run may move.
 */
#include "mods/range_placement.h"

#include <optional>

namespace modids {

RangePlacement placeRange(const IdIndex& inUse, std::int64_t firstId, std::int64_t count,
                          bool moveToFreeRange, std::int64_t highestId) {
    using Kind = RangePlacement::Kind;
    // Both ends count: firstId 100 with count 5 checks 100 to 104.
    const IdPlace* used = inUse.firstUsedIn(firstId, firstId + count - 1);
    if (!used) return {Kind::AsAsked, firstId, nullptr};
    if (!moveToFreeRange) return {Kind::Taken, 0, used};
    const std::optional<std::int64_t> free = inUse.lowestFreeFirst(firstId, count, highestId);
    if (!free) return {Kind::NoFreeRange, 0, used};
    return {Kind::Moved, *free, used};
}

}  // namespace modids
