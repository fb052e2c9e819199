/*
 * Sorts the places once, on construction, so that range and gap questions become binary searches
 * and duplicates show up as runs of neighbours with the same ID.
 */
#include "mods/id_index.h"

#include <algorithm>

namespace modids {

namespace {

bool lowerId(const IdPlace& place, std::int64_t id) {
    return place.id < id;
}

}  // namespace

IdIndex::IdIndex(std::vector<IdPlace> places) : places_(std::move(places)) {
    // Stable, so places with the same ID stay in reading order, which firstUsedIn and duplicates
    // both hand on.
    std::stable_sort(places_.begin(), places_.end(),
                     [](const IdPlace& a, const IdPlace& b) { return a.id < b.id; });
}

const IdPlace* IdIndex::firstUsedIn(std::int64_t first, std::int64_t last) const {
    const auto found = std::lower_bound(places_.begin(), places_.end(), first, lowerId);
    // The pointer leads into places_, so it must not outlive the index.
    return found != places_.end() && found->id <= last ? &*found : nullptr;
}

std::optional<std::int64_t> IdIndex::lowestFreeFirst(std::int64_t from, std::int64_t count,
                                                     std::int64_t highestLast) const {
    std::int64_t candidate = from;
    // Each ID in the way moves the candidate past it: at most one step per ID in use.
    auto next = places_.begin();
    // With 5, 6 and 9 in use, from 5 and count 3, the candidate goes 5, 6, 7, then 10, as 7..9
    // still holds 9. A highestLast of 12 gives 10; 11 gives none.
    while (candidate + count - 1 <= highestLast) {
        next = std::lower_bound(next, places_.end(), candidate, lowerId);
        if (next == places_.end() || next->id > candidate + count - 1) return candidate;
        candidate = next->id + 1;
    }
    return std::nullopt;
}

std::vector<DuplicateId> IdIndex::duplicates() const {
    std::vector<DuplicateId> found;
    for (auto begin = places_.begin(); begin != places_.end();) {
        const auto end = std::find_if(begin, places_.end(),
                                      [&](const IdPlace& place) { return place.id != begin->id; });
        if (end - begin > 1) found.push_back({begin->id, std::vector<IdPlace>(begin, end)});
        begin = end;
    }
    return found;
}

}  // namespace modids
