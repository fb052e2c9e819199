#include "files/chunk_writer.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "platform/file_ops.h"
#include "platform/usable_processors.h"

namespace leadercore {

ChunkWriter::ChunkWriter(std::intptr_t file, ChunkRings* rings) : file_(file), rings_(rings) {}

ChunkWriter::~ChunkWriter() {
    // The queued writes still read the chunks: they end first, whatever they bring.
    while (queue_ && anyWriting()) {
        std::uint64_t tag = 0;
        std::int64_t written = 0;
        if (!queue_->waitForOne(tag, written)) break;
        state_[static_cast<std::size_t>(tag % kChunks)] = Chunk::Free;
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    // The queue waits for any write still reading the ring before the ring is lent again.
    queue_.reset();
    if (rings_ && chunks_) rings_->giveBack(std::move(chunks_));
}

bool ChunkWriter::failed() {
    const std::lock_guard lock(mutex_);
    return failed_;
}

void ChunkWriter::keepFailure(const FileFailure& failure) {
    const std::lock_guard lock(mutex_);
    if (failed_) return;
    failure_ = failure;
    failed_ = true;
}

bool ChunkWriter::append(std::string_view bytes) {
    if (!chunks_ && !bytes.empty()) chunks_ = rings_ ? rings_->take() : newRing();
    while (!bytes.empty()) {
        const std::size_t piece = std::min(bytes.size(), kChunkSize - used_);
        std::memcpy(chunk(filling()) + used_, bytes.data(), piece);
        used_ += piece;
        bytes.remove_prefix(piece);
        if (used_ == kChunkSize && !queueFilled()) return false;
    }
    return true;
}

void ChunkWriter::startWriting() {
    started_ = true;
    // With a core to spare the cache's copy and write-back run there, and the device takes
    // several of its writes at once; on a single core they would cost the core that makes
    // the bytes, so the chunks go straight to the device.
    direct_ =
        platform::usableProcessors() == 1 && platform::startDirectWrites(file_, kDirectAlignment);
    allocating_ = direct_;
    if (direct_) {
        queue_ = platform::QueuedWrites::open(kChunks, chunks_.get(), kRingBytes);
        if (queue_) return;
    }
    const unsigned threads =
        direct_ ? kDirectWriteThreads : (platform::cachedWritesGainAThread() ? 1u : 0u);
    try {
        for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
    } catch (const std::system_error&) {
        // The threads that started serve; without any the caller writes the chunks itself.
    }
    callerWrites_ = threads_.empty();
}

void ChunkWriter::allocateAhead(std::uint64_t end) {
    if (!allocating_ || end <= allocatedTo_) return;
    // Without the room the writes grow the file instead, and a full disk is then found by
    // the write that meets it, not by room the file might never have needed.
    if (platform::allocateRoom(file_, allocatedTo_, kAllocationStep))
        allocatedTo_ += kAllocationStep;
    else
        allocating_ = false;
}

bool ChunkWriter::queueFilled() {
    if (!started_) startWriting();
    const std::uint64_t offset = queuedCount_ * kChunkSize;
    allocateAhead(offset + kChunkSize);
    if (queue_) return submitFilled(offset);
    if (callerWrites_) {
        // The chunks lie one after another in memory: on this thread they go out together
        // once the ring is full, in as few writes as the ring allows.
        ++queuedCount_;
        ++takenCount_;
        used_ = 0;
        if (filling() != 0) return true;
        return !failed() && writeAt(chunk(0), kRingBytes, offset + kChunkSize - kRingBytes);
    }
    std::unique_lock lock(mutex_);
    state_[filling()] = Chunk::Queued;
    ++queuedCount_;
    queued_.notify_one();
    // The chunk to fill next is the oldest one queued: its write must have ended.
    freed_.wait(lock, [this] { return state_[filling()] == Chunk::Free || failed_; });
    if (failed_) return false;
    used_ = 0;
    return true;
}

bool ChunkWriter::submitFilled(std::uint64_t offset) {
    const std::size_t index = filling();
    // Once the cache takes the writes (direct ones were refused), the rest are written on
    // this thread, as on any single core without direct writes.
    const bool queued =
        direct_ && queue_->submit(file_, chunk(index), kChunkSize, offset, queuedCount_);
    if (!queued && !writeAt(chunk(index), kChunkSize, offset)) return false;
    state_[index] = queued ? Chunk::Writing : Chunk::Free;
    ++queuedCount_;
    ++takenCount_;
    used_ = 0;
    while (state_[filling()] != Chunk::Free)
        if (!settleQueuedWrite()) return false;
    return true;
}

bool ChunkWriter::settleQueuedWrite() {
    std::uint64_t number = 0;
    std::int64_t written = 0;
    if (!queue_->waitForOne(number, written)) {
        keepFailure(platform::lastFailure());
        return false;
    }
    const std::size_t index = static_cast<std::size_t>(number % kChunks);
    state_[index] = Chunk::Free;
    const std::uint64_t offset = number * kChunkSize;
    if (written == static_cast<std::int64_t>(kChunkSize)) return wrote(offset, kChunkSize);
    // Short or failed: the rest is written again on this thread, which meets the same
    // reason and keeps it, or goes through the cache where the reason was the direct way.
    const std::size_t done = written > 0 ? static_cast<std::size_t>(written) : 0;
    if (done > 0 && !wrote(offset, done)) return false;
    return writeAt(chunk(index) + done, kChunkSize - done, offset + done);
}

bool ChunkWriter::anyWriting() const {
    return std::find(state_.begin(), state_.end(), Chunk::Writing) != state_.end();
}

void ChunkWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return takenCount_ < queuedCount_ || stopping_; });
        if (stopping_) return;
        const std::uint64_t number = takenCount_++;
        const std::size_t index = number % kChunks;
        state_[index] = Chunk::Writing;
        // After a failure the file is lost anyway: the chunks still queued are only freed.
        const bool write = !failed_;
        lock.unlock();
        if (write) writeAt(chunk(index), kChunkSize, number * kChunkSize);
        lock.lock();
        state_[index] = Chunk::Free;
        freed_.notify_all();
    }
}

