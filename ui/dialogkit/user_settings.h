#pragma once
// The settings a user keeps between starts, shared by both programs: a few named texts.
// Nothing is written until the user chooses something; a program that only reads leaves
// no trace. Each backend opens the production store (a file under the user's
// configuration folder on Linux, the user's registry on Windows); tests use
// MemoryUserSettings.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dialogkit {

class UserSettings {
  public:
    virtual ~UserSettings() = default;
    // The value stored under `name`, or nothing when none is stored or the store cannot
    // be read.
    virtual std::optional<std::u16string> read(std::string_view name) const = 0;
    // Stores `value` under `name`; false when the store refused it (nothing changed then).
    virtual bool write(std::string_view name, std::u16string_view value) = 0;

    // A group of settings: every name that begins with one prefix (a list and its count).
    using Group = std::map<std::string, std::u16string>;
    // Makes `group` the whole group of `prefix`: its values are stored and every other
    // setting whose name begins with `prefix` is dropped, so a list that got shorter leaves
    // no item behind. False when the store refused it; every name in `group` must begin
    // with `prefix`.
    virtual bool replaceGroup(std::string_view prefix, const Group& group) = 0;
};

// Whether `name` belongs to the group of `prefix`.
inline bool inGroup(std::string_view name, std::string_view prefix) {
    return name.substr(0, prefix.size()) == prefix;
}

// Whose settings these are: the maker and the family of programs that share them.
struct UserSettingsOwner {
    std::u16string maker;
    std::u16string family;
};

// A setting's name is a plain word (letters, digits, '_' and '.'), so every store keeps
// it as it stands.
bool isUserSettingName(std::string_view name);

// The production store of `owner` on this platform. Each backend defines it.
std::unique_ptr<UserSettings> openUserSettings(const UserSettingsOwner& owner);

}  // namespace dialogkit
