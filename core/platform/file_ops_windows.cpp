#include <windows.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "files/windows_device_names.h"
#include "platform/file_ops.h"
#include "platform/long_path.h"
#include "platform/queued_writes.h"
#include "records/utf.h"

namespace leadercore::platform {

namespace {
// WriteFile takes a DWORD count; larger buffers go out in pieces of this size.
constexpr std::size_t kMaxWritePiece = std::size_t{1} << 30;
// Room for a final path name of the longest form Windows hands out.
constexpr DWORD kMaxFinalPathUnits = 32768;

HANDLE toHandle(std::intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}

FileFailureKind kindOf(DWORD code) {
    switch (code) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FileFailureKind::DiskFull;
        case ERROR_ACCESS_DENIED:
            return FileFailureKind::NoPermission;
        case ERROR_DIRECTORY:
            return FileFailureKind::Folder;
        case ERROR_WRITE_PROTECT:
            return FileFailureKind::ReadOnlyFileSystem;
        case ERROR_FILE_TOO_LARGE:
            return FileFailureKind::FileTooLarge;
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_GEN_FAILURE:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
            return FileFailureKind::IoError;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
            return FileFailureKind::FolderMissing;
        case ERROR_FILENAME_EXCED_RANGE:
            return FileFailureKind::NameTooLong;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return FileFailureKind::InUse;
        default:
            return FileFailureKind::Other;
    }
}

std::string systemText(DWORD code) {
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::u16string text(message, message + length);
    LocalFree(message);
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r' || text.back() == u' '))
        text.pop_back();
    // The number is what a user can look up when the system has no words for it.
    return toUtf8(text) + (text.empty() ? "" : " ") + "(error " + std::to_string(code) + ")";
}

FileFailure failureOf(DWORD code) {
    return {kindOf(code), systemText(code)};
}

// Whether an open handle names a regular file: a disk file, not a folder. `information`
// is the file's when it does.
FileFailure regularDiskFile(HANDLE file, BY_HANDLE_FILE_INFORMATION& information) {
    if (GetFileType(file) != FILE_TYPE_DISK)
        return {FileFailureKind::NotRegularFile, "not a regular file"};
    if (GetFileInformationByHandle(file, &information) == 0) return failureOf(GetLastError());
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return failureOf(ERROR_DIRECTORY);
    return {};
}

// The file a link or junction finally names, through an open handle to it.
bool finalPath(HANDLE file, std::filesystem::path& path) {
    std::wstring name(kMaxFinalPathUnits, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(file, name.data(), kMaxFinalPathUnits, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= kMaxFinalPathUnits) return false;
    name.resize(length);
    path = name;
    return true;
}

// A program that holds the file open without letting others delete it (an editor, the
// game) keeps the rename from replacing it: asked for the same access now, Windows says so
// before any leader is made.
FileFailure heldByAnotherProgram(const std::filesystem::path& path) {
    const HANDLE probe = CreateFileW(longPathForm(path).c_str(), DELETE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return {};
    }
    const DWORD reason = GetLastError();
    return reason == ERROR_SHARING_VIOLATION || reason == ERROR_LOCK_VIOLATION ? failureOf(reason)
                                                                               : FileFailure{};
}

// Windows starts a program whose folder it could not give (a path over MAX_PATH without
// long paths, under Wine) in the Windows folder instead. A file named without a folder
// would then be written there, and reported as written.
FileFailure workingFolderFor(const std::filesystem::path& target) {
    if (target.has_root_path()) return {};
    std::wstring working(MAX_PATH + 1, L'\0');
    std::wstring windows(MAX_PATH + 1, L'\0');
    working.resize(GetCurrentDirectoryW(static_cast<DWORD>(working.size()), working.data()));
    windows.resize(GetWindowsDirectoryW(windows.data(), static_cast<UINT>(windows.size())));
    const auto trimmed = [](std::wstring folder) {
        while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
        return folder;
    };
    if (windows.empty() || CompareStringOrdinal(trimmed(working).c_str(), -1,
                                                trimmed(windows).c_str(), -1, TRUE) != CSTR_EQUAL)
        return {};
    return {FileFailureKind::NoWorkingFolder,
            "the working folder is the Windows folder " +
                toUtf8(std::u16string(working.begin(), working.end())) +
                ", where the system starts a program whose folder it could not give"};
}

}  // namespace

FileFailure inspectTarget(const std::filesystem::path& target, ReplacedFile& replaced) {
    replaced = ReplacedFile{target};
    // LPT1 or com9.txt would open the device only when the file is made, after the run.
    const std::wstring name = target.filename().native();
    if (isReservedDeviceName(std::u16string(name.begin(), name.end())))
        return {FileFailureKind::NotRegularFile, "a name Windows keeps for a device"};
    if (FileFailure elsewhere = workingFolderFor(target); elsewhere.failed()) return elsewhere;
    const DWORD attributes = GetFileAttributesW(longPathForm(target).c_str());
    // Opened for no access at all, only to see what the name is: a device such as NUL or
    // CON answers too, and a link is followed to the file it names.
    const HANDLE file = CreateFileW(longPathForm(target).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD reason = GetLastError();
        // A file yet to be made: its folder answers when the temporary file is created.
        if (reason == ERROR_FILE_NOT_FOUND) return {};
        return failureOf(reason);
    }
    BY_HANDLE_FILE_INFORMATION information{};
    FileFailure refused = regularDiskFile(file, information);
    const bool linked =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (!refused.failed() && linked && !finalPath(file, replaced.path))
        refused = failureOf(GetLastError());
    CloseHandle(file);
    if (refused.failed()) return refused;
    // MoveFileExW would not replace it either; refuse before anything is written.
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        return failureOf(ERROR_ACCESS_DENIED);
    if (FileFailure held = heldByAnotherProgram(replaced.path); held.failed()) return held;
    replaced.exists = true;
    return {};
}

std::intptr_t createUnnamedFile(const std::filesystem::path&, bool& unsupported) {
    unsupported = true;
    return kNoFile;
}

bool linkUnnamedFile(std::intptr_t, const std::filesystem::path&) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return false;
}

