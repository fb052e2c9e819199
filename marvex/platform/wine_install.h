#pragma once
// The game's install folder inside one Wine prefix: the "CD" value from the prefix's
// system.reg, its drive letter mapped through the prefix's dosdevices links.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marvex::wine {

// "C:\Games\HoI3" -> <prefix>/dosdevices/c: resolved, then Games/HoI3. Nothing for a path
// without a drive letter (UNC, relative) or a drive the prefix does not have.
std::optional<std::filesystem::path> mapWindowsPath(const std::filesystem::path& prefix,
                                                    std::u16string_view windowsPath);

// Empty when anything on the way fails.
std::u16string installFolderInPrefix(const std::filesystem::path& prefix);

}  // namespace marvex::wine
