/*
 * Checks a strict UTF-8 decoder and the conversions between UTF-8 and UTF-16. Each byte sequence
 * runs through the single-step decoder and then through the whole-text conversion, which must
 * agree on what is valid. A refused sequence leaves the position alone in the first and becomes
 * the replacement character in the second. A separate test covers surrogate pairs and lone
 * surrogates.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "records/utf.h"

using namespace leadercore;

namespace {

struct SequenceCase {
    const char* name;
    std::string bytes;
    char32_t codePoint;  // 0: the sequence is refused
    std::size_t length;  // bytes taken when accepted
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the type.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class Utf8Sequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Utf8Sequence, DecodesOnlyStrictSequences) {
    const SequenceCase& c = GetParam();
    std::size_t pos = 0;
    char32_t decoded = 0;
    const bool ok = decodeUtf8At(std::string_view(c.bytes), pos, decoded);
    EXPECT_EQ(ok, c.codePoint != 0);
    if (ok) {
        EXPECT_EQ(decoded, c.codePoint);
        EXPECT_EQ(pos, c.length);
    } else {
        // A refusal must not move the position, so the caller decides how far to skip.
        EXPECT_EQ(pos, 0u);
    }
    // The conversion of whole texts takes the same view: a refused sequence is U+FFFD.
    const std::u16string text = fromUtf8(c.bytes.substr(0, ok ? c.length : 1));
    EXPECT_EQ(text.empty() ? 0 : codePointAt(text, 0), ok ? c.codePoint : kReplacementCharacter);
}

// The overlong cases all spell U+0001 in too many bytes, "surrogate" would be U+D800 and "above
// the highest" U+110000.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Sequence,
    ::testing::Values(SequenceCase{"ascii", "A", U'A', 1},
                      SequenceCase{"two bytes", "\xC3\xA9", U'é', 2},
                      SequenceCase{"three bytes", "\xE7\x8E\x8B", U'王', 3},
                      SequenceCase{"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
                      SequenceCase{"highest", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
                      SequenceCase{"overlong two", "\xC0\x81", 0, 0},
                      SequenceCase{"overlong three", "\xE0\x80\x81", 0, 0},
                      SequenceCase{"overlong four", "\xF0\x80\x80\x81", 0, 0},
                      SequenceCase{"surrogate", "\xED\xA0\x80", 0, 0},
                      SequenceCase{"above the highest", "\xF4\x90\x80\x80", 0, 0},
                      SequenceCase{"cut off", "\xE7\x8E", 0, 0},
                      SequenceCase{"stray continuation", "\x80", 0, 0},
                      SequenceCase{"broken continuation", "\xE7\x41\x8B", 0, 0}),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in a test name.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// In UTF-16 units "a" is 0, the pair 1 and 2, "b" 3 and the lone half 4.
TEST(Utf16, SurrogatePairsRoundTripAndLoneUnitsStandAlone) {
    const std::u16string text = u"a\U0001F600b\xD83D";
    EXPECT_EQ(codePointAt(text, 1), U'\U0001F600');
    EXPECT_EQ(codePointAt(text, 4), char32_t{0xD83D});
    EXPECT_EQ(fromUtf8(toUtf8(u"a\U0001F600b")), u"a\U0001F600b");
    EXPECT_EQ(toUtf8(text),
              "a\xF0\x9F\x98\x80"
              "b\xEF\xBF\xBD");
}
