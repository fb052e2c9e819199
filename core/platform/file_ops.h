#pragma once
// The few file operations the atomic writer needs, per platform.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace leadercore::platform {

inline constexpr std::intptr_t kNoFile = -1;

// Creates a new file that did not exist; kNoFile on failure.
std::intptr_t createNewFile(const std::filesystem::path& path);
bool writeAll(std::intptr_t file, const char* data, std::size_t size);
// Asks the system to start writing a range of the file to the device now, without
// waiting, so that the flush at the end finds little left to do. Only a hint: it reports
// nothing, and the flush stays the only promise.
void startWriteBack(std::intptr_t file, std::uint64_t offset, std::uint64_t length);
// Flushes the file's data to the device and closes it; the handle is gone either way.
bool syncAndClose(std::intptr_t file);
void closeFile(std::intptr_t file);
// Replaces `target` by `source` in one step.
bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target);
void removeFile(const std::filesystem::path& path);
// The last error of the calls above, in the system's words (UTF-8).
std::string lastErrorText();
std::error_code lastErrorCode();
// Distinguishes the temporary files of concurrent writers.
unsigned long processId();

}  // namespace leadercore::platform
