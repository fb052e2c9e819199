/*
 * Turns the answer of placeRange into a first ID or a refusal and tells the user on `err`. The ID
 * in the way and its place are read from placed.used, which is touched only for Taken and Moved.
 */
#include "run_placement.h"

#include <ostream>

#include "range_placement.h"

namespace leadergen {

namespace {

void writeRange(std::ostream& out, std::int64_t first, std::int64_t count) {
    // Both ends belong to the range: 1000 and 30 give "1000-1029".
    out << first << "-" << first + count - 1;
}

}  // namespace

std::optional<std::int64_t> placeRun(const modids::IdIndex& inUse, RunRange wanted,
                                     bool moveToFreeRange, std::int64_t highestId,
                                     std::ostream& err) {
    using Kind = modids::RangePlacement::Kind;
    const modids::RangePlacement placed =
        modids::placeRange(inUse, wanted.firstId, wanted.count, moveToFreeRange, highestId);
    switch (placed.kind) {
        case Kind::AsAsked:
            // Said only when moving was allowed, since the user cannot know the range beforehand.
            // A run of no leaders has no range to show; 1000 and 0 would print "1000-999".
            if (moveToFreeRange && wanted.count > 0) {
                err << "leadergen: the run takes ";
                writeRange(err, wanted.firstId, wanted.count);
                err << ", free as asked\n";
            }
            return placed.firstId;
        case Kind::Taken:
            err << "leadergen: the run's IDs ";
            writeRange(err, wanted.firstId, wanted.count);
            err << " hold " << placed.used->id << ", already defined at "
                << modids::describePlace(*placed.used) << "; nothing was written\n";
            return std::nullopt;
        case Kind::NoFreeRange:
            err << "leadergen: no " << wanted.count << " free IDs in a row from " << wanted.firstId
                << " to " << highestId << "; nothing was written\n";
            return std::nullopt;
        // Two ranges appear here: the one asked for, with the ID that blocks it, and the one
        // taken, such as 1000-1029 blocked by 1010 and 1011-1040 taken.
        case Kind::Moved:
            err << "leadergen: IDs ";
            writeRange(err, wanted.firstId, wanted.count);
            err << " hold " << placed.used->id << " (" << modids::describePlace(*placed.used)
                << "); the run takes ";
            writeRange(err, placed.firstId, wanted.count);
            err << ", the first free range\n";
            return placed.firstId;
    }
    return std::nullopt;
}

}  // namespace leadergen
