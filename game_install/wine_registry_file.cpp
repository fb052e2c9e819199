// The registry file itself, kept apart from the parser so that the parser builds alone
// (for the fuzzer) while the file is opened through the core's reader of outside files.
#include "files/input_file.h"
#include "game_install/wine_registry.h"

namespace marvex::wine {

std::optional<std::u16string> readStringValueFromFile(const std::filesystem::path& file,
                                                      std::u16string_view keyPath,
                                                      std::u16string_view valueName,
                                                      std::size_t budget) {
    leadercore::InputFile input;
    if (!input.open(file, kMaxRegistryFileBytes)) return std::nullopt;
    std::istream stream(&input);
    std::optional<std::u16string> value = readStringValue(stream, keyPath, valueName, budget);
    // A read that failed may have cut the value's line short: trust nothing from it.
    if (input.failed()) return std::nullopt;
    return value;
}

}  // namespace marvex::wine
