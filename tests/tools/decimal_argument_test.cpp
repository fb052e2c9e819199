/*
 * Runs one table of texts through both the signed and the unsigned parser, so a row shows where
 * the two agree and where only the range or the sign separates them. An expected nullopt means
 * that the parser must refuse the text; a value means that it must accept the whole text, blanks
 * and sign included.
 */
#include "decimal_argument.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

struct DecimalCase {
    const char* name;
    const char* text;
    std::optional<std::int64_t> signedValue;
    std::optional<std::uint64_t> unsignedValue;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseDecimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimal, ReadsOptionallySignedDecimalOnly) {
    const DecimalCase& c = GetParam();
    EXPECT_EQ(leadergen::parseSignedDecimal(c.text), c.signedValue);
    EXPECT_EQ(leadergen::parseUnsignedDecimal(c.text), c.unsignedValue);
}

constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr auto kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr auto kUint64Max = std::numeric_limits<std::uint64_t>::max();

// The range rows sit on both sides of a limit: 9223372036854775807 suits both parsers, one more is
// refused as signed but is kInt64Max + 1 as unsigned, and 18446744073709551616 is refused by both.
// A minus sign alone does not rule out unsigned: "-0" gives 0, "-7" gives nothing. Row names
// become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimal,
    ::testing::Values(
        DecimalCase{"Zero", "0", 0, 0u}, DecimalCase{"LeadingZeros", "010", 10, 10u},
        DecimalCase{"Plus", "+7", 7, 7u}, DecimalCase{"Minus", "-7", -7, std::nullopt},
        DecimalCase{"MinusZero", "-0", 0, 0u}, DecimalCase{"Blanks", " \t42 \t", 42, 42u},
        DecimalCase{"HighestSigned", "9223372036854775807", kInt64Max,
                    static_cast<std::uint64_t>(kInt64Max)},
        DecimalCase{"LowestSigned", "-9223372036854775808", kInt64Min, std::nullopt},
        DecimalCase{"PastSigned", "9223372036854775808", std::nullopt,
                    static_cast<std::uint64_t>(kInt64Max) + 1},
        DecimalCase{"HighestUnsigned", "18446744073709551615", std::nullopt, kUint64Max},
        DecimalCase{"PastUnsigned", "18446744073709551616", std::nullopt, std::nullopt},
        DecimalCase{"Empty", "", std::nullopt, std::nullopt},
        DecimalCase{"BlanksOnly", "  ", std::nullopt, std::nullopt},
        DecimalCase{"SignOnly", "-", std::nullopt, std::nullopt},
        DecimalCase{"TwoSigns", "+-1", std::nullopt, std::nullopt},
        DecimalCase{"Hexadecimal", "0x10", std::nullopt, std::nullopt},
        DecimalCase{"Fraction", "3.5", std::nullopt, std::nullopt},
        DecimalCase{"BlankInside", "1 2", std::nullopt, std::nullopt},
        DecimalCase{"LineEnd", "5\n", std::nullopt, std::nullopt},
        DecimalCase{"FullWidthDigits", "\xEF\xBC\x91", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