bool linkExistingFile(const std::filesystem::path& existing, const std::filesystem::path& name) {
    if (CreateHardLinkW(longPathForm(name).c_str(), longPathForm(existing).c_str(), nullptr) != 0)
        return true;
    // The caller picks another name when errno says EEXIST, as for a new file.
    const DWORD reason = GetLastError();
    errno = (reason == ERROR_FILE_EXISTS || reason == ERROR_ALREADY_EXISTS) ? EEXIST : EACCES;
    SetLastError(reason);
    return false;
}

std::intptr_t createNewFile(const std::filesystem::path& path) {
    // Binary, only if the name is free, and deletable while open so that an interrupt can
    // remove it; the caller picks another name when errno says EEXIST, so the Windows
    // reason is translated for it.
    // Synchronous: cached writes are copied into the cache on the caller's thread however
    // they are asked for, and an overlapped handle only adds an event and its wait to each
    // write (under Wine a round trip to its server that doubles the cost of the writes).
    const HANDLE file = CreateFileW(longPathForm(path).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD reason = GetLastError();
        errno = (reason == ERROR_FILE_EXISTS || reason == ERROR_ALREADY_EXISTS) ? EEXIST : EACCES;
        SetLastError(reason);
        return kNoFile;
    }
    return reinterpret_cast<std::intptr_t>(file);
}

bool adoptAttributes(std::intptr_t, const ReplacedFile&) {
    // The new file takes the folder's inherited access rules, as the old one had.
    return true;
}

std::int64_t writeSomeAt(std::intptr_t file, const char* data, std::size_t size,
                         std::uint64_t offset) {
    const DWORD piece = static_cast<DWORD>(size < kMaxWritePiece ? size : kMaxWritePiece);
    // On a synchronous handle the offset places the write and the call returns once it has
    // ended: no event to wait on, and writes of several threads each land where they were
    // sent.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD written = 0;
    if (!WriteFile(toHandle(file), data, piece, &written, &at)) return -1;
    return written;
}

