#include <windows.h>

#include <condition_variable>
#include <csignal>
#include <mutex>

#include "platform/termination_hold.h"

namespace leadercore::platform {

namespace {

constexpr int kNoSignal = 0;

// The console's events come on a thread of their own, whatever thread holds them off.
struct HoldState {
    std::mutex mutex;
    std::condition_variable released;
    int holds = 0;
    int pending = kNoSignal;
};

HoldState& holdState() {
    static HoldState state;
    return state;
}

BOOL WINAPI holdConsoleEvent(DWORD event) {
    HoldState& state = holdState();
    std::unique_lock lock(state.mutex);
    if (state.holds == 0) return FALSE;
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        if (state.pending == kNoSignal) state.pending = event == CTRL_C_EVENT ? SIGINT : SIGBREAK;
        return TRUE;
    }
    // The system ends the process as soon as the handlers of a close, log-off or shut-down
    // returned: waiting here lets the held steps finish first.
    state.released.wait(lock, [&state] { return state.holds == 0; });
    return FALSE;
}

}  // namespace

TerminationHold::TerminationHold() {
    // Registered after the C runtime's own handler, this one is asked first.
    static const bool registered = SetConsoleCtrlHandler(holdConsoleEvent, TRUE) != 0;
    static_cast<void>(registered);
    HoldState& state = holdState();
    std::lock_guard lock(state.mutex);
    ++state.holds;
}

TerminationHold::~TerminationHold() {
    HoldState& state = holdState();
    int pending = kNoSignal;
    {
        std::lock_guard lock(state.mutex);
        if (--state.holds > 0) return;
        pending = state.pending;
        state.pending = kNoSignal;
    }
    state.released.notify_all();
    // The interrupt the console delivered meanwhile, now, to the handler it would have run.
    if (pending != kNoSignal) std::raise(pending);
}

}  // namespace leadercore::platform
