#pragma once
// Where the game is installed, as a folder of this machine. The game's installer records
// it under HKEY_LOCAL_MACHINE\SOFTWARE\Paradox Interactive\Hearts of Iron III, value "CD".
// One declaration, one definition per platform: Windows asks the registry itself, Linux
// reads the registry file of the Wine prefix the game runs in.
#include <cstddef>
#include <string>
#include <string_view>

namespace marvex::platform {

inline constexpr std::u16string_view kGameInstallKey =
    u"SOFTWARE\\Paradox Interactive\\Hearts of Iron III";
inline constexpr std::u16string_view kGameInstallValue = u"CD";
// The value is read into 260 bytes with the terminating NUL: at most 129 UTF-16 units.
inline constexpr std::size_t kGameInstallBudget = 129;

// The install folder, or empty when the key or the value cannot be read; callers treat
// empty as "not installed" and never report it.
std::u16string gameInstallFolder();

}  // namespace marvex::platform
