// Linux: the kernel names the running program's file.
#include <filesystem>
#include <system_error>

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
    std::u16string folder = program.parent_path().u16string();
    if (folder.back() != u'/') folder += u'/';
    return folder;
}

}  // namespace marvex::platform
