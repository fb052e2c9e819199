/*
 * Cuts the program's full path down to its folder; an empty path gives an empty folder.
 */
#include <string>

#include "platform/program_folder.h"
#include "platform/program_path_windows.h"

namespace marvex::platform {

std::u16string programFolder(std::size_t firstCapacity) {
    const std::wstring path = programPath(firstCapacity);
    // Cut after the last backslash, which stays.
    const std::size_t lastBackslash = path.find_last_of(L'\\');
    if (lastBackslash == std::wstring::npos) return {};
    // C:\a\b.exe has its last backslash at index 4, so the first five characters are kept.
    return {path.begin(), path.begin() + static_cast<std::ptrdiff_t>(lastBackslash) + 1};
}

}  // namespace marvex::platform
