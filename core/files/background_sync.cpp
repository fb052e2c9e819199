/*
 * Syncs one file on a worker thread: request() and finish() set flags under the mutex and wake
 * run(), which syncs with the mutex released.
 */
#include "files/background_sync.h"

#include "platform/file_ops.h"

namespace leadercore {

BackgroundSync::BackgroundSync(std::intptr_t file) : file_(file), thread_([this] { run(); }) {}

BackgroundSync::~BackgroundSync() {
    finish();
}

void BackgroundSync::request() {
    {
        const std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

bool BackgroundSync::failed() {
    const std::lock_guard lock(mutex_);
    return failure_.failed();
}

FileFailure BackgroundSync::finish() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // The destructor calls finish() again after an explicit call, when the thread is already
    // joined.
    if (thread_.joinable()) thread_.join();
    return failure_;
}

void BackgroundSync::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        // Stopping wins over a pending request: one not yet taken up is dropped.
        if (stopping_) return;
        // Cleared before the sync starts, so a request made during it brings another.
        requested_ = false;
        lock.unlock();
        const bool synced = platform::syncFile(file_);
        // The system reports a failed write-out to one sync only: keep it for the commit.
        const FileFailure failure = synced ? FileFailure{} : platform::lastFailure();
        lock.lock();
        if (failure.failed() && !failure_.failed()) failure_ = failure;
    }
}

}  // namespace leadercore
