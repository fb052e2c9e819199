#pragma once
// The game's install folder inside a Wine prefix: the "CD" value from the prefix's
// system.reg, its drive letter mapped through the prefix's dosdevices links and its folders
// found without regard to case, as Windows finds them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marvex::wine {

// "C:\games\hoi3" -> <prefix>/dosdevices/c: resolved, then each folder as the disk spells
// it (Games/HOI3); a folder that does not exist in any case stays as given. Nothing for a
// path without a drive letter (UNC, relative) or a drive the prefix does not have.
std::optional<std::filesystem::path> mapWindowsPath(const std::filesystem::path& prefix,
                                                    std::u16string_view windowsPath);

// `folder`/`name` as the disk spells it: the exact name when it exists, otherwise the first
// entry (in name order, so the answer never depends on the directory's order) that differs
// only in ASCII case. A name nothing matches stays as given; the path then names no folder.
std::filesystem::path childIgnoringCase(const std::filesystem::path& folder,
                                        std::u16string_view name);

// Empty when anything on the way fails.
std::u16string installFolderInPrefix(const std::filesystem::path& prefix);

// The prefixes the game may run in, in the order Wine would use them: WINEPREFIX when it is
// set (and absolute), then ~/.wine. Either argument may be null (the variable is not set).
std::vector<std::filesystem::path> candidatePrefixes(const char* winePrefix, const char* home);

// The install folder found in the first of `prefixes` that has one; empty for none.
std::u16string installFolderInPrefixes(const std::vector<std::filesystem::path>& prefixes);

}  // namespace marvex::wine
