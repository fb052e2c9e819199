/*
 * Keeps named settings as REG_SZ values under one per-user registry key, converting between UTF-16
 * text and wide strings on the way. The object holds only the key's path; read, write and
 * replaceGroup each open the key anew with just the access they need and close it on return. Names
 * are checked with isUserSettingName before they reach the registry, and failures come back as
 * nullopt or false.
 */
#include "dialogkit_win32/registry_user_settings.h"

#include <windows.h>

#include <vector>

#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {
namespace {

// Longer than any setting a program writes; a longer value is somebody else's.
constexpr DWORD kLargestValueBytes = 64 * 1024;
// The registry's own limit on a value's name, in characters.
constexpr std::size_t kLongestValueName = 16383;

// Widens char by char without decoding, so it suits ASCII names only.
std::wstring valueName(std::string_view name) {
    return std::wstring(name.begin(), name.end());
}

// Owns one registry handle and closes it on scope exit; copying is barred because two owners would
// close the same handle.
class OpenKey {
  public:
    OpenKey() = default;
    ~OpenKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    HKEY* out() { return &key_; }
    HKEY get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

// Opens the key if it exists, otherwise creates it along with missing parents.
bool createKey(const std::u16string& path, OpenKey& key, REGSAM access) {
    return RegCreateKeyExW(HKEY_CURRENT_USER, toWide(path).c_str(), 0, nullptr,
                           REG_OPTION_NON_VOLATILE, access, nullptr, key.out(),
                           nullptr) == ERROR_SUCCESS;
}

bool setValue(HKEY key, std::string_view name, std::u16string_view value) {
    const auto stored = toWide(value);
    // The size counts the terminating zero: "abc" is stored as (3 + 1) * 2 = 8 bytes.
    const auto bytes = static_cast<DWORD>((stored.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, valueName(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(stored.c_str()), bytes) == ERROR_SUCCESS;
}

}  // namespace

RegistryUserSettings::RegistryUserSettings(std::u16string key) : key_(std::move(key)) {}

std::optional<std::u16string> RegistryUserSettings::read(std::string_view name) const {
    if (!isUserSettingName(name)) return std::nullopt;
    OpenKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, toWide(key_).c_str(), 0, KEY_QUERY_VALUE, key.out()) !=
        ERROR_SUCCESS)
        return std::nullopt;
    const auto value = valueName(name);
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExW(key.get(), value.c_str(), nullptr, &type, nullptr, &bytes) !=
            ERROR_SUCCESS ||
        type != REG_SZ || bytes > kLargestValueBytes)
        return std::nullopt;
    // One unit more than asked for, so a value stored without its terminating zero ends.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    // Passed in as the room available, without the spare unit; a value that has grown since the
    // size query fails here.
    DWORD got = bytes;
    if (RegQueryValueExW(key.get(), value.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(text.data()), &got) != ERROR_SUCCESS ||
        type != REG_SZ || got > bytes)
        return std::nullopt;
    // "abc" stored with its zero gives 8 bytes, so 4 units; the loop below drops the zero.
    auto result = fromWide(std::wstring_view(text.data(), got / sizeof(wchar_t)));
    while (!result.empty() && result.back() == u'\0') result.pop_back();
    return result;
}

bool RegistryUserSettings::write(std::string_view name, std::u16string_view value) {
    if (!isUserSettingName(name)) return false;
    OpenKey key;
    return createKey(key_, key, KEY_SET_VALUE) && setValue(key.get(), name, value);
}

bool RegistryUserSettings::replaceGroup(std::string_view prefix, const Group& group) {
    for (const auto& entry : group) {
        // All names are checked before the key is opened, so one bad name leaves the registry
        // unchanged.
        if (!inGroup(entry.first, prefix) || !isUserSettingName(entry.first)) return false;
    }
    OpenKey key;
    // The enumeration below needs the query right besides the set right.
    if (!createKey(key_, key, KEY_SET_VALUE | KEY_QUERY_VALUE)) return false;
    for (const auto& [name, value] : group) {
        // Entries already set stay set, and nothing has been deleted yet.
        if (!setValue(key.get(), name, value)) return false;
    }
    // The names are gathered before any is deleted: deleting moves the enumeration's indexes.
    std::vector<std::wstring> leftOver;
    std::vector<wchar_t> name(kLongestValueName + 1);
    for (DWORD index = 0;; ++index) {
        // Reset each round: the call takes the buffer's room and overwrites it with the name's
        // length, excluding the zero.
        auto length = static_cast<DWORD>(name.size());
        const LSTATUS status = RegEnumValueW(key.get(), index, name.data(), &length, nullptr,
                                             nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) return false;
        const std::wstring found(name.data(), length);
        const std::u16string found16 = fromWide(found);
        const std::string plain(found16.begin(), found16.end());
        if (inGroup(plain, prefix) && isUserSettingName(plain) && !group.contains(plain))
            leftOver.push_back(found);
    }
    // The deletion stands left of the &&, so one failure is remembered but the remaining names are
    // still tried.
    bool dropped = true;
    for (const std::wstring& stale : leftOver)
        dropped = RegDeleteValueW(key.get(), stale.c_str()) == ERROR_SUCCESS && dropped;
    return dropped;
}

std::u16string userSettingsKey(const UserSettingsOwner& owner) {
    return u"Software\\" + owner.maker + u"\\" + owner.family;
}

}  // namespace dialogkit::win32

namespace dialogkit {

std::unique_ptr<UserSettings> openUserSettings(const UserSettingsOwner& owner) {
    return std::make_unique<win32::RegistryUserSettings>(win32::userSettingsKey(owner));
}

}  // namespace dialogkit
