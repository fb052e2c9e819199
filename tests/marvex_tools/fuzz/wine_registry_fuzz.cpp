// libFuzzer target: any bytes as a system.reg must give nothing or a value inside the
// budget, never a crash, a hang or a read outside the input.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "game_install/game_install.h"
#include "game_install/wine_registry.h"

namespace {

bool wellPaired(const std::u16string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            ++i;
        else if (u >= 0xD800 && u <= 0xDFFF)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    const auto value = marvex::wine::readStringValue(file, marvex::platform::kGameInstallKey,
                                                     marvex::platform::kGameInstallValue,
                                                     marvex::platform::kGameInstallBudget);
    if (value && (value->size() > marvex::platform::kGameInstallBudget || !wellPaired(*value)))
        __builtin_trap();
    return 0;
}