// Room is allocated as the file grows; nothing is gained by allocating it ahead.
bool allocateRoom(std::intptr_t, std::uint64_t, std::uint64_t) {
    return false;
}

bool truncateFile(std::intptr_t file, std::uint64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return SetFileInformationByHandle(toHandle(file), FileEndOfFileInfo, &end, sizeof end) != 0;
}

// Unbuffered writes are chosen when a handle is opened, never changed on an open one: the
// writes go through the cache manager.
bool startDirectWrites(std::intptr_t, std::size_t) {
    return false;
}

bool stopDirectWrites(std::intptr_t) {
    return true;
}

// The queue takes direct writes alone, which no handle here is given; the cache's writes go
// out synchronously from the caller (cachedWritesGainAThread).
std::unique_ptr<QueuedWrites> QueuedWrites::open(unsigned, const char*, std::size_t) {
    return nullptr;
}

bool directWriteRefused() {
    return false;
}

void startWriteBack(std::intptr_t, std::uint64_t, std::uint64_t) {
    // Windows has no call that only starts the write-out; its cache manager writes dirty
    // pages behind on its own within about a second.
}

bool syncFile(std::intptr_t file) {
    return FlushFileBuffers(toHandle(file)) != 0;
}

bool syncRunsBesideWrites() {
    // Under Wine a flush on one thread leaves the writes of the others free to go on. On
    // Windows it holds the next write of the same synchronous handle until it has ended:
    // the device still starts early, and the flushes along the way keep the caller about as
    // long in all as the one at the end would have.
    return true;
}

bool cachedWritesGainAThread() {
    // A cached WriteFile hands the bytes to the cache manager, whose own threads write them
    // behind: a thread of ours would add its hand-offs, and the copy of every chunk into
    // memory of its own, to what the caller gives the system anyway.
    return false;
}

bool closeFile(std::intptr_t file) {
    return CloseHandle(toHandle(file)) != 0;
}

bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    // One call that either puts the new file in place or leaves the old one untouched.
    if (MoveFileExW(longPathForm(source).c_str(), longPathForm(target).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return true;
    // Windows answers "access denied" both for a protected file and for one another program
    // took hold of while the leaders were written; the user acts on each differently.
    if (GetLastError() == ERROR_ACCESS_DENIED && heldByAnotherProgram(target).failed())
        SetLastError(ERROR_SHARING_VIOLATION);
    return false;
}

void removeFile(const std::filesystem::path& path) {
    removeFileNow(longPathForm(path).c_str());
}

void removeFileNow(const std::filesystem::path::value_type* path) {
    DeleteFileW(path);
}

// Windows has no file size limit of a process: a write past the file system's limit fails.
void failWritesPastTheSizeLimit() {}

void onTerminationSignals(void (*handler)(int)) {
    // The C runtime resets each handler before it runs it, so raising again ends the run.
    for (int signal : {SIGINT, SIGTERM, SIGBREAK}) std::signal(signal, handler);
}

std::intptr_t openRegularFileForReading(const std::filesystem::path& path, FileFailure& failure) {
    const HANDLE file = CreateFileW(longPathForm(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        failure = failureOf(GetLastError());
        return kNoFile;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    failure = regularDiskFile(file, information);
    if (failure.failed()) {
        CloseHandle(file);
        return kNoFile;
    }
    return reinterpret_cast<std::intptr_t>(file);
}

std::int64_t readSome(std::intptr_t file, char* data, std::size_t size) {
    const DWORD piece = static_cast<DWORD>(size < kMaxWritePiece ? size : kMaxWritePiece);
    DWORD read = 0;
    if (!ReadFile(toHandle(file), data, piece, &read, nullptr)) return -1;
    return read;
}

FileFailure lastFailure() {
    return failureOf(GetLastError());
}

unsigned long processId() {
    return GetCurrentProcessId();
}

bool processAlive(unsigned long id) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    // No such process, or one that ended; refused access means another user's live one.
    if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

}  // namespace leadercore::platform
