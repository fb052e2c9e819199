#pragma once
// Reads one string value from a Wine registry file (system.reg, user.reg). These files come
// from outside the program and may be damaged or edited by hand, so the reader trusts no
// line: it keeps at most one bounded line in memory, decodes strictly and gives up on
// anything it cannot read exactly, rather than guess a path.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace marvex::wine {

// Lines longer than this are skipped unread past this length; no key or value we look
// for comes near it.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;
// A prefix's system.reg holds a few megabytes; a file far past this is not one to search.
inline constexpr std::uint64_t kMaxRegistryFileBytes = 256ull * 1024 * 1024;

// Names compared as the registry and Windows' file names compare them: ASCII letters
// without regard to case, every other character as it is.
bool sameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

// The string data of `valueName` under `keyPath` (backslash-separated, relative to the
// file's root, compared without regard to ASCII case, as the registry compares names).
// Nothing when the file is not a registry file, the key or value is missing, the value is
// not a string, its text is damaged, or it holds more than `budget` UTF-16 units.
std::optional<std::u16string> readStringValue(std::istream& file, std::u16string_view keyPath,
                                              std::u16string_view valueName, std::size_t budget);

// The same from the registry file at `file`, which is opened only when it is a regular
// file (a folder, a pipe or a device of that name gives nothing at once, never a wait),
// and read up to kMaxRegistryFileBytes. A failed read or a longer file gives nothing.
std::optional<std::u16string> readStringValueFromFile(const std::filesystem::path& file,
                                                      std::u16string_view keyPath,
                                                      std::u16string_view valueName,
                                                      std::size_t budget);

}  // namespace marvex::wine
