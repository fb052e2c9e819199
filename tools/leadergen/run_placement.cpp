#include "run_placement.h"

#include <ostream>

namespace leadergen {

namespace {

void writeRange(std::ostream& out, std::int64_t first, std::int64_t count) {
    out << first << "-" << first + count - 1;
}

}  // namespace

std::optional<std::int64_t> placeRun(const modids::IdIndex& inUse, RunRange wanted,
                                     bool moveToFreeRange, std::int64_t highestId,
                                     std::ostream& err) {
    const modids::IdPlace* used =
        inUse.firstUsedIn(wanted.firstId, wanted.firstId + wanted.count - 1);
    if (!used) {
        if (moveToFreeRange && wanted.count > 0) {
            err << "leadergen: the run takes ";
            writeRange(err, wanted.firstId, wanted.count);
            err << ", free as asked\n";
        }
        return wanted.firstId;
    }
    if (!moveToFreeRange) {
        err << "leadergen: the run's IDs ";
        writeRange(err, wanted.firstId, wanted.count);
        err << " hold " << used->id << ", already defined at " << modids::describePlace(*used)
            << "; nothing was written\n";
        return std::nullopt;
    }
    const std::optional<std::int64_t> free =
        inUse.lowestFreeFirst(wanted.firstId, wanted.count, highestId);
    if (!free) {
        err << "leadergen: no " << wanted.count << " free IDs in a row from " << wanted.firstId
            << " to " << highestId << "; nothing was written\n";
        return std::nullopt;
    }
    err << "leadergen: IDs ";
    writeRange(err, wanted.firstId, wanted.count);
    err << " hold " << used->id << " (" << modids::describePlace(*used) << "); the run takes ";
    writeRange(err, *free, wanted.count);
    err << ", the first free range\n";
    return free;
}

}  // namespace leadergen
