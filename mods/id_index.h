#pragma once
// The IDs in use, sorted, and the questions a run asks of them: does my range hold one,
// where is the first free range, which IDs are defined twice.
#include <cstdint>
#include <optional>
#include <vector>

#include "mods/mod_folders.h"

namespace modids {

struct DuplicateId {
    std::int64_t id;
    std::vector<IdPlace> places;  // in the order they were read
};

class IdIndex {
  public:
    explicit IdIndex(std::vector<IdPlace> places);

    // The first place (lowest ID, first read) of an ID in first..last, if any.
    const IdPlace* firstUsedIn(std::int64_t first, std::int64_t last) const;
    // The lowest first ID at or above `from` whose `count` IDs are all free and end at or
    // below `highestLast`; none when no such range is left.
    std::optional<std::int64_t> lowestFreeFirst(std::int64_t from, std::int64_t count,
                                                std::int64_t highestLast) const;
    std::vector<DuplicateId> duplicates() const;
    std::size_t size() const { return places_.size(); }  // definitions, twice-defined IDs twice

  private:
    std::vector<IdPlace> places_;  // by ID, then in reading order
};

}  // namespace modids
