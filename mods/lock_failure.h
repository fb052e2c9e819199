#pragma once
// Why a run could not lock its folders, as data: each program words it its own way, leadergen
// in English on standard error, the windows in their language. A new kind is one more case in
// every switch that words one, and the build names each switch still missing it.
#include <filesystem>
#include <string>

namespace modids {

enum class LockFailureKind {
    FolderUnreachable,  // the folder itself could not be reached; `where` is the folder
    CannotMake,         // no lock file in the folder written, and none can be made there
    OtherUsersFile,     // another user's lock file that this user may not even read
    CannotOpen,         // the lock file is there but would not open
    Refused,            // the system refused to lock it (a file system without locks)
    WaitFailed,         // waiting for another run's lock ended in an error
};

// What to tell the user about a lock file another user made and this user may not read: how
// to let every user read a file differs between the systems.
enum class UnreadableLockAdvice {
    LetEveryUserReadIt,    // its mode bits (chmod a+r)
    GiveEveryUserTheRight  // its security settings (the file's Properties, Security)
};

struct LockFailure {
    LockFailureKind kind = LockFailureKind::CannotOpen;
    std::filesystem::path where;  // the lock file, or the folder for FolderUnreachable
    std::string system;           // the system's own words
};

}  // namespace modids
