#pragma once
// Why a file could not be written, in terms a user can act on. The platform layer sorts
// the system's error codes into these kinds and keeps the system's own words beside them
// for the cases no kind covers.
#include <string>

namespace leadercore {

enum class FileFailureKind {
    None,
    EmptyName,             // no file name was given at all
    Folder,                // the name is that of a folder
    NotRegularFile,        // a device, a pipe or a socket: never replaced by a plain file
    NoPermission,          // the file or its folder may not be written (or is read-only)
    ReadOnlyFileSystem,    // the whole drive or file system is mounted read-only
    DiskFull,              // no space left, or the user's quota is used up
    FileTooLarge,          // larger than the file system or the user's limit allows
    IoError,               // the device failed to read or write
    FolderMissing,         // a folder on the way does not exist
    NameTooLong,           // the name or the path is longer than the system allows
    InUse,                 // another program holds the file
    NoWorkingFolder,       // the system could not give the program the folder it was started
                           // in, and a file named without a folder would land elsewhere
    RefusedBeforeReplace,  // the run's own last check refused the replace; its words say why
    Other,                 // only the system's own words say what happened
};

struct FileFailure {
    FileFailureKind kind = FileFailureKind::None;
    std::string systemText;  // the system's words (UTF-8), with the error number

    bool failed() const { return kind != FileFailureKind::None; }
};

}  // namespace leadercore
