#include "chunk_writer.h"

#include <cstring>
#include <new>
#include <system_error>

#include "platform/file_ops.h"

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
    queued_.notify_one();
    if (thread_.joinable()) thread_.join();
}

bool ChunkWriter::append(std::string_view bytes) {
    if (!chunks_ && !bytes.empty())
        chunks_.reset(static_cast<char*>(
            ::operator new[](kChunks* kChunkSize, std::align_val_t{kDirectAlignment})));
    while (!bytes.empty()) {
        const std::size_t piece = std::min(bytes.size(), kChunkSize - used_);
        std::memcpy(chunk(filling_) + used_, bytes.data(), piece);
        used_ += piece;
        bytes.remove_prefix(piece);
        if (used_ == kChunkSize && !queueFilled()) return false;
    }
    return true;
}

bool ChunkWriter::queueFilled() {
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // No thread to spare: the caller writes each chunk itself.
            if (failed_ || !writeChunk(chunk(filling_), used_, false)) return false;
            used_ = 0;
            return true;
        }
    }
    std::unique_lock lock(mutex_);
    ++queuedCount_;
    queued_.notify_one();
    freed_.wait(lock, [this] { return queuedCount_ < kChunks || failed_; });
    if (failed_) return false;
    filling_ = (filling_ + 1) % kChunks;
    used_ = 0;
    return true;
}

void ChunkWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return queuedCount_ > 0 || stopping_; });
        if (stopping_) return;
        // After a failure the file is lost anyway: the chunks still queued are only freed.
        const bool write = !failed_;
        const char* data = chunk(firstQueued_);
        lock.unlock();
        const bool written = write && writeChunk(data, kChunkSize, false);
        lock.lock();
        firstQueued_ = (firstQueued_ + 1) % kChunks;
        --queuedCount_;
        if (!written) failed_ = true;
        freed_.notify_one();
    }
}

bool ChunkWriter::finish() {
    if (thread_.joinable()) {
        {
            std::unique_lock lock(mutex_);
            freed_.wait(lock, [this] { return queuedCount_ == 0; });
            stopping_ = true;
        }
        queued_.notify_one();
        thread_.join();
    }
    // The thread has ended: what it kept is this thread's now.
    if (failed_ || !writeChunk(chunks_ ? chunk(filling_) : nullptr, used_, true)) return false;
    used_ = 0;
    if (background_) {
        const FileFailure failure = background_->finish();
        background_.reset();
        if (failure.failed()) {
            failure_ = failure;
            return false;
        }
    }
    return true;
}

bool ChunkWriter::writeChunk(const char* data, std::size_t size, bool last) {
    if (!directTried_ && !last) {
        directTried_ = true;
        direct_ = platform::startDirectWrites(file_, kDirectAlignment);
    }
    // A last chunk of any length: direct writes take whole aligned blocks only.
    if (last && direct_) {
        direct_ = false;
        if (!platform::stopDirectWrites(file_)) {
            failure_ = platform::lastFailure();
            return false;
        }
    }
    return writeOut(data, size);
}

bool ChunkWriter::writeOut(const char* data, std::size_t size) {
    const std::uint64_t start = written_;
    for (std::size_t left = size; left > 0;) {
        const std::int64_t n = platform::writeSome(file_, data, left);
        if (n < 0) {
            // The file system took the direct mode and then refused a write of it (a
            // short write left the position unaligned, say): the cache takes the rest.
            if (direct_ && platform::directWriteRefused()) {
                direct_ = false;
                if (platform::stopDirectWrites(file_)) continue;
            }
            failure_ = platform::lastFailure();
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    written_ += size;
    // Through the cache, the device writes while the caller makes the next chunk, instead
    // of all at the end.
    if (!direct_ && size > 0) platform::startWriteBack(file_, start, size);
    if (written_ - syncRequestedAt_ >= kBackgroundSyncStep) {
        requestBackgroundSync();
        syncRequestedAt_ = written_;
    }
    if (background_ && background_->failed()) {
        failure_ = background_->finish();
        return false;
    }
    return true;
}

void ChunkWriter::requestBackgroundSync() {
    if (!platform::syncRunsBesideWrites()) return;
    if (!background_) {
        try {
            background_ = std::make_unique<BackgroundSync>(file_);
        } catch (const std::system_error&) {
            return;  // no thread to spare: the sync at the commit does it all
        }
    }
    background_->request();
}

}  // namespace leadercore
