// The settings files' shape: keys and tables in the file's order, values as the command
// line gives them, and a written document that reads back to itself.
#include <gtest/gtest.h>

#include "settings/settings_refusal_words.h"
#include "settings/toml_settings.h"

namespace {

using leadercore::parseSettingsText;
using leadercore::SettingsDocument;
using Kind = leadercore::SettingsRefusalKind;

// Each pair stands against the alphabet in the text: "seed" before "land", TEX before GER, "sea"
// before "air". A reader that handed on a table sorted by name would therefore fail here.
TEST(TomlSettings, KeepsTheFilesOrderOfKeysAndTables) {
    const auto read =
        parseSettingsText("seed = 7\nland = 3\n\n[TEX]\nsea = 1\nair = 2\n\n[GER]\nland = 5\n");
    // Asserted rather than expected, because the next line dereferences the document. The
    // refusal's words go into the message, so a failed parse says why.
    ASSERT_TRUE(read.document) << leadercore::englishSettingsRefusal(read.refusal);
    const SettingsDocument& d = *read.document;
    ASSERT_EQ(d.entries.size(), 2u);
    EXPECT_EQ(d.entries[0].key, "seed");
    EXPECT_EQ(d.entries[1].key, "land");
    EXPECT_EQ(d.entries[1].line, 2u);
    ASSERT_EQ(d.tables.size(), 2u);
    EXPECT_EQ(d.tables[0].name, "TEX");
    EXPECT_EQ(d.tables[0].line, 4u);
    EXPECT_EQ(d.tables[0].entries[0].key, "sea");
    EXPECT_EQ(d.tables[0].entries[1].key, "air");
    EXPECT_EQ(d.tables[1].name, "GER");
}

// Whatever its TOML type, a value arrives as a string without TOML's quotes: the integer -4 as
// "-4", the boolean as "true", the quoted style as plain german.
TEST(TomlSettings, GivesValuesAsTheCommandLineWritesThem) {
    const auto read = parseSettingsText(
        "land = -4\nftm = true\nstyle = \"german\"\nseed = \"18446744073709551615\"\n"
        "mod = [\"a\", \"b\"]\n");
    ASSERT_TRUE(read.document);
    const auto& e = read.document->entries;
    EXPECT_EQ(e[0].values, std::vector<std::string>{"-4"});
    EXPECT_EQ(e[1].values, std::vector<std::string>{"true"});
    EXPECT_EQ(e[2].values, std::vector<std::string>{"german"});
    // This is 2^64 - 1, too big for a signed 64-bit integer, the range TOML asks of its integers,
    // so the text quotes it. It must come back digit for digit.
    EXPECT_EQ(e[3].values, std::vector<std::string>{"18446744073709551615"});
    // One value and an array are both held as a vector of strings, so only this flag tells a lone
    // value from a list.
    EXPECT_FALSE(e[3].list);
    EXPECT_EQ(e[4].values, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(e[4].list);
}

struct RefusedText {
    const char* name;
    const char* text;
    // Where the refusal must point, counted from one.
    std::uint32_t line;
    // Empty where the text fails as TOML itself, since no key is named then.
    const char* key;
    leadercore::SettingsRefusalKind kind;
};

class TomlSettingsRefusal : public ::testing::TestWithParam<RefusedText> {};

TEST_P(TomlSettingsRefusal, NamesTheLineAndTheKey) {
    const RefusedText& c = GetParam();
    const auto read = parseSettingsText(c.text);
    // The remaining checks read the refusal, which has meaning only when no document came back.
    ASSERT_FALSE(read.document);
    EXPECT_EQ(read.refusal.line, c.line);
    EXPECT_EQ(read.refusal.key, c.key);
    EXPECT_EQ(read.refusal.kind, c.kind);
    EXPECT_FALSE(leadercore::englishSettingsRefusal(read.refusal).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TomlSettingsRefusal,
    ::testing::Values(RefusedText{"NoToml", "land = 1\nair = \n", 2, "", Kind::NotToml},
                      RefusedText{"Fraction", "land = 1\nair = 2.5\n", 2, "air", Kind::NotAValue},
                      RefusedText{"Date", "\nseed = 1979-05-27\n", 2, "seed", Kind::NotAValue},
                      RefusedText{"ListOfTables", "mod = [1, {a = 2}]\n", 1, "mod",
                                  Kind::NotAValue},
                      RefusedText{"TableInATable", "[GER]\nland = 1\n[GER.x]\nair = 1\n", 3, "x",
                                  Kind::TableInTable},
                      RefusedText{"KeyTwice", "land = 1\nland = 2\n", 2, "", Kind::NotToml}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TomlSettings, WrittenDocumentReadsBackToItself) {
    SettingsDocument d;
    // The last number of an entry is its line, left at 0 and not compared after reading. "0590000"
    // must keep its leading zero, which a bare TOML integer may not have, and the paths hold a
    // backslash and quotes that need escaping in the file.
    d.entries = {{"seed", {"18446744073709551615"}, false, 0},
                 {"country", {"GER"}, false, 0},
                 {"land", {"300"}, false, 0},
                 {"first-id", {"0590000"}, false, 0},
                 {"no-old-guard", {"true"}, false, 0},
                 {"mod", {"C:\\hoi3", "mods/\"quoted\""}, true, 0}};
    // GER has no entries, so a table must survive being empty, and TEX stands first so that
    // sorting by name would show.
    d.tables = {{"TEX", 0, {{"air", {"2"}, false, 0}}}, {"GER", 0, {}}};
    const auto read = parseSettingsText(leadercore::settingsFileText(d));
    ASSERT_TRUE(read.document) << leadercore::englishSettingsRefusal(read.refusal);
    const SettingsDocument& back = *read.document;
    // Equal sizes together with the search for each key below also rule out extra keys.
    ASSERT_EQ(back.entries.size(), d.entries.size());
    for (std::size_t i = 0; i < d.entries.size(); ++i) {
        SCOPED_TRACE(d.entries[i].key);
        // toml++ writes a table's keys by name, so look each one up.
        const auto same = std::find_if(back.entries.begin(), back.entries.end(),
                                       [&](const auto& e) { return e.key == d.entries[i].key; });
        ASSERT_NE(same, back.entries.end());
        EXPECT_EQ(same->values, d.entries[i].values);
        EXPECT_EQ(same->list, d.entries[i].list);
    }
    ASSERT_EQ(back.tables.size(), 2u);
    EXPECT_EQ(back.tables[0].name, "TEX");
    EXPECT_EQ(back.tables[0].entries[0].values, std::vector<std::string>{"2"});
    EXPECT_EQ(back.tables[1].name, "GER");
}

}  // namespace
