#pragma once
// Another run that writes to a leaders folder, as leadergen does: a second process (this
// test program started again with the holder case of other_run_lock.cpp) that holds the
// folder's lock until the test lets it go. The lock is the real one, flock on Linux and
// LockFileEx under Wine, taken through the same folder locks as every run.
#include <cstdio>
#include <filesystem>

namespace mod_tests {

class OtherRunLock {
  public:
    // Returns once the other process holds the lock of `leadersFolder`.
    explicit OtherRunLock(const std::filesystem::path& leadersFolder);
    ~OtherRunLock() { release(); }
    OtherRunLock(const OtherRunLock&) = delete;
    OtherRunLock& operator=(const OtherRunLock&) = delete;

    bool held() const { return pipe_ != nullptr; }
    // The other process lets go and ends.
    void release();

  private:
    FILE* pipe_ = nullptr;
    std::filesystem::path releaseFile_;
};

}  // namespace mod_tests
