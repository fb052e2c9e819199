// Windows: the fixed file version of the program's own version resource, read with
// GetFileVersionInfoSizeW, GetFileVersionInfoW and VerQueryValueW.
#include <windows.h>

#include <vector>

#include "platform/file_version.h"

namespace marvex::platform {

namespace {
// The longest path Windows names at all.
constexpr DWORD kLongestPath = 32768;
}  // namespace

std::optional<FileVersionNumbers> programFileVersion() {
    std::vector<wchar_t> path(kLongestPath, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), kLongestPath);
    if (length == 0 || length >= kLongestPath) return std::nullopt;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.data(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<unsigned char> resource(size);
    if (!GetFileVersionInfoW(path.data(), 0, size, resource.data())) return std::nullopt;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!VerQueryValueW(resource.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) ||
        fixed == nullptr || fixedSize < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    return FileVersionNumbers{HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                              HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
}

}  // namespace marvex::platform
