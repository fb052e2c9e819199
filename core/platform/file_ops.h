#pragma once
// The file operations of the atomic writer and of the reader of outside files, per
// platform. Every failing call of the writer's leaves its reason for lastFailure().
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "files/file_failure.h"

namespace leadercore::platform {

inline constexpr std::intptr_t kNoFile = -1;

// The file a write is going to replace, as found before anything is written.
struct ReplacedFile {
    std::filesystem::path path;  // the file itself, symbolic links followed
    bool exists = false;
    std::uint32_t permissions = 0;  // POSIX permission bits of an existing file
    std::int64_t owner = -1;        // POSIX owner and group of an existing file
    std::int64_t group = -1;
};

// Follows symbolic links and refuses a target a new regular file may not replace: a
// folder, a device, a pipe, a file the user may not write.
FileFailure inspectTarget(const std::filesystem::path& target, ReplacedFile& replaced);

// A file without a name in `folder`, which vanishes with the process unless it is linked
// in. kNoFile with `unsupported` set when the file system (or the platform) has no such
// files, so the caller falls back to a named one.
std::intptr_t createUnnamedFile(const std::filesystem::path& folder, bool& unsupported);
// Gives an unnamed file a name; false when the name is taken or the folder refuses.
bool linkUnnamedFile(std::intptr_t file, const std::filesystem::path& name);
// Gives the existing file `existing` the second name `name`, in the same folder; false when
// the name is taken (errno EEXIST) or the file system or the folder refuses.
bool linkExistingFile(const std::filesystem::path& existing, const std::filesystem::path& name);
// Creates a new file that did not exist; kNoFile on failure.
std::intptr_t createNewFile(const std::filesystem::path& path);
// The replaced file's permission bits, its access ACL and the extended attributes the user
// may set (and its owner, where the user may give it).
bool adoptAttributes(std::intptr_t file, const ReplacedFile& replaced);
// Writes up to `size` bytes at `offset`; how many, or -1 on failure. Several threads may
// write at once, at offsets of their own.
std::int64_t writeSomeAt(std::intptr_t file, const char* data, std::size_t size,
                         std::uint64_t offset);
// Allocates room for `length` bytes at `offset` that the file then holds as zeros, growing
// it where that lies past its end; false where the file system cannot (nothing changed
// then) or has no room.
bool allocateRoom(std::intptr_t file, std::uint64_t offset, std::uint64_t length);
// Cuts or grows the file to `size` bytes.
bool truncateFile(std::intptr_t file, std::uint64_t size);
// Has the file's writes go from the caller's memory straight to the device, past the
// system's cache; false, and the file as it was, where the file system has no such writes
// or needs a finer alignment than `alignment` bytes. Direct writes take memory, offsets
// and lengths that are multiples of `alignment`.
bool startDirectWrites(std::intptr_t file, std::size_t alignment);
// Back to writes through the cache, which take any length.
bool stopDirectWrites(std::intptr_t file);
// Whether the last failed write was refused for being direct (its alignment, or a file
// system that took the mode and then did not support it), so that one through the cache
// may succeed.
bool directWriteRefused();
// Asks the system to start writing a range of the file to the device now, without
// waiting, so that the flush at the end finds little left to do. Only a hint: it reports
// nothing, and the flush stays the only promise.
void startWriteBack(std::intptr_t file, std::uint64_t offset, std::uint64_t length);
// Flushes the file's data to the device.
bool syncFile(std::intptr_t file);
// Whether a sync on another thread leaves writes to the same file free to go on meanwhile.
bool syncRunsBesideWrites();
// Whether writes through the cache gain from a thread of their own beside the caller that
// makes the bytes; where not, the caller writes them itself, from its own memory.
bool cachedWritesGainAThread();
bool closeFile(std::intptr_t file);
// Replaces `target` by `source` in one step.
bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target);
void removeFile(const std::filesystem::path& path);
// Removes a file from a signal handler: async-signal-safe, no allocation.
void removeFileNow(const std::filesystem::path::value_type* path);
// Makes a write past the process's file size limit fail (EFBIG) instead of ending the
// process by a signal (SIGXFSZ) with no word to the user, so that the writer reports "file
// too large" and keeps the old file. Process-wide; nothing in these programs wants the
// signal.
void failWritesPastTheSizeLimit();
// Runs `handler` on the signals that end a program from outside (interrupt, terminate,
// hang-up); the handler ends the process by raising the signal again.
void onTerminationSignals(void (*handler)(int));

// Opens a file for reading only when it is a regular file, and never waits doing so (a
// pipe or a device of that name could block for ever); kNoFile otherwise, and `failure`
// says why.
std::intptr_t openRegularFileForReading(const std::filesystem::path& path, FileFailure& failure);
// Reads up to `size` bytes; 0 at the end of the file, -1 on a failed read.
std::int64_t readSome(std::intptr_t file, char* data, std::size_t size);

// The last failure of the calls above, sorted, with the system's words.
FileFailure lastFailure();

// Names the temporary files of concurrent writers, and tells the leftovers of ended runs.
unsigned long processId();
bool processAlive(unsigned long id);

}  // namespace leadercore::platform