bool ChunkWriter::writeAt(const char* data, std::size_t size, std::uint64_t offset) {
    const std::uint64_t start = offset;
    for (std::size_t left = size; left > 0;) {
        const std::int64_t n = platform::writeSomeAt(file_, data, left, offset);
        if (n < 0) {
            // The file system took the direct mode and then refused a write of it (one
            // that a limit cut short, say): the cache takes the rest.
            if (direct_ && platform::directWriteRefused()) {
                direct_ = false;
                if (platform::stopDirectWrites(file_)) continue;
            }
            keepFailure(platform::lastFailure());
            return false;
        }
        data += n;
        offset += static_cast<std::uint64_t>(n);
        left -= static_cast<std::size_t>(n);
    }
    return wrote(start, size);
}

bool ChunkWriter::wrote(std::uint64_t offset, std::size_t size) {
    // Through the cache, the device writes while the caller makes the next chunk, instead
    // of all at the end.
    if (!direct_ && size > 0) platform::startWriteBack(file_, offset, size);

    bool requestSync = false;
    BackgroundSync* sync = nullptr;
    {
        const std::lock_guard lock(mutex_);
        writtenBytes_ += size;
        if (writtenBytes_ - syncRequestedAt_ >= kBackgroundSyncStep) {
            syncRequestedAt_ = writtenBytes_;
            requestSync = platform::syncRunsBesideWrites();
        }
        if (requestSync && !background_) {
            try {
                background_ = std::make_unique<BackgroundSync>(file_);
            } catch (const std::system_error&) {
                requestSync = false;  // no thread to spare: the sync at the commit does it all
            }
        }
        sync = background_.get();
    }
    if (requestSync) sync->request();
    if (sync && sync->failed()) {
        keepFailure(sync->finish());
        return false;
    }
    return true;
}

bool ChunkWriter::finish() {
    while (queue_ && anyWriting())
        if (!settleQueuedWrite()) return false;
    queue_.reset();
    {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [this] {
            if (takenCount_ < queuedCount_) return false;
            for (const Chunk state : state_)
                if (state == Chunk::Writing) return false;
            return true;
        });
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    // The threads have ended: what they kept is this thread's now.
    if (failed_) return false;
    // A last chunk of any length: direct writes take whole aligned blocks only.
    if (direct_) {
        direct_ = false;
        if (!platform::stopDirectWrites(file_)) {
            keepFailure(platform::lastFailure());
            return false;
        }
    }
    const std::uint64_t end = queuedCount_ * kChunkSize + used_;
    // Written on this thread, the ring's whole chunks since its last write are still here,
    // before the last one.
    const std::size_t waiting = callerWrites_ ? filling() * kChunkSize : 0;
    if (waiting + used_ > 0 &&
        !writeAt(chunk(filling()) - waiting, waiting + used_, end - used_ - waiting))
        return false;
    used_ = 0;
    // The room allocated ahead and not filled goes again.
    if (allocatedTo_ > end && !platform::truncateFile(file_, end)) {
        keepFailure(platform::lastFailure());
        return false;
    }
    if (background_) {
        const FileFailure failure = background_->finish();
        background_.reset();
        if (failure.failed()) {
            keepFailure(failure);
            return false;
        }
    }
    return true;
}

}  // namespace leadercore
