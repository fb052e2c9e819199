#include "platform/program_path_windows.h"

#include <windows.h>

#include <algorithm>

namespace marvex::platform {

namespace {
// The longest path Windows names at all.
constexpr std::size_t kLongestPath = 32768;
}  // namespace

std::wstring programPath(std::size_t firstCapacity) {
    std::wstring path(std::clamp<std::size_t>(firstCapacity, 1, kLongestPath), L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        // A full buffer means a cut path, which would name another file.
        if (path.size() >= kLongestPath) return {};
        path.resize(std::min(path.size() * 2, kLongestPath));
    }
}

}  // namespace marvex::platform
