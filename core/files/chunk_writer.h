#pragma once
// Writes a file in large chunks on a thread of its own, so that the caller makes the next
// bytes while the device takes the earlier ones. Where the file system allows, the chunks
// go from this writer's memory straight to the device: no copy into the system's cache,
// no cache pages to find, fill and write back, which otherwise cost the caller's core as
// much as making the bytes does. The last chunk, of any length, goes through the cache.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "background_sync.h"
#include "file_failure.h"

namespace leadercore {

class ChunkWriter {
  public:
    // `file` must stay open until finish() or the destructor has returned; the writes start
    // where the file's position is, which must be its start.
    explicit ChunkWriter(std::intptr_t file);
    // Drops the chunks not written yet and waits for the write under way.
    ~ChunkWriter();
    ChunkWriter(const ChunkWriter&) = delete;
    ChunkWriter& operator=(const ChunkWriter&) = delete;

    // Copies `bytes` after those appended before. False once a write has failed.
    bool append(std::string_view bytes);
    // Writes the rest and waits for every write and the syncs made along the way. False
    // when any failed.
    bool finish();
    // Why the first failed write or sync failed.
    const FileFailure& failure() const { return failure_; }

  private:
    static constexpr std::size_t kChunkSize = 1 << 19;
    // One being filled, the others written or waiting: enough to keep the device busy.
    static constexpr std::size_t kChunks = 3;
    // Memory and file offsets of direct writes; a multiple of every common device sector.
    static constexpr std::size_t kDirectAlignment = 4096;
    static constexpr std::uint64_t kBackgroundSyncStep = 16 << 20;

    struct AlignedFree {
        void operator()(char* chunks) const;
    };

    char* chunk(std::size_t index) const { return chunks_.get() + index * kChunkSize; }
    // Hands the chunk being filled to the writing thread, once a chunk is free to fill next.
    bool queueFilled();
    void run();
    bool writeChunk(const char* data, std::size_t size, bool last);
    bool writeOut(const char* data, std::size_t size);
    void requestBackgroundSync();

    std::intptr_t file_;
    std::unique_ptr<char, AlignedFree> chunks_;
    std::size_t filling_ = 0;  // the chunk appends go to
    std::size_t used_ = 0;     // its bytes so far

    // Shared with the writing thread.
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable freed_;
    std::size_t firstQueued_ = 0;  // the next chunk to write
    std::size_t queuedCount_ = 0;
    bool stopping_ = false;
    bool failed_ = false;
    FileFailure failure_;
    std::thread thread_;  // started with the first full chunk

    // The writing thread's own (or the caller's, when no thread could be started).
    bool direct_ = false;
    bool directTried_ = false;
    std::uint64_t written_ = 0;
    std::uint64_t syncRequestedAt_ = 0;
    std::unique_ptr<BackgroundSync> background_;
};

}  // namespace leadercore
