#include <windows.h>

#include <vector>

#include "platform/queued_writes.h"

namespace leadercore::platform {

namespace {

// One write handed to the system: it reads its OVERLAPPED until it has ended, so the
// record stays in place, in a ring that never grows, until it is waited for.
struct PendingWrite {
    OVERLAPPED at{};
    HANDLE ended = nullptr;  // set by the system when the write has ended
    HANDLE file = nullptr;
    std::uint64_t tag = 0;
};

}  // namespace

// Overlapped WriteFile on files opened for it (createNewFile): the system writes from the
// caller's memory while the caller makes the next bytes, and no thread of the program's own
// is woken per write. Each write is waited for on an event of its own, oldest first.
struct QueuedWrites::Ring {
    std::vector<PendingWrite> writes;
    std::size_t oldest = 0;
    std::size_t underWay = 0;

    ~Ring() {
        for (; underWay > 0; --underWay, oldest = (oldest + 1) % writes.size()) {
            PendingWrite& write = writes[oldest];
            DWORD written = 0;
            GetOverlappedResult(write.file, &write.at, &written, TRUE);
        }
        for (const PendingWrite& write : writes)
            if (write.ended) CloseHandle(write.ended);
    }
};

std::unique_ptr<QueuedWrites> QueuedWrites::open(unsigned depth, const char*, std::size_t) {
    auto ring = std::make_unique<Ring>();
    ring->writes.resize(depth);
    for (PendingWrite& write : ring->writes) {
        write.ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!write.ended) return nullptr;
    }
    return std::unique_ptr<QueuedWrites>(new QueuedWrites(std::move(ring)));
}

QueuedWrites::QueuedWrites(std::unique_ptr<Ring> ring) : ring_(std::move(ring)) {}

QueuedWrites::~QueuedWrites() = default;

bool QueuedWrites::submit(std::intptr_t file, const char* data, std::size_t size,
                          std::uint64_t offset, std::uint64_t tag) {
    Ring& ring = *ring_;
    if (ring.underWay == ring.writes.size() || size > MAXDWORD) return false;
    PendingWrite& write = ring.writes[(ring.oldest + ring.underWay) % ring.writes.size()];
    write.at = OVERLAPPED{};
    write.at.Offset = static_cast<DWORD>(offset);
    write.at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    write.at.hEvent = write.ended;
    write.file = reinterpret_cast<HANDLE>(file);
    write.tag = tag;
    // Done at once (the cache took it) or under way: either way it is waited for in turn.
    if (!WriteFile(write.file, data, static_cast<DWORD>(size), nullptr, &write.at) &&
        GetLastError() != ERROR_IO_PENDING)
        return false;
    ++ring.underWay;
    return true;
}

bool QueuedWrites::waitForOne(std::uint64_t& tag, std::int64_t& written) {
    Ring& ring = *ring_;
    if (ring.underWay == 0) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return false;
    }
    PendingWrite& write = ring.writes[ring.oldest];
    ring.oldest = (ring.oldest + 1) % ring.writes.size();
    --ring.underWay;
    tag = write.tag;
    DWORD done = 0;
    // A failed write keeps its reason for lastFailure().
    written = GetOverlappedResult(write.file, &write.at, &done, TRUE)
                  ? static_cast<std::int64_t>(done)
                  : std::int64_t{-1};
    return true;
}

}  // namespace leadercore::platform
