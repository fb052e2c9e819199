// Lookups by number in both catalogs: fixed entries, the entries that need care, numbers
// without an entry, and the places where the two programs' numbers mean different things.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>

#include "about_config.h"
#include "catalog/catalogs.h"
#include "catalog/entry_table.h"
#include "catalog/utf8_to_utf16.h"
#include "catalog_test_support.h"
#include "records/catalog_numbers.h"

namespace catalog {
namespace {

using testing::textAt;
using testing::utf8;

enum class Program { kFull, kCompact };

const leadercore::StringCatalog& catalogOf(Program p) {
    return p == Program::kFull ? fullCatalog() : compactCatalog();
}

struct Expected {
    Program program;
    std::uint16_t number;
    std::u16string_view text;
};

void PrintTo(const Expected& e, std::ostream* os) {
    *os << (e.program == Program::kFull ? "full " : "compact ") << e.number;
}

class CatalogLookup : public ::testing::TestWithParam<Expected> {};

TEST_P(CatalogLookup, FindsTheStoredText) {
    const Expected& e = GetParam();
    std::u16string destination = u"previous";
    ASSERT_TRUE(catalogOf(e.program).lookup(e.number, destination));
    EXPECT_EQ(destination, e.text) << utf8(destination);
}

// One row per contract that readers depend on, not a copy of the tables.
INSTANTIATE_TEST_SUITE_P(
    Entries, CatalogLookup,
    ::testing::Values(
        // Texts that must keep their odd spelling or blanks.
        Expected{Program::kFull, 15116, u"J?nsson"}, Expected{Program::kCompact, 15116, u"J?nsson"},
        Expected{Program::kFull, 23158, u"Rémy "}, Expected{Program::kCompact, 23158, u"Rémy "},
        Expected{Program::kFull, 457, u" reserved"}, Expected{Program::kFull, 361, u"re"},
        // The same number, different meaning per program.
        Expected{Program::kFull, 501, u"数据格式错误！"},
        Expected{Program::kCompact, 501, u"old_guard"}, Expected{Program::kFull, 601, u"old_guard"},
        Expected{Program::kFull, 204, u"32"}, Expected{Program::kCompact, 202, u"3"},
        Expected{Program::kFull, 202, u"4"},
        // Type words at 254 + type in both.
        Expected{Program::kFull, kTypeWordBase + 1, u"land"},
        Expected{Program::kCompact, kTypeWordBase + 3, u"sea"},
        // Style lists: the compact list ends after Swedish.
        Expected{Program::kFull, full::kNameStyleFirst + 6, u"中文风格"},
        Expected{Program::kFull, 268, u"名字风格结束"},
        Expected{Program::kCompact, compact::kStyleListFirst + 5, u"瑞典风格"},
        Expected{Program::kCompact, 266, u"名字风格结束"},
        // Country tags: first, portrait sets, last, and the compact header.
        Expected{Program::kFull, full::kCountryTagFirst, u"REB"},
        Expected{Program::kFull, full::kPortraitSetFirst, u"GER"},
        Expected{Program::kFull, full::kPortraitSetFirst + 4, u"JAP"},
        Expected{Program::kFull, full::kCountryTagLast, u"VEN"},
        Expected{Program::kCompact, compact::kCountryTagHeader, u"TAG"},
        Expected{Program::kCompact, compact::kCountryTagHeader + 1, u"REB"},
        Expected{Program::kCompact, compact::kCountryTagLast, u"VEN"},
        // Fixed-number readers of the full generator.
        Expected{Program::kFull, full::kMsgSkillEditSliderMismatch, u"Edit控件和Slider控件出错！"},
        Expected{Program::kFull, full::kTabCaptionFirst + 5, u"头像"},
        Expected{Program::kFull, full::kSettingsTreeRoot, u"树形控件"},
        Expected{Program::kFull, full::kSettingsTreeFirstChild + 3, u"技能"},
        Expected{Program::kFull, 2016, u"reserved"}));

struct Missing {
    Program program;
    std::uint16_t number;
};

void PrintTo(const Missing& m, std::ostream* os) {
    *os << (m.program == Program::kFull ? "full " : "compact ") << m.number;
}

class MissingNumber : public ::testing::TestWithParam<Missing> {};

TEST_P(MissingNumber, ReportsFailureAndKeepsTheDestination) {
    const Missing& m = GetParam();
    std::u16string destination = u"previous text";
    EXPECT_FALSE(catalogOf(m.program).lookup(m.number, destination));
    EXPECT_EQ(destination, u"previous text");
    EXPECT_EQ(catalogOf(m.program).find(m.number), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, MissingNumber,
    ::testing::Values(Missing{Program::kFull, kTypeWordBase},
                      Missing{Program::kCompact, kTypeWordBase},
                      Missing{Program::kFull, full::kCountryTagLast + 1},
                      Missing{Program::kCompact, compact::kCountryTagLast + 1},
                      Missing{Program::kFull, 0}, Missing{Program::kFull, 200},
                      Missing{Program::kFull, 440}, Missing{Program::kFull, 450},
                      Missing{Program::kFull, 65535},
                      // The compact program has no messages, captions, tree or Chinese pools.
                      Missing{Program::kCompact, 267}, Missing{Program::kCompact, 410},
                      Missing{Program::kCompact, 601}, Missing{Program::kCompact, 2000},
                      Missing{Program::kCompact, 9700}, Missing{Program::kCompact, 36100}));

std::string configured(std::u8string_view bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(AboutTexts, ComeFromTheBuildConfigurationInBothPrograms) {
    const std::string expected[] = {
        configured(texts::utf8View(config::kMakerNameUtf8)),
        configured(texts::utf8View(config::kMakerTagUtf8)),
        configured(texts::utf8View(config::kContactEmailUtf8)),
        configured(texts::utf8View(config::kCopyrightNoteUtf8)),
    };
    for (Program p : {Program::kFull, Program::kCompact}) {
        EXPECT_EQ(utf8(textAt(catalogOf(p), kAboutMakerName)), expected[0]);
        EXPECT_EQ(utf8(textAt(catalogOf(p), kAboutMakerTag)), expected[1]);
        EXPECT_EQ(utf8(textAt(catalogOf(p), kAboutContactEmail)), expected[2]);
        EXPECT_EQ(utf8(textAt(catalogOf(p), kAboutCopyrightNote)), expected[3]);
    }
}

// A build may be configured with any maker text left empty; the program must still start,
// and the entry must be there with no text, so that the About box keeps its separators.
struct EmptyMakerText {
    const char* name;
    texts::AboutTexts about;
    std::uint16_t emptyNumber;
};

class MakerTexts : public ::testing::TestWithParam<EmptyMakerText> {};

TEST_P(MakerTexts, AnEmptyConfiguredTextIsAnEntryWithoutText) {
    EntryTable table;
    ASSERT_NO_THROW(table.addMakerTexts(GetParam().about));
    const auto entries = std::move(table).take();
    const leadercore::StringCatalog catalog{entries};
    const std::u16string_view* text = catalog.find(GetParam().emptyNumber);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->empty());
    EXPECT_EQ(entries.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    EachEntry, MakerTexts,
    ::testing::Values(EmptyMakerText{"Name", {u"", u"T", u"a@b", u"(C)"}, kAboutMakerName},
                      EmptyMakerText{"Tag", {u"M", u"", u"a@b", u"(C)"}, kAboutMakerTag},
                      EmptyMakerText{"Email", {u"M", u"T", u"", u"(C)"}, kAboutContactEmail},
                      EmptyMakerText{"Note", {u"M", u"T", u"a@b", u""}, kAboutCopyrightNote}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryTable, AFixedEntryWithoutTextIsStillAMistake) {
    EntryTable table;
    EXPECT_THROW(table.add(kTypeWordBase + 1, u""), std::logic_error);
}

// Configured values may hold any text; the conversion must cover every UTF-8 length.
TEST(AboutTexts, ConversionCoversEveryUtf8Length) {
    static constexpr char8_t kMixed[] = {u8"a\u00e9\u4e2d\U0001F600"};
    static constexpr auto in = texts::utf8View(kMixed);
    constexpr auto out = texts::toUtf16<texts::decodeUtf8(in, nullptr)>(in);
    EXPECT_EQ(std::u16string(out.begin(), out.end()), u"a\u00e9\u4e2d\U0001F600");
}

}  // namespace
}  // namespace catalog
