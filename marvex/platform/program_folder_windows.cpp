#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/program_folder.h"

namespace marvex::platform {

namespace {
// The longest path Windows names at all.
constexpr std::size_t kLongestPath = 32768;
}  // namespace

std::u16string programFolder(std::size_t firstCapacity) {
    std::wstring path(std::clamp<std::size_t>(firstCapacity, 1, kLongestPath), L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        // A full buffer means a cut path, whose folder would be another folder.
        if (path.size() >= kLongestPath) return {};
        path.resize(std::min(path.size() * 2, kLongestPath));
    }
    // Cut after the last backslash, which stays.
    const std::size_t lastBackslash = path.find_last_of(L'\\');
    if (lastBackslash == std::wstring::npos) return {};
    return {path.begin(), path.begin() + static_cast<std::ptrdiff_t>(lastBackslash) + 1};
}

}  // namespace marvex::platform
