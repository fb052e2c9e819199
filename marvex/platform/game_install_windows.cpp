// Windows: the registry itself, as the game's installer wrote it.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/game_install.h"

namespace marvex::platform {

namespace {
// The value is read into this many bytes, its terminating NUL included.
constexpr DWORD kValueBudgetBytes = 260;
static_assert(kValueBudgetBytes == (kGameInstallBudget + 1) * sizeof(wchar_t));

std::wstring wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}
}  // namespace

std::u16string gameInstallFolder() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(kGameInstallKey).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return {};
    wchar_t data[kValueBudgetBytes / sizeof(wchar_t)] = {};
    DWORD type = REG_NONE;
    DWORD size = kValueBudgetBytes;
    const LSTATUS status = RegQueryValueExW(key, wide(kGameInstallValue).c_str(), nullptr, &type,
                                            reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    // A value over the budget (ERROR_MORE_DATA) or one that is not text is no folder; an
    // expandable string comes back unexpanded, as Wine's registry file holds it too.
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
    // Stored text need not end in a NUL; it ends at its first one.
    const std::wstring_view stored(data, size / sizeof(wchar_t));
    const std::wstring_view folder = stored.substr(0, stored.find(L'\0'));
    // All 130 units without a NUL: the terminator would not have fit.
    if (folder.size() > kGameInstallBudget) return {};
    return {folder.begin(), folder.end()};
}

}  // namespace marvex::platform
