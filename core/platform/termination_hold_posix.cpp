/*
 * Blocks SIGINT, SIGTERM and SIGHUP in the calling thread's signal mask, leaving them pending
 * until the destructor unblocks them.
 */
#include <signal.h>

#include <initializer_list>

#include "platform/termination_hold.h"

namespace leadercore::platform {

namespace {

sigset_t terminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    return signals;
}

}  // namespace

TerminationHold::TerminationHold() {
    const sigset_t signals = terminationSignals();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &signals, &before);
    // A nested hold finds SIGINT already blocked by the outer one, so only the outer destructor
    // unblocks.
    alreadyHeld_ = sigismember(&before, SIGINT) == 1;
}

TerminationHold::~TerminationHold() {
    if (alreadyHeld_) return;
    // A signal that came meanwhile is delivered before this returns.
    const sigset_t signals = terminationSignals();
    // Changes only the calling thread's mask, so a hold must end on the thread that began it.
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

}  // namespace leadercore::platform
