/*
 * Hands writes to the kernel through an io_uring whose rings are mapped into the process.
 * QueuedWrites::open sets up the ring, maps it and tries to register the caller's memory. After
 * that, submit fills one entry, publishes it by moving the submission tail and enters the kernel
 * at once, while waitForOne takes one completion and moves the completion head. Both share the
 * count of queued writes, which submit raises and waitForOne lowers, so a full queue accepts more
 * only after a wait has returned a completion.
 */
#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/queued_writes.h"

namespace leadercore::platform {

namespace {

// The rings the kernel shares with the process, as the program sees them.
class SharedMapping {
  public:
    SharedMapping() = default;
    // A failed mapping leaves at_ null: the destructor then unmaps nothing, and open finds the
    // failure by asking at().
    SharedMapping(int ring, std::size_t size, off_t which) : size_(size) {
        void* at =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, ring, which);
        if (at != MAP_FAILED) at_ = static_cast<char*>(at);
    }
    ~SharedMapping() {
        if (at_) ::munmap(at_, size_);
    }
    SharedMapping(SharedMapping&& other) noexcept
        : at_(std::exchange(other.at_, nullptr)), size_(other.size_) {}
    // The old mapping is swapped into the temporary on the right and unmapped when that dies.
    SharedMapping& operator=(SharedMapping&& other) noexcept {
        std::swap(at_, other.at_);
        std::swap(size_, other.size_);
        return *this;
    }
    char* at() const { return at_; }

  private:
    char* at_ = nullptr;
    std::size_t size_ = 0;
};

template <class T>
T* inside(const SharedMapping& mapping, std::uint32_t offset) {
    return reinterpret_cast<T*>(mapping.at() + offset);
}

// Acquire pairs with the kernel's release of the tail, so a completion counted by the tail can be
// read in full.
unsigned loadAcquire(unsigned* shared) {
    return std::atomic_ref<unsigned>(*shared).load(std::memory_order_acquire);
}

void storeRelease(unsigned* shared, unsigned value) {
    std::atomic_ref<unsigned>(*shared).store(value, std::memory_order_release);
}

// Returns what the system call gives, with errno set on -1. A signal starts the call again, so it
// never looks like a failure of the queue.
int enter(int ring, unsigned submitted, unsigned waitedFor, unsigned flags) {
    for (;;) {
        const long n =
            ::syscall(__NR_io_uring_enter, ring, submitted, waitedFor, flags, nullptr, 0);
        if (n >= 0 || errno != EINTR) return static_cast<int>(n);
    }
}

// Owned by pointer from the start, so an early return in open still closes and unmaps what was
// made. The descriptor is closed before the members unmap, which is sound because a mapping
// outlives its descriptor.
struct Ring {
    ~Ring() {
        if (fd >= 0) ::close(fd);
    }

    int fd = -1;
    unsigned depth = 0;
    unsigned queued = 0;  // submitted, not yet waited for
    SharedMapping submissions;
    SharedMapping completions;  // empty where the kernel maps both rings as one
    SharedMapping entries;
    unsigned* submissionTail = nullptr;
    unsigned* submissionMask = nullptr;
    unsigned* submissionOrder = nullptr;
    io_uring_sqe* submissionEntries = nullptr;
    unsigned* completionHead = nullptr;
    unsigned* completionTail = nullptr;
    unsigned* completionMask = nullptr;
    io_uring_cqe* completionEntries = nullptr;
    // The memory registered once, so that no write pins its pages anew; where the system
    // allows no more locked memory, each write names its memory itself.
    bool registered = false;
    std::vector<iovec> pieces;  // per submission entry, for writes without registration
};

class RingWrites final : public QueuedWrites {
  public:
    explicit RingWrites(std::unique_ptr<Ring> ring) : ring_(std::move(ring)) {}
    bool submit(std::intptr_t file, const char* data, std::size_t size, std::uint64_t offset,
                std::uint64_t tag) override;
    bool waitForOne(std::uint64_t& tag, std::int64_t& written) override;

  private:
    std::unique_ptr<Ring> ring_;
};

}  // namespace

