#pragma once
// An independent count of the IDs a set of leader files defines, for files a test builds
// itself: the test knows which IDs it wrote, and checks leadergen against that knowledge
// instead of against the scanner's own reading.
#include <algorithm>
#include <cstdint>
#include <set>

// The lowest `count` IDs in a row at or above `from` that `defined` leaves free.
inline std::int64_t firstFreeRange(const std::set<std::int64_t>& defined, std::int64_t from,
                                   std::int64_t count) {
    std::int64_t first = from;
    for (std::int64_t id = from; id < first + count; ++id)
        if (defined.count(id) != 0) first = id + 1;
    return first;
}
