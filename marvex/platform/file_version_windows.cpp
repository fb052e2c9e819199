// Windows: the fixed file version of the program's own version resource, read with
// GetFileVersionInfoSizeW, GetFileVersionInfoW and VerQueryValueW.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/file_version.h"
#include "platform/program_path_windows.h"

namespace marvex::platform {

// Asks for the size, loads the resource, then looks up its fixed part; a failure at any step ends
// in nullopt, not in zeros.
std::optional<FileVersionNumbers> programFileVersion() {
    const std::wstring path = programPath();
    if (path.empty()) return std::nullopt;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<unsigned char> resource(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, resource.data())) return std::nullopt;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    // The root block "\\" holds the fixed info. The pointer leads into the resource buffer, so the
    // numbers are copied out before that vector goes away.
    if (!VerQueryValueW(resource.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) ||
        fixed == nullptr || fixedSize < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    // Each 32-bit half packs two numbers, high word first: 0x00010002 gives 1 and 2.
    return FileVersionNumbers{HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                              HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
}

}  // namespace marvex::platform
