/*
 * Hands back the caller's own spelling of a path unless its absolute, normalised form reaches 248
 * units, in which case that form is returned with the extended-length prefix.
 */
#include "platform/long_path.h"

#include <windows.h>

#include <string>
#include <system_error>

namespace leadercore::platform {

namespace {

// A folder's path must leave room for a file name of 8.3 characters within MAX_PATH.
constexpr std::size_t kLongestShortFolder = MAX_PATH - 12;
constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kExtendedUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kUncPrefix = L"\\\\";

}  // namespace

std::filesystem::path longPathForm(const std::filesystem::path& path) {
    if (path.native().rfind(kExtendedPrefix, 0) == 0) return path;
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
    if (failure) return path;
    std::wstring full = absolute.lexically_normal().native();
    // Measured on the absolute form, as a short relative name can still lie deep below the working
    // folder.
    if (full.size() < kLongestShortFolder) return path;
    for (wchar_t& unit : full)
        if (unit == L'/') unit = L'\\';
    // The prefix replaces the two leading backslashes: \\server\share becomes
    // \\?\UNC\server\share.
    if (full.rfind(kUncPrefix, 0) == 0)
        return std::wstring(kExtendedUncPrefix) + full.substr(kUncPrefix.size());
    return std::wstring(kExtendedPrefix) + full;
}

}  // namespace leadercore::platform
