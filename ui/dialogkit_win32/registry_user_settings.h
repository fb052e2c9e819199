#pragma once
// UserSettings as string values of one key under HKEY_CURRENT_USER. The key is created by
// the first write, so a program that only reads leaves the registry as it was.
#include <string>

#include "dialogkit/user_settings.h"

namespace dialogkit::win32 {

class RegistryUserSettings : public UserSettings {
  public:
    // `key` is the path below HKEY_CURRENT_USER, e.g. Software\<maker>\<family>.
    explicit RegistryUserSettings(std::u16string key);

    std::optional<std::u16string> read(std::string_view name) const override;
    bool write(std::string_view name, std::u16string_view value) override;
    // The group's values are set first, the values left over dropped after them.
    bool replaceGroup(std::string_view prefix, const Group& group) override;

    const std::u16string& key() const { return key_; }

  private:
    std::u16string key_;
};

// Software\<maker>\<family>, where the platform's own programs keep their settings.
std::u16string userSettingsKey(const UserSettingsOwner& owner);

}  // namespace dialogkit::win32
