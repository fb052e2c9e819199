// Every pool sits between its markers with exactly the stated number of names, in both
// programs that carry it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalogs.h"
#include "catalog_test_support.h"
#include "records/catalog_numbers.h"

namespace catalog {
namespace {

using testing::textAt;
using testing::utf8;

// Checks the name pools, each a run of numbers between a begin and an end marker, against a table
// of expected sizes and marker texts. The same rows drive two tests: one on the full catalog, and
// one that compares the compact catalog with it or expects the pool to be absent. The tests on
// repeats and spelling read the full catalog through namesOf, and the last test asks which styles
// have surnames only.
struct PoolCase {
    const char* name;
    PoolBounds bounds;
    int names;
    std::u16string_view beginMarker;
    std::u16string_view endMarker;
    bool inCompact;
};

void PrintTo(const PoolCase& c, std::ostream* os) {
    *os << c.name;
}

// Both bounds are markers and are left out. A number without an entry is skipped, not added as an
// empty text, so a gap shows as a smaller size.
std::vector<std::u16string_view> namesOf(const leadercore::StringCatalog& c, PoolBounds b) {
    std::vector<std::u16string_view> names;
    for (int n = b.begin + 1; n < b.end; ++n) {
        const std::u16string_view* text = c.find(static_cast<std::uint16_t>(n));
        if (text) names.push_back(*text);
    }
    return names;
}

class NamePool : public ::testing::TestWithParam<PoolCase> {};

TEST_P(NamePool, HoldsTheStatedNamesBetweenItsMarkers) {
    const PoolCase& p = GetParam();
    const leadercore::StringCatalog& full = fullCatalog();
    EXPECT_EQ(textAt(full, p.bounds.begin), p.beginMarker);
    EXPECT_EQ(textAt(full, p.bounds.end), p.endMarker);
    // No gap between the markers: every number strictly inside holds a name.
    EXPECT_EQ(namesOf(full, p.bounds).size(), static_cast<std::size_t>(p.names));
    // Neither marker counts as a name: 25 names need an end 26 above the begin. Together with the
    // size above, this leaves no room for a gap.
    EXPECT_EQ(p.bounds.end - p.bounds.begin - 1, p.names);
    // Nothing lies directly outside a pool, so a reader off by one finds no entry.
    EXPECT_EQ(full.find(static_cast<std::uint16_t>(p.bounds.begin - 1)), nullptr);
    EXPECT_EQ(full.find(static_cast<std::uint16_t>(p.bounds.end + 1)), nullptr);
}

TEST_P(NamePool, IsIdenticalInTheCompactCatalogWhereItIsCarried) {
    const PoolCase& p = GetParam();
    const leadercore::StringCatalog& compact = compactCatalog();
    if (!p.inCompact) {
        EXPECT_EQ(compact.find(p.bounds.begin), nullptr);
        EXPECT_TRUE(namesOf(compact, p.bounds).empty());
        return;
    }
    EXPECT_EQ(textAt(compact, p.bounds.begin), p.beginMarker);
    EXPECT_EQ(textAt(compact, p.bounds.end), p.endMarker);
    EXPECT_EQ(namesOf(compact, p.bounds), namesOf(fullCatalog(), p.bounds));
}

// The marker texts follow no single pattern, so each row spells out both. The two Chinese surname
// pools even carry the same markers; only their numbers tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Pools, NamePool,
    ::testing::Values(
        PoolCase{"EnglishSurnames", kEnglishSurnames, 25, u"英格兰姓", u"英格兰姓结束", true},
        PoolCase{"GermanSurnames", kGermanSurnames, 10, u"德国姓", u"德国姓结束", true},
        PoolCase{"FrenchSurnames", kFrenchSurnames, 30, u"法国姓", u"法国姓结束", true},
        PoolCase{"RussianSurnames", kRussianSurnames, 20, u"俄罗斯姓", u"俄罗斯姓结束", true},
        PoolCase{"UkrainianSurnames", kUkrainianSurnames, 20, u"乌克兰姓", u"乌克兰姓结束", true},
        PoolCase{"SwedishSurnames", kSwedishSurnames, 20, u"瑞典姓", u"瑞典姓结束", true},
        PoolCase{"EnglishGivenNames", kEnglishGivenNames, 98, u"英格兰名", u"英格兰名字结束", true},
        PoolCase{"GermanGivenNames", kGermanGivenNames, 67, u"德国名字", u"德国名字结束", true},
        PoolCase{"FrenchGivenNames", kFrenchGivenNames, 72, u"法国名", u"法国名结束", true},
        PoolCase{"RussianGivenNames", kRussianGivenNames, 25, u"俄罗斯名", u"俄罗斯名结束", true},
        PoolCase{"RomanisedChineseSurnames", kRomanisedChineseSurnames, 197, u"中文姓开始",
                 u"中文姓结束", false},
        PoolCase{"ChineseSurnames", kChineseSurnames, 140, u"中文姓开始", u"中文姓结束", false},
        PoolCase{"ChineseGivenNames", kChineseGivenNames, 467, u"中文名开始", u"中文名结束",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal names at different numbers share one key, so the map's size is the number of distinct
// names.
std::map<std::u16string_view, int> countNames(PoolBounds bounds) {
    std::map<std::u16string_view, int> counts;
    for (std::u16string_view name : namesOf(fullCatalog(), bounds)) ++counts[name];
    return counts;
}

// Repeated given names are drawn more often on purpose; exactly these repeat.
TEST(ChineseGivenNames, RepeatExactlyTheIntendedNames) {
    const std::map<std::u16string_view, int> expected = {
        {u"震", 4}, {u"毅", 3}, {u"绍周", 3}, {u"峙", 2},   {u"杰", 2}, {u"涛", 2},
        {u"德", 2}, {u"文", 2}, {u"蔚", 2},   {u"凌云", 2}, {u"镇", 2}, {u"国璋", 2},
    };
    const auto counts = countNames(kChineseGivenNames);
    // 467 names less the repeats: 震 adds 3 extra, 毅 and 绍周 2 each, and the nine pairs 1 each, 16
    // in all, which leaves 451.
    EXPECT_EQ(counts.size(), 451u);
    std::map<std::u16string_view, int> repeated;
    for (const auto& [name, n] : counts) {
        if (n > 1) repeated.emplace(name, n);
    }
    // Comparing whole maps fails on a new repeat, a lost one and a changed count alike.
    EXPECT_EQ(repeated, expected);
}

TEST(NamePools, OnlyTheChineseGivenNamesRepeat) {
    for (PoolBounds b :
         {kEnglishSurnames, kGermanSurnames, kFrenchSurnames, kRussianSurnames, kUkrainianSurnames,
          kSwedishSurnames, kEnglishGivenNames, kGermanGivenNames, kFrenchGivenNames,
          kRussianGivenNames, kRomanisedChineseSurnames, kChineseSurnames}) {
        // The right side is the count of numbers between the markers. A repeated name or a missing
        // number would each make the left side smaller.
        EXPECT_EQ(countNames(b).size(), static_cast<std::size_t>(b.end - b.begin - 1))
            << "pool at " << b.begin;
    }
}

TEST(RomanisedChineseSurnames, AreSortedCapitalisedAndIncludeCompoundNames) {
    const auto names = namesOf(fullCatalog(), kRomanisedChineseSurnames);
    // Equal neighbours would pass here; the test above rules them out.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (std::u16string_view name : names) {
        // Must stop the test: front() and begin() + 1 below are not defined for an empty view.
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(name.front() >= u'A' && name.front() <= u'Z') << utf8(name);
        EXPECT_TRUE(std::all_of(name.begin() + 1, name.end(), [](char16_t c) {
            return c >= u'a' && c <= u'z';
        })) << utf8(name);
    }
    for (std::u16string_view compound : {u"Ouyang", u"Sima", u"Zhuge"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), compound), names.end());
    }
}

// Every program offers a style whose given names are its surnames with the surname alone;
// the rule is read off the pools, so a style gains or loses it with its pools.
TEST(StyleFacts, SwedishAndUkrainianAloneHaveSurnamesOnly) {
    // Styles -1 and 7 lie just outside the list of 0 to 6 and must answer false. The two true rows
    // are the styles with a surname pool but no given-name pool among those above.
    const std::vector<std::pair<int, bool>> cases{{-1, false}, {0, false}, {1, false},
                                                  {2, false},  {3, false}, {4, true},
                                                  {5, true},   {6, false}, {7, false}};
    for (const auto& [style, surnamesOnly] : cases)
        EXPECT_EQ(styleHasSurnamesOnly(style), surnamesOnly) << "style " << style;
    // The compact list's Swedish sits one place on, after its heading, and the heading has
    // no style.
    EXPECT_TRUE(styleHasSurnamesOnly(5 - compact::kStyleListOffset));
    // Taking off the heading's one place turns row 0 into -1, which the table above already
    // expects to be false; row 5 becomes 4.
    EXPECT_FALSE(styleHasSurnamesOnly(0 - compact::kStyleListOffset));
}

}  // namespace
}  // namespace catalog
