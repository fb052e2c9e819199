#include <windows.h>

#include <cerrno>
#include <string>

#include "file_ops.h"
#include "utf.h"

namespace leadercore::platform {

namespace {
// WriteFile takes a DWORD count; larger buffers go out in pieces of this size.
constexpr std::size_t kMaxWritePiece = std::size_t{1} << 30;

HANDLE toHandle(std::intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}
}  // namespace

std::intptr_t createNewFile(const std::filesystem::path& path) {
    // Binary, not shared, and only if the name is free: the caller picks another name when
    // errno says EEXIST, so the Windows reason is translated for it.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD reason = GetLastError();
        errno = (reason == ERROR_FILE_EXISTS || reason == ERROR_ALREADY_EXISTS) ? EEXIST : EACCES;
        SetLastError(reason);
        return kNoFile;
    }
    return reinterpret_cast<std::intptr_t>(file);
}

bool writeAll(std::intptr_t file, const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD piece = static_cast<DWORD>(size < kMaxWritePiece ? size : kMaxWritePiece);
        DWORD written = 0;
        if (!WriteFile(toHandle(file), data, piece, &written, nullptr)) return false;
        data += written;
        size -= written;
    }
    return true;
}

void startWriteBack(std::intptr_t, std::uint64_t, std::uint64_t) {
    // Windows has no call that only starts the write-out; its cache manager writes dirty
    // pages behind on its own within about a second.
}

bool syncAndClose(std::intptr_t file) {
    const bool flushed = FlushFileBuffers(toHandle(file)) != 0;
    const DWORD flushError = GetLastError();
    const bool closed = CloseHandle(toHandle(file)) != 0;
    if (!flushed) SetLastError(flushError);
    return flushed && closed;
}

void closeFile(std::intptr_t file) {
    CloseHandle(toHandle(file));
}

bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    // One call that either puts the new file in place or leaves the old one untouched.
    return MoveFileExW(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void removeFile(const std::filesystem::path& path) {
    DeleteFileW(path.c_str());
}

std::string lastErrorText() {
    const DWORD code = GetLastError();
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

std::error_code lastErrorCode() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

unsigned long processId() {
    return GetCurrentProcessId();
}

}  // namespace leadercore::platform
