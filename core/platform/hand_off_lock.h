#pragma once
// A lock and a condition to wait on under it, for threads that hand work to each other.
// On Linux these are the standard library's, which wait on futexes. On Windows the standard
// library's (winpthreads) wait on kernel semaphores, a call into the system (under Wine a
// round trip to its server) for every wait and every wake; the system's slim reader/writer
// lock and condition variable wait on an address instead, within the process.
#ifndef _WIN32
#include <condition_variable>
#include <mutex>
#endif

namespace leadercore::platform {

class HandOffLock {
  public:
    HandOffLock() = default;
    HandOffLock(const HandOffLock&) = delete;
    HandOffLock& operator=(const HandOffLock&) = delete;
#ifdef _WIN32
    void lock();
    void unlock();
#else
    void lock() {
        mutex_.lock();
    }
    void unlock() {
        mutex_.unlock();
    }
#endif

  private:
    friend class HandOffCondition;
#ifdef _WIN32
    void* state_ = nullptr;  // an SRWLOCK, unlocked when null
#else
    std::mutex mutex_;
#endif
};

class HandOffCondition {
  public:
    HandOffCondition() = default;
    HandOffCondition(const HandOffCondition&) = delete;
    HandOffCondition& operator=(const HandOffCondition&) = delete;

    // Waits, with `lock` held by the caller, until `ready()` holds.
    template <class Ready>
    void wait(HandOffLock& lock, Ready ready) {
        while (!ready()) waitOnce(lock);
    }
#ifdef _WIN32
    void notifyOne();
    void notifyAll();
#else
    void notifyOne() {
        condition_.notify_one();
    }
    void notifyAll() {
        condition_.notify_all();
    }
#endif

  private:
#ifdef _WIN32
    void waitOnce(HandOffLock& lock);
    void* state_ = nullptr;  // a CONDITION_VARIABLE, with no waiters when null
#else
    void waitOnce(HandOffLock& lock) {
        std::unique_lock held(lock.mutex_, std::adopt_lock);
        condition_.wait(held);
        held.release();
    }
    std::condition_variable condition_;
#endif
};

}  // namespace leadercore::platform
