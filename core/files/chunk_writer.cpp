#include "chunk_writer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

#include "platform/file_ops.h"
#include "platform/usable_processors.h"

namespace leadercore {

void ChunkWriter::AlignedFree::operator()(char* chunks) const {
    ::operator delete[](chunks, std::align_val_t{kDirectAlignment});
}

ChunkWriter::ChunkWriter(std::intptr_t file) : file_(file) {}

ChunkWriter::~ChunkWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) thread.join();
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
    if (!chunks_ && !bytes.empty())
        chunks_.reset(
            static_cast<char*>(::operator new[](kRingBytes, std::align_val_t{kDirectAlignment})));
    while (!bytes.empty()) {
        const std::size_t piece = std::min(bytes.size(), kChunkSize - used_);
        std::memcpy(chunk(filling()) + used_, bytes.data(), piece);
        used_ += piece;
        bytes.remove_prefix(piece);
        if (used_ == kChunkSize && !queueFilled()) return false;
    }
    return true;
}

bool ChunkWriter::startWriting() {
    started_ = true;
    // With a core to spare the cache's copy and write-back run there, and the device takes
    // several of its writes at once; on a single core they would cost the core that makes
    // the bytes, so the chunks go straight to the device.
    direct_ =
        platform::usableProcessors() == 1 && platform::startDirectWrites(file_, kDirectAlignment);
    allocating_ = direct_;
    const unsigned threads = direct_ ? kDirectWritesAtOnce : 1;
    try {
        for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
    } catch (const std::system_error&) {
        // The threads that started serve; without any the caller writes each chunk itself.
    }
    return !threads_.empty();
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
    const bool threaded = started_ ? !threads_.empty() : startWriting();
    const std::uint64_t offset = queuedCount_ * kChunkSize;
    allocateAhead(offset + kChunkSize);
    if (!threaded) {
        if (failed() || !writeAt(chunk(filling()), kChunkSize, offset)) return false;
        ++queuedCount_;
        ++takenCount_;
        used_ = 0;
        return true;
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
    // Through the cache, the device writes while the caller makes the next chunk, instead
    // of all at the end.
    if (!direct_ && size > 0) platform::startWriteBack(file_, start, size);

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
    if (used_ > 0 && !writeAt(chunk(filling()), used_, queuedCount_ * kChunkSize)) return false;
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
