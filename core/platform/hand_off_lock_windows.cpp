#include <windows.h>

#include "platform/hand_off_lock.h"

namespace leadercore::platform {

namespace {
// Both are a single pointer, zero when initialised (SRWLOCK_INIT, CONDITION_VARIABLE_INIT).
static_assert(sizeof(SRWLOCK) == sizeof(void*) && sizeof(CONDITION_VARIABLE) == sizeof(void*));

PSRWLOCK asLock(void*& state) {
    return reinterpret_cast<PSRWLOCK>(&state);
}
}  // namespace

void HandOffLock::lock() {
    AcquireSRWLockExclusive(asLock(state_));
}

void HandOffLock::unlock() {
    ReleaseSRWLockExclusive(asLock(state_));
}

void HandOffCondition::waitOnce(HandOffLock& lock) {
    // An infinite wait returns only when woken (or spuriously); the caller checks again.
    SleepConditionVariableSRW(reinterpret_cast<PCONDITION_VARIABLE>(&state_), asLock(lock.state_),
                              INFINITE, 0);
}

void HandOffCondition::notifyOne() {
    WakeConditionVariable(reinterpret_cast<PCONDITION_VARIABLE>(&state_));
}

void HandOffCondition::notifyAll() {
    WakeAllConditionVariable(reinterpret_cast<PCONDITION_VARIABLE>(&state_));
}

}  // namespace leadercore::platform
