#include <gtest/gtest.h>

#include "records/leader_text.h"
#include "records/utf.h"

using namespace leadercore;

namespace {

// Type, loyalty and picture are left unset, so "land", "1.00" and "L60000" in the expected texts
// come from the record's defaults. The lower-case tag shows that writing upper-cases it.
LeaderRecord harryBrown() {
    LeaderRecord r;
    r.id = 590000;
    r.name = u"7Harry Brown";
    r.country = u"ger";
    r.skill = 2;
    r.max_skill = 7;
    r.traits = {u"trickster", u"engineer"};
    return r;
}

}  // namespace

TEST(LeaderText, EntryFormIsByteExact) {
    EXPECT_EQ(toUtf8(entryText(harryBrown())),
              "590000 = {\r\n"
              "\tname = \"7Harry Brown\"\r\n"
              "\tcountry = GER\r\n"
              "\ttype = land\r\n"
              "\tskill = 2\r\n"
              "\tmax_skill = 7\r\n"
              "\tloyalty = 1.00\r\n"
              "\tpicture = L60000\r\n"
              "\tadd_trait = trickster\r\n"
              "\tadd_trait = engineer\r\n"
              "\thistory = {\r\n"
              "\t\t 1936.1.1 = { rank = 1 }\r\n"
              "\t}\r\n"
              "}\r\n");
}

TEST(LeaderText, PreviewFormDropsTheBlankAndTheClosingBrace) {
    LeaderRecord r = harryBrown();
    r.id = 0;
    // Without traits, the history block follows the picture line directly.
    r.traits.clear();
    std::u16string out;
    appendPreviewText(r, out);
    EXPECT_EQ(toUtf8(out),
              "0 = {\r\n"
              "\tname = \"7Harry Brown\"\r\n"
              "\tcountry = GER\r\n"
              "\ttype = land\r\n"
              "\tskill = 2\r\n"
              "\tmax_skill = 7\r\n"
              "\tloyalty = 1.00\r\n"
              "\tpicture = L60000\r\n"
              "\thistory = {\r\n"
              "\t\t1936.1.1 = { rank = 1 }\r\n"
              "\t}\r\n");
}

TEST(LeaderText, DefaultsAndNumberFormats) {
    LeaderRecord r;
    r.id = -5;
    // 0.125 is exact in binary, a true tie between 0.12 and 0.13; the expected text fixes the tie
    // to the even digit.
    r.loyalty = 0.125;
    const std::string text = toUtf8(entryText(r));
    EXPECT_NE(text.find("-5 = {\r\n\tname = \"Leader's Name\"\r\n\tcountry = REB\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\tloyalty = 0.12\r\n"), std::string::npos);
    EXPECT_NE(text.find("\tpicture = L60000\r\n\thistory"), std::string::npos);  // no trait line
}

TEST(LeaderText, EncodedEntryIsTheSameTextInTheCodePage) {
    LeaderRecord r = harryBrown();
    r.name = u"Rémy Müller";
    // The é must become É, so upper-casing has to reach beyond ASCII.
    r.country = u"fraé";
    CodePageEncoder encoder(CodePage::Windows1252);
    // Bytes already in the buffer must stay in front of the new entry.
    std::string bytes = "before|";
    ASSERT_TRUE(appendEncodedEntry(r, encoder, bytes, nullptr));
    std::string expected = toUtf8(entryText(r));
    // Only these two places differ from the UTF-8 text: é, ü and É take two bytes there but one in
    // Windows-1252.
    expected.replace(expected.find("Rémy Müller"), std::string("Rémy Müller").size(),
                     "R\xE9my M\xFCller");
    expected.replace(expected.find("FRAÉ"), std::string("FRAÉ").size(), "FRA\xC9");
    EXPECT_EQ(bytes, "before|" + expected);
}

TEST(LeaderText, EncodedEntryRefusesAnUnrepresentableCharacter) {
    LeaderRecord r;
    r.name = u"王 李";
    CodePageEncoder encoder(CodePage::Latin1);
    std::string bytes = "kept";
    char32_t bad = 0;
    EXPECT_FALSE(appendEncodedEntry(r, encoder, bytes, &bad));
    // Latin-1 lacks both characters of the name; the first one is reported, and the buffer is left
    // as it was.
    EXPECT_EQ(bad, u'王');
    EXPECT_EQ(bytes, "kept");
}

TEST(LeaderText, ACharacterAboveTheBmpInTheTagIsNamedByItsCodePoint) {
    LeaderRecord r;
    // Seven letters put the surrogate pair across the upper-casing's pieces of eight.
    r.country = u"abcdefg\U0001F600";
    CodePageEncoder encoder(CodePage::Cp936);
    std::string bytes;
    char32_t bad = 0;
    EXPECT_FALSE(appendEncodedEntry(r, encoder, bytes, &bad));
    // Half of the pair would come back as 0xD83D, so this asks for the joined code point.
    EXPECT_EQ(bad, U'\U0001F600');
}

TEST(LeaderText, ResetRestoresTheDefaults) {
    LeaderRecord r = harryBrown();
    r.reset();
    // Comparing texts covers just the fields that an entry shows.
    EXPECT_EQ(entryText(r), entryText(LeaderRecord{}));
}

TEST(LeaderText, EncodedEntryOfTheWidestRecordFitsItsRoom) {
    // Long texts that need two bytes a character, and the largest numbers.
    LeaderRecord r;
    r.id = INT32_MIN;
    r.skill = r.max_skill = r.picture = INT32_MIN;
    r.loyalty = -1.7e308;
    r.name = std::u16string(300, u'王');
    r.country = std::u16string(50, u'中');
    for (int i = 0; i < 17; ++i) r.traits.push_back(u"urban_assault_specialist");
    CodePageEncoder encoder(CodePage::Cp936);
    std::string bytes;
    ASSERT_TRUE(appendEncodedEntry(r, encoder, bytes, nullptr));
    const std::size_t loyalty = bytes.find("\tloyalty = -");
    ASSERT_NE(loyalty, std::string::npos);
    // The 12 is the length of "\tloyalty = -", so the distance to the decimal point leaves exactly
    // the digits.
    EXPECT_EQ(bytes.find(".00\r\n", loyalty) - loyalty, 12u + 309u);  // all 309 digits
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "}\r\n");
}
