#pragma once
// Windows opens a path longer than MAX_PATH only in its extended-length form (\\?\C:\...
// or \\?\UNC\server\share\...), which the system takes exactly as written: absolute, with
// backslashes and no "." or "..". Every open and folder walk of a mod's files goes through
// this, so a mod at any depth reads as it does on Linux, where no such limit applies.
#include <filesystem>

namespace leadercore::platform {

#ifdef _WIN32
// The path as given where it is short enough, else its extended-length form.
std::filesystem::path longPathForm(const std::filesystem::path& path);
#else
inline const std::filesystem::path& longPathForm(const std::filesystem::path& path) {
    return path;
}
#endif

}  // namespace leadercore::platform