std::unique_ptr<QueuedWrites> QueuedWrites::open(unsigned depth, const char* memory,
                                                 std::size_t size) {
    auto ring = std::make_unique<Ring>();
    // Only the thread that opens the queue uses it, so the system may settle the writes'
    // ends when that thread waits for them, instead of breaking into its work for each;
    // a system older than that (before Linux 6.1) takes the queue without the promise.
    io_uring_params params{};
    params.flags = IORING_SETUP_SINGLE_ISSUER | IORING_SETUP_DEFER_TASKRUN;
    ring->fd = static_cast<int>(::syscall(__NR_io_uring_setup, depth, &params));
    if (ring->fd < 0 && errno == EINVAL) {
        params = {};
        ring->fd = static_cast<int>(::syscall(__NR_io_uring_setup, depth, &params));
    }
    if (ring->fd < 0) return nullptr;
    // The index array and the completion entries each come last in their ring, so offset plus
    // entries gives the size to map: 8 submission entries add 32 bytes to sq_off.array.
    std::size_t submissionsSize = params.sq_off.array + params.sq_entries * sizeof(unsigned);
    std::size_t completionsSize = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
    const bool oneMapping = (params.features & IORING_FEAT_SINGLE_MMAP) != 0;
    if (oneMapping) submissionsSize = completionsSize = std::max(submissionsSize, completionsSize);
    ring->submissions = SharedMapping(ring->fd, submissionsSize, IORING_OFF_SQ_RING);
    if (!oneMapping)
        ring->completions = SharedMapping(ring->fd, completionsSize, IORING_OFF_CQ_RING);
    ring->entries =
        SharedMapping(ring->fd, params.sq_entries * sizeof(io_uring_sqe), IORING_OFF_SQES);
    const SharedMapping& completions = oneMapping ? ring->submissions : ring->completions;
    if (!ring->submissions.at() || !completions.at() || !ring->entries.at()) return nullptr;

    // The kernel rounds the entries up to a power of two: asked for 6 it makes 8, and the limit
    // stays 6.
    ring->depth = std::min(depth, params.sq_entries);
    ring->submissionTail = inside<unsigned>(ring->submissions, params.sq_off.tail);
    ring->submissionMask = inside<unsigned>(ring->submissions, params.sq_off.ring_mask);
    ring->submissionOrder = inside<unsigned>(ring->submissions, params.sq_off.array);
    ring->submissionEntries = inside<io_uring_sqe>(ring->entries, 0);
    ring->completionHead = inside<unsigned>(completions, params.cq_off.head);
    ring->completionTail = inside<unsigned>(completions, params.cq_off.tail);
    ring->completionMask = inside<unsigned>(completions, params.cq_off.ring_mask);
    ring->completionEntries = inside<io_uring_cqe>(completions, params.cq_off.cqes);

    // One buffer spans the whole memory, hence index 0 in submit. A refusal is no error: the
    // writes then go out as IORING_OP_WRITEV.
    iovec whole{const_cast<char*>(memory), size};
    ring->registered =
        ::syscall(__NR_io_uring_register, ring->fd, IORING_REGISTER_BUFFERS, &whole, 1) == 0;
    // Sized by the ring's entries rather than by depth, since the slots run through all of them.
    ring->pieces.resize(params.sq_entries);
    return std::make_unique<RingWrites>(std::move(ring));
}

bool RingWrites::submit(std::intptr_t file, const char* data, std::size_t size,
                        std::uint64_t offset, std::uint64_t tag) {
    Ring& ring = *ring_;
    if (ring.queued >= ring.depth) {
        errno = EBUSY;
        return false;
    }
    const unsigned tail = *ring.submissionTail;  // only this process moves it
    // The tail counts on without being reset and the mask picks the slot: with 8 entries the mask
    // is 7, and tail 9 gives slot 1.
    const unsigned slot = tail & *ring.submissionMask;
    io_uring_sqe& entry = ring.submissionEntries[slot];
    // Slots are used again, so anything left from an earlier write must go.
    std::memset(&entry, 0, sizeof entry);
    entry.fd = static_cast<int>(file);
    entry.off = offset;
    entry.user_data = tag;
    if (ring.registered) {
        entry.opcode = IORING_OP_WRITE_FIXED;
        entry.addr = reinterpret_cast<std::uintptr_t>(data);
        entry.len = static_cast<std::uint32_t>(size);
        entry.buf_index = 0;
    } else {
        ring.pieces[slot] = {const_cast<char*>(data), size};
        entry.opcode = IORING_OP_WRITEV;
        entry.addr = reinterpret_cast<std::uintptr_t>(&ring.pieces[slot]);
        entry.len = 1;
    }
    ring.submissionOrder[slot] = slot;
    // Release order makes the filled entry and its index visible before the tail that announces
    // them.
    storeRelease(ring.submissionTail, tail + 1);
    if (enter(ring.fd, 1, 0, 0) != 1) {
        // Not taken: the entry is withdrawn, as the kernel has not seen the new tail.
        const int reason = errno;
        storeRelease(ring.submissionTail, tail);
        errno = reason;
        return false;
    }
    ++ring.queued;
    return true;
}

// Needs a write still queued, or there is no completion to wait for. A write that failed still
// returns true with -1 in written; false means that entering the kernel failed.
bool RingWrites::waitForOne(std::uint64_t& tag, std::int64_t& written) {
    Ring& ring = *ring_;
    for (;;) {
        const unsigned head = *ring.completionHead;  // only this process moves it
        if (head != loadAcquire(ring.completionTail)) {
            const io_uring_cqe& done = ring.completionEntries[head & *ring.completionMask];
            tag = done.user_data;
            written = done.res;
            // Moved only after tag and result are copied out, as the kernel may then fill the slot
            // again.
            storeRelease(ring.completionHead, head + 1);
            --ring.queued;
            // A completion carries its error as a negative number: -28 becomes errno 28 (ENOSPC)
            // and written -1.
            if (written < 0) {
                errno = static_cast<int>(-written);
                written = -1;
            }
            return true;
        }
        // The ring was empty, so sleep until at least one completion is there, then look again.
        if (enter(ring.fd, 0, 1, IORING_ENTER_GETEVENTS) < 0) return false;
    }
}

}  // namespace leadercore::platform
