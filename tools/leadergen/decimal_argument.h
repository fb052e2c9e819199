#pragma once
// Numbers on the command line are read as the windows read them: an optional sign and
// decimal digits, blanks around allowed. "010" is ten; "0x10", "3.5" and an empty value
// are refused, so an unset shell variable cannot turn into a count.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace leadergen {

// The number when it lies in lowest..highest.
std::optional<std::int64_t> parseDecimalIn(std::string_view text, std::int64_t lowest,
                                           std::int64_t highest);
std::optional<std::int64_t> parseSignedDecimal(std::string_view text);
// No minus sign: "-1" is refused, not read as 2^64 - 1.
std::optional<std::uint64_t> parseUnsignedDecimal(std::string_view text);

// The refusal of a value outside lowest..highest or no decimal number at all. `highest` is
// unsigned so that the seed's range can be named too.
std::string decimalRefusal(std::string_view text, std::int64_t lowest, std::uint64_t highest);

// An option `name` whose value must be a decimal number in lowest..highest.
CLI::Option* addDecimalOption(CLI::App& app, const std::string& name, std::int32_t& target,
                              std::int32_t lowest, std::int32_t highest,
                              const std::string& description);
CLI::Option* addUnsignedOption(CLI::App& app, const std::string& name,
                               std::optional<std::uint64_t>& target,
                               const std::string& description);

}  // namespace leadergen
