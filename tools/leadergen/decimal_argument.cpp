/*
 * Turns option text into range-checked integers and registers options that accept nothing else.
 * Both option functions take the value as a string and parse it in their callback, so
 * parseDecimal, not CLI11's own conversion, decides what counts as a number. A refused value
 * leaves the callback as a CLI::ValidationError worded by decimalRefusal.
 */
#include "decimal_argument.h"

#include <limits>

#include "records/decimal_parse.h"

namespace leadergen {

std::optional<std::int64_t> parseDecimalIn(std::string_view text, std::int64_t lowest,
                                           std::int64_t highest) {
    const std::optional<leadercore::ParsedDecimal> decimal = leadercore::parseDecimal(text);
    if (!decimal) return std::nullopt;
    return decimal->in(lowest, highest);
}

std::optional<std::int64_t> parseSignedDecimal(std::string_view text) {
    return parseDecimalIn(text, std::numeric_limits<std::int64_t>::min(),
                          std::numeric_limits<std::int64_t>::max());
}

std::optional<std::uint64_t> parseUnsignedDecimal(std::string_view text) {
    const std::optional<leadercore::ParsedDecimal> decimal = leadercore::parseDecimal(text);
    // "-0" passes as 0, since a minus sign is refused only before a nonzero magnitude.
    if (!decimal || (decimal->negative && decimal->magnitude != 0)) return std::nullopt;
    return decimal->magnitude;
}

std::string decimalRefusal(std::string_view text, std::int64_t lowest, std::uint64_t highest) {
    return "needs a whole decimal number from " + std::to_string(lowest) + " to " +
           std::to_string(highest) + ", got '" + std::string(text) + "'";
}

CLI::Option* addDecimalOption(CLI::App& app, const std::string& name, std::int32_t& target,
                              std::int32_t lowest, std::int32_t highest,
                              const std::string& description) {
    // The callback runs while the app parses, after this function has returned: `target` is held
    // by reference and must outlive the parse, while the name and bounds are copied. `highest`
    // must not be negative, or its cast to unsigned would wrap in the refusal's text.
    return app
        .add_option_function<std::string>(
            name,
            [&target, name, lowest, highest](const std::string& text) {
                const std::optional<std::int64_t> value = parseDecimalIn(text, lowest, highest);
                if (!value)
                    throw CLI::ValidationError(
                        name, decimalRefusal(text, lowest, static_cast<std::uint64_t>(highest)));
                // The bounds are 32-bit, so the cast loses nothing; a refused value has thrown by
                // now and leaves `target` as it was.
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
                // Assigned before the check, so a refused value leaves the target empty.
                target = parseUnsignedDecimal(text);
                if (!target)
                    throw CLI::ValidationError(
                        name, decimalRefusal(text, 0, std::numeric_limits<std::uint64_t>::max()));
            },
            description)
        ->type_name("N");
}

}  // namespace leadergen
