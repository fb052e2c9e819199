/*
 * Checks how dialog text is read as a 32-bit integer and written back, and how the warnings about
 * it are worded. Each IntegerCase pairs a text with its expected result, and the one parameterized
 * test compares the parser's answer with it, while PrintTo makes a failing case readable. The
 * warning and formatting tests share no state with it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "dialogkit/data_exchange.h"
#include "records/utf.h"

namespace {

struct IntegerCase {
    std::u16string_view text;
    // Empty when the text must be refused, which keeps a refusal apart from a parsed 0.
    std::optional<std::int32_t> value;
};

// Tabs are spelled out, so that test names stay on one line.
void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << '"';
    for (const char ch : leadercore::toUtf8(c.text)) {
        if (ch == '\t') {
            *os << "\\t";
        } else {
            *os << ch;
        }
    }
    *os << "\" -> ";
    if (c.value) {
        *os << *c.value;
    } else {
        *os << "no number";
    }
}

class ParseDialogInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseDialogInteger, ReadsWholeNumbersOnly) {
    EXPECT_EQ(dialogkit::parseDialogInteger(GetParam().text), GetParam().value);
}

// Blanks may surround a number but not split it. 2147483647 and -2147483648 still fit, and their
// outer neighbours must be refused rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDialogInteger,
    ::testing::Values(
        IntegerCase{u"0", 0}, IntegerCase{u"15", 15}, IntegerCase{u"-3", -3}, IntegerCase{u"+7", 7},
        IntegerCase{u"  42\t", 42}, IntegerCase{u"\t-8 ", -8},
        IntegerCase{u"2147483647", 2147483647}, IntegerCase{u"-2147483648", -2147483647 - 1},
        IntegerCase{u"2147483648", std::nullopt}, IntegerCase{u"-2147483649", std::nullopt},
        IntegerCase{u"99999999999999999999", std::nullopt}, IntegerCase{u"", std::nullopt},
        IntegerCase{u"  ", std::nullopt}, IntegerCase{u"-", std::nullopt},
        IntegerCase{u"+-1", std::nullopt}, IntegerCase{u"1a", std::nullopt},
        IntegerCase{u"abc", std::nullopt}, IntegerCase{u"1 2", std::nullopt},
        IntegerCase{u"3.0", std::nullopt}, IntegerCase{u"１２", std::nullopt}));

TEST(DialogWarnings, RangeTextNamesBothBounds) {
    EXPECT_EQ(dialogkit::rangeWarningText(0, 409999, leadercore::Language::Chinese),
              u"请输入一个介于 0 和 409999 之间的整数。");
    EXPECT_EQ(dialogkit::rangeWarningText(-5, 10, leadercore::Language::Chinese),
              u"请输入一个介于 -5 和 10 之间的整数。");
    EXPECT_EQ(dialogkit::kIntegerRequiredText, u"请输入一个整数。");
}

TEST(DialogWarnings, FormatsIntegersAsTheExchangeWritesThem) {
    EXPECT_EQ(dialogkit::formatDialogInteger(590000), u"590000");
    // The lowest value has no positive counterpart in 32 bits, so negating it before formatting
    // would overflow.
    EXPECT_EQ(dialogkit::formatDialogInteger(-2147483647 - 1), u"-2147483648");
}

}  // namespace
