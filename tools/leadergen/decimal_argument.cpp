#include "decimal_argument.h"

#include <limits>

namespace leadergen {

namespace {

struct Decimal {
    bool negative;
    std::uint64_t magnitude;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::optional<Decimal> parseDecimal(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    const std::size_t digitsBegin = at;
    std::uint64_t magnitude = 0;
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const auto digit = static_cast<std::uint64_t>(text[at] - '0');
        if (magnitude > (kMost - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (at == digitsBegin) return std::nullopt;
    while (at < text.size() && isBlank(text[at])) ++at;
    if (at != text.size()) return std::nullopt;
    return Decimal{negative, magnitude};
}

}  // namespace

std::optional<std::int64_t> parseSignedDecimal(std::string_view text) {
    const std::optional<Decimal> decimal = parseDecimal(text);
    if (!decimal) return std::nullopt;
    constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!decimal->negative) {
        if (decimal->magnitude > kMost) return std::nullopt;
        return static_cast<std::int64_t>(decimal->magnitude);
    }
    if (decimal->magnitude > kMost + 1) return std::nullopt;
    // Through kMost + 1 in unsigned arithmetic, -2^63 included without overflow.
    return static_cast<std::int64_t>(0 - decimal->magnitude);
}

std::optional<std::uint64_t> parseUnsignedDecimal(std::string_view text) {
    const std::optional<Decimal> decimal = parseDecimal(text);
    if (!decimal || (decimal->negative && decimal->magnitude != 0)) return std::nullopt;
    return decimal->magnitude;
}

std::string decimalRefusal(std::string_view text, std::int64_t lowest, std::int64_t highest) {
    return "needs a whole decimal number from " + std::to_string(lowest) + " to " +
           std::to_string(highest) + ", got '" + std::string(text) + "'";
}

CLI::Option* addDecimalOption(CLI::App& app, const std::string& name, std::int32_t& target,
                              std::int32_t lowest, std::int32_t highest,
                              const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [&target, name, lowest, highest](const std::string& text) {
                const std::optional<std::int64_t> value = parseSignedDecimal(text);
                if (!value || *value < lowest || *value > highest)
                    throw CLI::ValidationError(name, decimalRefusal(text, lowest, highest));
                target = static_cast<std::int32_t>(*value);
            },
            description)
        ->type_name("N");
}

CLI::Option* addUnsignedOption(CLI::App& app, const std::string& name,
                               std::optional<std::uint64_t>& target,
                               const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [&target, name](const std::string& text) {
                target = parseUnsignedDecimal(text);
                if (!target)
                    throw CLI::ValidationError(
                        name, "needs a whole decimal number from 0 to " +
                                  std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                                  ", got '" + text + "'");
            },
            description)
        ->type_name("N");
}

}  // namespace leadergen
