#pragma once
// Writes handed to the system, which does them while the caller goes on; the caller waits
// for them only when it needs their memory again. On a single core no thread of the
// program's own then has to be woken, and wait its turn, to give the device its next
// write. Only for writes that go straight to the device, and where the system has such a
// queue and allows it (Linux's io_uring, which containers often refuse); elsewhere there is
// none and the caller writes on threads.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace leadercore::platform {

class QueuedWrites {
  public:
    // A queue for up to `depth` writes at a time, all of them from `memory`, which must
    // stay where it is while the queue lives; nullptr where the system gives none. Only
    // the thread that opens it may use it.
    static std::unique_ptr<QueuedWrites> open(unsigned depth, const char* memory, std::size_t size);
    // Writes still under way go on to their end; their memory must stay until then.
    virtual ~QueuedWrites() = default;

    // Queues writing `size` bytes from `data` to `file` at `offset`, known by `tag`; false
    // when the queue is full or the system refused (nothing queued then).
    virtual bool submit(std::intptr_t file, const char* data, std::size_t size,
                        std::uint64_t offset, std::uint64_t tag) = 0;
    // Waits until one queued write has ended: its tag, and how many bytes it wrote or -1
    // with its reason for lastFailure() and directWriteRefused(). False when the queue
    // itself failed, with its reason for lastFailure().
    virtual bool waitForOne(std::uint64_t& tag, std::int64_t& written) = 0;
};

}  // namespace leadercore::platform
