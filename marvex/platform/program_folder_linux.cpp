// Linux: the kernel names the running program's file.
#include <filesystem>
#include <system_error>

#include "files/path_text.h"
#include "platform/program_folder.h"

namespace marvex::platform {

namespace {
constexpr const char* kOwnExecutable = "/proc/self/exe";
}

// read_symlink sizes its own buffer, so no first capacity is needed here.
std::u16string programFolder(std::size_t /*firstCapacity*/) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink(kOwnExecutable, error);
    if (error || !program.has_parent_path()) return {};
    // Kept whatever its bytes, so that song.txt goes into this very folder.
    std::u16string folder = leadercore::pathAsText(program.parent_path());
    if (folder.back() != u'/') folder += u'/';
    return folder;
}

}  // namespace marvex::platform
