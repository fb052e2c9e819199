#pragma once
// UserSettings kept in one small UTF-8 text file, one `name=value` line per setting, for
// systems whose settings live in files. Every write replaces the whole file atomically,
// so a reader (the other program, a crash) never sees half of it; a value's line feeds,
// carriage returns and backslashes are written as \n, \r and \\. A file that is missing,
// damaged or larger than any settings file could be reads as no settings.
#include <cstdint>
#include <filesystem>
#include <map>

#include "dialogkit/user_settings.h"

namespace dialogkit {

class SettingsFile : public UserSettings {
  public:
    // `file` may be empty when the system names no place for settings: then nothing is
    // read and every write is refused.
    explicit SettingsFile(std::filesystem::path file);

    std::optional<std::u16string> read(std::string_view name) const override;
    // Creates the file's folder (and the folders above it) when they are missing.
    bool write(std::string_view name, std::u16string_view value) override;
    // One replacement of the file, as every write.
    bool replaceGroup(std::string_view prefix, const Group& group) override;

    const std::filesystem::path& file() const { return file_; }

  private:
    static constexpr std::uint64_t kLargestFile = 64 * 1024;
    std::map<std::string, std::u16string> load() const;
    bool store(const std::map<std::string, std::u16string>& values);

    std::filesystem::path file_;
};

// Where a family's settings file lives on a system that follows the XDG base directories:
// under $XDG_CONFIG_HOME, or ~/.config when that is unset, empty or relative. Empty when
// neither names an absolute folder.
std::filesystem::path settingsFileFor(std::u16string_view family, const char* xdgConfigHome,
                                      const char* home);

}  // namespace dialogkit
