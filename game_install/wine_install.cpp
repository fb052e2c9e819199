#include "game_install/wine_install.h"

#include <system_error>
#include <vector>

#include "files/path_text.h"
#include "game_install/game_install.h"
#include "game_install/wine_registry.h"

namespace marvex::wine {

namespace {

// system.reg holds HKEY_LOCAL_MACHINE. The game and its installer are 32-bit programs,
// which a 64-bit prefix redirects below Wow6432Node; a 32-bit prefix keeps the plain key.
constexpr std::u16string_view kSystemRegistry = u"system.reg";
constexpr std::u16string_view kRedirectedKey =
    u"SOFTWARE\\Wow6432Node\\Paradox Interactive\\Hearts of Iron III";
constexpr std::u16string_view kDriveLinks = u"dosdevices";
// Wine's prefix when WINEPREFIX is not set, below the user's home.
constexpr char kDefaultPrefix[] = ".wine";

bool isDriveLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool isSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

// Only printable text names a folder; a NUL would even cut the value short on Windows.
bool printable(std::u16string_view text) {
    for (char16_t c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

std::filesystem::path childIgnoringCase(const std::filesystem::path& folder,
                                        std::u16string_view name) {
    std::filesystem::path exact = folder / leadercore::pathFromText(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;
    std::optional<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path candidate = entry.path().filename();
        // Windows finds folders without regard to case; ASCII case covers the folders the
        // game and its installers create.
        if (!sameIgnoringAsciiCase(leadercore::pathAsText(candidate), name)) continue;
        if (!found || candidate < *found) found = candidate;
    }
    return found ? folder / *found : exact;
}

std::optional<std::filesystem::path> mapWindowsPath(const std::filesystem::path& prefix,
                                                    std::u16string_view windowsPath) {
    if (windowsPath.size() < 2 || !isDriveLetter(windowsPath[0]) || windowsPath[1] != u':')
        return std::nullopt;
    const std::u16string_view rest = windowsPath.substr(2);
    // "C:games" is relative to the drive's current folder, which a file has no record of.
    if (!rest.empty() && !isSeparator(rest.front())) return std::nullopt;
    const std::u16string drive{static_cast<char16_t>(windowsPath[0] | 0x20), u':'};
    std::error_code error;
    std::filesystem::path mapped = std::filesystem::canonical(prefix / kDriveLinks / drive, error);
    if (error) return std::nullopt;
    // Windows takes both slashes as separators; splitting at both also keeps a part from
    // ever being an absolute path that would replace the drive. As on Windows, "." stays
    // and ".." goes up one folder but never above the drive's root: C:\..\x is C:\x.
    std::vector<std::u16string_view> parts;
    std::size_t begin = 0;
    while (begin < rest.size()) {
        std::size_t end = begin;
        while (end < rest.size() && !isSeparator(rest[end])) ++end;
        const std::u16string_view part = rest.substr(begin, end - begin);
        if (part == u"..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != u".") {
            parts.push_back(part);
        }
        begin = end + 1;
    }
    for (const std::u16string_view part : parts) mapped = childIgnoringCase(mapped, part);
    return mapped;
}

std::vector<std::filesystem::path> candidatePrefixes(const char* winePrefix, const char* home) {
    std::vector<std::filesystem::path> prefixes;
    // Wine itself refuses a relative WINEPREFIX.
    if (winePrefix != nullptr && std::filesystem::path(winePrefix).is_absolute()) {
        prefixes.emplace_back(winePrefix);
    }
    if (home != nullptr && *home != '\0') {
        prefixes.push_back(std::filesystem::path(home) / kDefaultPrefix);
    }
    return prefixes;
}

std::u16string installFolderInPrefixes(const std::vector<std::filesystem::path>& prefixes) {
    for (const std::filesystem::path& prefix : prefixes) {
        std::u16string folder = installFolderInPrefix(prefix);
        if (!folder.empty()) return folder;
    }
    return {};
}

std::u16string installFolderInPrefix(const std::filesystem::path& prefix) {
    std::optional<std::u16string> value;
    for (std::u16string_view key : {platform::kGameInstallKey, kRedirectedKey}) {
        value = readStringValueFromFile(prefix / kSystemRegistry, key, platform::kGameInstallValue,
                                        platform::kGameInstallBudget);
        if (value) break;
    }
    if (!value || !printable(*value)) return {};
    const std::optional<std::filesystem::path> folder = mapWindowsPath(prefix, *value);
    return folder ? leadercore::pathAsText(*folder) : std::u16string{};
}

}  // namespace marvex::wine
