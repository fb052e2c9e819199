#include "modpanel/seed_text.h"

#include "records/decimal_parse.h"

namespace modpanel {

SeedText readSeedText(std::u16string_view text) {
    if (text.find_first_not_of(u" \t") == std::u16string_view::npos) return {true, std::nullopt};
    const std::optional<leadercore::ParsedDecimal> parsed = leadercore::parseDecimal(text);
    // "-0" is zero; any other sign of minus is no seed.
    if (!parsed || (parsed->negative && parsed->magnitude != 0)) return {};
    return {true, parsed->magnitude};
}

}  // namespace modpanel
