/*
 * Checks that a CodePageEncoder turns UTF-16 text into the bytes of a code page, or refuses the
 * text and names the character in its way. A table of cases runs through one parameterized test,
 * where an empty byte string marks an expected refusal. Two single tests then pin down what a
 * failed append leaves behind: the bytes written so far and the code point of the refused
 * character.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "code_pages/code_page.h"
#include "records/utf.h"

using namespace leadercore;

namespace {

struct EncodingCase {
    CodePage page;
    std::u16string text;
    std::string bytes;  // empty: the code page cannot hold the text
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << codePageName(c.page) << " \"" << toUtf8(c.text) << "\"";
}

}  // namespace

class CodePageEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(CodePageEncoding, EncodesOrRefuses) {
    const EncodingCase& c = GetParam();
    CodePageEncoder encoder(c.page);
    std::string out;
    char32_t bad = 0;
    const bool ok = encoder.append(c.text, out, &bad);
    if (c.bytes.empty()) {
        EXPECT_FALSE(ok);
        EXPECT_NE(bad, 0);
    } else {
        EXPECT_TRUE(ok);
        EXPECT_EQ(out, c.bytes);
        // A second pass goes through the remembered table and must agree.
        std::string again;
        ASSERT_TRUE(encoder.append(c.text, again));
        EXPECT_EQ(again, c.bytes);
    }
}

// The same é takes two bytes in Cp936 (A8 A6) and one in Latin1 (E9); the euro sign fits
// Windows1252 but not Latin1. The last text is half of a surrogate pair, which is no character and
// must be refused as well.
INSTANTIATE_TEST_SUITE_P(Pages, CodePageEncoding,
                         ::testing::Values(EncodingCase{CodePage::Cp936, u"é", "\xA8\xA6"},
                                           EncodingCase{CodePage::Cp936, u"ü", "\xA8\xB9"},
                                           EncodingCase{CodePage::Cp936, u"è", "\xA8\xA8"},
                                           EncodingCase{CodePage::Cp936, u"王 abc", "\xCD\xF5 abc"},
                                           EncodingCase{CodePage::Windows1252,
                                                        u"Rémy Lefèvre Müller",
                                                        "R\xE9my Lef\xE8vre M\xFCller"},
                                           EncodingCase{CodePage::Windows1252, u"€", "\x80"},
                                           EncodingCase{CodePage::Windows1252, u"王", ""},
                                           EncodingCase{CodePage::Latin1, u"é\u00FF", "\xE9\xFF"},
                                           EncodingCase{CodePage::Latin1, u"€", ""},
                                           EncodingCase{CodePage::Cp936, u"\xD83D", ""}));

TEST(CodePageEncoding, NamesACharacterAboveTheBmpByItsCodePoint) {
    CodePageEncoder encoder(CodePage::Cp936);
    std::string out;
    char32_t bad = 0;
    // In UTF-16 U+1F600 is the pair D83D DE00, so the encoder has to join both units before it
    // reports; the first alone would read U+D83D.
    EXPECT_FALSE(encoder.append(u"王\U0001F600", out, &bad));
    EXPECT_EQ(out, "\xCD\xF5");
    EXPECT_EQ(bad, U'\U0001F600');
    EXPECT_EQ(codePointText(bad), u"U+1F600");
    EXPECT_EQ(codePointText(0xD83D), u"U+D83D");
}

TEST(CodePageEncoding, KeepsTheBytesBeforeTheRefusedCharacter) {
    CodePageEncoder encoder(CodePage::Latin1);
    std::string out;
    char32_t bad = 0;
    EXPECT_FALSE(encoder.append(u"ab王c", out, &bad));
    EXPECT_EQ(out, "ab");
    EXPECT_EQ(bad, u'王');
    EXPECT_EQ(codePointText(bad), u"U+738B");
}
