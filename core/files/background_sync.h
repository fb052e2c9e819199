#pragma once
// Makes what has been written to a file durable on a thread of its own while the writer
// goes on. A device's cache flush costs in proportion to what came since the last one, so
// with these syncs along the way the flush at the end has only the last part left.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "files/file_failure.h"

namespace leadercore {

class BackgroundSync {
  public:
    // `file` must stay open until the sync has finished or been dropped.
    explicit BackgroundSync(std::intptr_t file);
    // Waits for the sync under way.
    ~BackgroundSync();
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;

    // Asks for a sync of everything written so far and returns at once; a sync under way
    // takes the request along when it is done.
    void request();
    // False once a sync has failed: the file's data may not be on the device.
    bool failed();
    // Waits for the sync under way; the failure of any that failed.
    FileFailure finish();

  private:
    void run();

    std::intptr_t file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    FileFailure failure_;
    std::thread thread_;
};

}  // namespace leadercore
