/*
 * Words a lock failure by its kind: the path and the system's text are in each message, and a lock
 * file of another user also gets advice that the platform layer picks.
 */
#include "mods/lock_failure_words.h"

#include "files/path_text.h"
#include "mods/lock_file.h"

namespace modids {

namespace {

const char* englishAdvice(UnreadableLockAdvice advice) {
    switch (advice) {
        case UnreadableLockAdvice::LetEveryUserReadIt:
            return "its owner can let every user read it (chmod a+r), or remove it while no "
                   "run is going";
        case UnreadableLockAdvice::GiveEveryUserTheRight:
            return "its owner can give every user the right to read it (the file's Properties, "
                   "Security), or delete it while no run is going";
    }
    return "";  // no advice outside the enum is ever given
}

}  // namespace

std::string englishLockFailure(const LockFailure& failure) {
    const std::string named = leadercore::pathText(failure.where);
    // No default label, so the compiler can warn when a new kind has no case here.
    switch (failure.kind) {
        // These kinds need no more than the path and the system's text, as in "mods/a: No such
        // file or directory".
        case LockFailureKind::FolderUnreachable:
        case LockFailureKind::CannotMake:
        case LockFailureKind::CannotOpen:
        case LockFailureKind::WaitFailed:
            return named + ": " + failure.system;
        case LockFailureKind::OtherUsersFile:
            // Says what is at stake as well, since the system's text alone would not tell the user
            // why an unreadable file stops the run.
            return named + ": " + failure.system +
                   ": it is another user's lock file, and without it this user's runs and that "
                   "user's could take the same IDs; " +
                   englishAdvice(platform::unreadableLockAdvice());
        case LockFailureKind::Refused:
            return named + ": the system refused to lock it (" + failure.system + ")";
    }
    return named + ": " + failure.system;  // no kind outside the enum is ever made
}

}  // namespace modids
