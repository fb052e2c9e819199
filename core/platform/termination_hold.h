#pragma once
// Holds off the signals that end a program from outside (interrupt, terminate, hang-up; on
// Windows the console's interrupt, break and close) over steps that must not be cut short,
// such as replacing several files all or none: one that comes meanwhile takes effect as the
// hold ends, and the process then ends as it would have at once.
namespace leadercore::platform {

class TerminationHold {
  public:
    // On POSIX systems the calling thread's own, and taken over by every thread it starts
    // meanwhile; on Windows the whole process's.
    TerminationHold();
    ~TerminationHold();
    TerminationHold(const TerminationHold&) = delete;
    TerminationHold& operator=(const TerminationHold&) = delete;

  private:
    // POSIX: the thread held them already, and the hold's end leaves them held. Windows
    // counts the holds of the process instead.
    bool alreadyHeld_ = false;
};

// Runs `start` under a hold: the threads it starts never take a termination signal, which
// then always comes to the calling thread, where a hold of its own can put it off.
template <typename Start>
auto startedUnderHold(Start start) {
    const TerminationHold hold;
    return start();
}

}  // namespace leadercore::platform
