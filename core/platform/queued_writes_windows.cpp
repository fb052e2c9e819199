#include "queued_writes.h"

namespace leadercore::platform {

// Windows writes no file past its cache here (that is chosen when a file is created), so
// its writes go on threads and this queue is never asked for.
struct QueuedWrites::Ring {};

std::unique_ptr<QueuedWrites> QueuedWrites::open(unsigned, const char*, std::size_t) {
    return nullptr;
}

QueuedWrites::QueuedWrites(std::unique_ptr<Ring> ring) : ring_(std::move(ring)) {}

QueuedWrites::~QueuedWrites() = default;

bool QueuedWrites::submit(std::intptr_t, const char*, std::size_t, std::uint64_t, std::uint64_t) {
    return false;
}

bool QueuedWrites::waitForOne(std::uint64_t&, std::int64_t&) {
    return false;
}

}  // namespace leadercore::platform
