#pragma once
// Writes a file in large chunks beside the caller, so that the caller makes the next bytes
// while the device takes the earlier ones. On a single core, where the file system
// allows, the chunks go from this writer's memory straight to the device: no copy into the
// system's cache, no cache pages to find, fill and write back, which would cost that core
// about as much as making the bytes does. Such writes wait for the device, so several are
// under way at a time, into room allocated ahead of them: handed to the system's queue
// where it has one, so that no thread has to be woken for each, or else on two threads.
// With cores to spare one thread writes through the cache, where the system gains from it;
// where it does not (Windows, whose cache manager writes behind on threads of its own), the
// caller writes the whole ring of chunks at once, with no hand-off.
// The last chunk, of any length, always goes through the cache.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "files/background_sync.h"
#include "files/chunk_rings.h"
#include "files/file_failure.h"
#include "platform/queued_writes.h"

namespace leadercore {

class ChunkWriter {
  public:
    // `file` must be empty and stay open until finish() or the destructor has returned.
    // With `rings`, the ring of chunks is lent from there and given back as this writer
    // ends; `rings` must outlive it.
    explicit ChunkWriter(std::intptr_t file, ChunkRings* rings = nullptr);
    // Drops the chunks not written yet and waits for the writes under way.
    ~ChunkWriter();
    ChunkWriter(const ChunkWriter&) = delete;
    ChunkWriter& operator=(const ChunkWriter&) = delete;

    // Copies `bytes` after those appended before. False once a write has failed.
    bool append(std::string_view bytes);
    // Writes the rest and waits for every write and the syncs made along the way; the file
    // then holds exactly the bytes appended. False when any failed.
    bool finish();
    // Why the first failed write or sync failed.
    const FileFailure& failure() const { return failure_; }

  private:
    static constexpr std::size_t kChunkSize = kRingChunkSize;
    static constexpr std::size_t kChunks = kRingChunks;
    // Direct writes under way at a time where they go on threads.
    static constexpr unsigned kDirectWriteThreads = 2;
    // File offsets of direct writes, as the ring's memory is aligned.
    static constexpr std::size_t kDirectAlignment = kRingAlignment;
    // Room allocated ahead of direct writes at a time, so that they fill allocated room
    // side by side instead of growing the file one after the other.
    static constexpr std::uint64_t kAllocationStep = 16 << 20;
    static constexpr std::uint64_t kBackgroundSyncStep = 16 << 20;

    enum class Chunk : std::uint8_t { Free, Queued, Writing };

    char* chunk(std::size_t index) const { return chunks_.get() + index * kChunkSize; }
    // The chunk appends go to: the one after those queued. Only the caller changes the count.
    std::size_t filling() const { return static_cast<std::size_t>(queuedCount_ % kChunks); }
    // Hands the chunk being filled to the writing threads, once a chunk is free to fill
    // next.
    bool queueFilled();
    // The same through the system's queue: the chunk to fill next is then free once its
    // own write has ended.
    bool submitFilled(std::uint64_t offset);
    // Waits for one queued write and settles it: a short or failed one is written again
    // on this thread, the way that then works (through the cache where direct writes were
    // refused).
    bool settleQueuedWrite();
    bool anyWriting() const;
    void startWriting();
    void allocateAhead(std::uint64_t end);
    void run();
    // Writes one chunk at `offset`; false, and the failure kept, when it failed.
    bool writeAt(const char* data, std::size_t size, std::uint64_t offset);
    // What follows every write that has reached the file: the hint to the cache, the syncs
    // along the way.
    bool wrote(std::uint64_t offset, std::size_t size);
    void keepFailure(const FileFailure& failure);
    bool failed();

    std::intptr_t file_;
    ChunkRings* rings_;
    RingMemory chunks_;
    // Declared after the chunks, so that it goes before their memory does.
    std::unique_ptr<platform::QueuedWrites> queue_;
    std::size_t used_ = 0;       // its bytes so far
    bool started_ = false;       // the way of writing chosen, the threads started
    bool callerWrites_ = false;  // no thread writes: the caller writes the ring whole
    std::atomic<bool> direct_ = false;
    std::uint64_t allocatedTo_ = 0;  // room allocated ahead of direct writes, or 0
    bool allocating_ = false;

    // Shared with the writing threads.
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable freed_;
    std::array<Chunk, kChunks> state_{};
    std::uint64_t queuedCount_ = 0;  // chunks queued so far; chunk n is at n * kChunkSize
    std::uint64_t takenCount_ = 0;   // of those, taken up by a writing thread
    std::uint64_t writtenBytes_ = 0;
    std::uint64_t syncRequestedAt_ = 0;
    bool stopping_ = false;
    bool failed_ = false;
    FileFailure failure_;
    std::vector<std::thread> threads_;
    std::unique_ptr<BackgroundSync> background_;
};

}  // namespace leadercore
