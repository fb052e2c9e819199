// Windows: the registry itself, as the game's installer wrote it.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "game_install/game_install.h"

namespace marvex::platform {

namespace {
// The value is read into this many bytes, its terminating NUL included.
constexpr DWORD kValueBudgetBytes = 260;
static_assert(kValueBudgetBytes == (kGameInstallBudget + 1) * sizeof(wchar_t));

// The game's installer is a 32-bit program, so on 64-bit Windows its key lies in the
// registry's 32-bit view, which this 64-bit program sees only when it asks for it. The
// program's own view comes first, as on the Wine side; 32-bit Windows has the one view.
constexpr REGSAM kViews[] = {0, KEY_WOW64_32KEY};

std::wstring wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// The value in one view of the registry, or nothing.
std::optional<std::u16string> readInView(REGSAM view) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(kGameInstallKey).c_str(), 0, KEY_READ | view,
                      &key) != ERROR_SUCCESS)
        return std::nullopt;
    wchar_t data[kValueBudgetBytes / sizeof(wchar_t)] = {};
    DWORD type = REG_NONE;
    DWORD size = kValueBudgetBytes;
    const LSTATUS status = RegQueryValueExW(key, wide(kGameInstallValue).c_str(), nullptr, &type,
                                            reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    // A value over the budget (ERROR_MORE_DATA) or one that is not text is no folder; an
    // expandable string comes back unexpanded, as Wine's registry file holds it too.
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    // Stored text need not end in a NUL; it ends at its first one.
    const std::wstring_view stored(data, size / sizeof(wchar_t));
    const std::wstring_view folder = stored.substr(0, stored.find(L'\0'));
    // All 130 units without a NUL: the terminator would not have fit.
    if (folder.size() > kGameInstallBudget) return std::nullopt;
    return std::u16string(folder.begin(), folder.end());
}

}  // namespace

std::u16string gameInstallFolder() {
    for (const REGSAM view : kViews)
        if (std::optional<std::u16string> folder = readInView(view)) return *std::move(folder);
    return {};
}

}  // namespace marvex::platform
