// Properties of the tables as a whole, and the trait lists as the builder reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "catalog/catalogs.h"
#include "catalog_test_support.h"
#include "records/catalog_numbers.h"

namespace catalog {
namespace {

using testing::textAt;

// Checks both built catalogs as whole tables: their order, their ends, and the runs of numbers
// that hold country tags and trait keys. The order checks walk the entries themselves, while the
// tag and trait tests read by number through run, where a missing number shows as an empty text.
// The trait rows feed one parameterised test, which reads a list from the full catalog and then
// the same list from the compact one.
void expectWellFormed(const leadercore::StringCatalog& c) {
    const auto entries = c.entries();
    // Without this an empty table would pass, since neither loop below would run.
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 1; i < entries.size(); ++i) {
        // Comparing neighbours with a strict less-than is enough for the whole table: a repeated
        // number fails as surely as one out of place.
        EXPECT_LT(entries[i - 1].number, entries[i].number) << "after " << entries[i - 1].number;
    }
    // The maker's entries are configured at build time and may be left empty on purpose.
    for (const auto& e : entries) {
        const bool configured = e.number >= kAboutMakerName && e.number <= kAboutCopyrightNote;
        if (!configured) {
            EXPECT_FALSE(e.text.empty()) << e.number;
        }
    }
}

TEST(CatalogLayout, FullCatalogIsStrictlySortedWithoutEmptyFixedTexts) {
    expectWellFormed(fullCatalog());
    EXPECT_EQ(fullCatalog().entries().front().number, 201);
    EXPECT_EQ(fullCatalog().entries().back().number, kChineseGivenNames.end);
}

TEST(CatalogLayout, CompactCatalogHas624SortedEntries) {
    expectWellFormed(compactCatalog());
    EXPECT_EQ(compactCatalog().entries().size(), 624u);
    EXPECT_EQ(compactCatalog().entries().back().number, kRussianGivenNames.end);
}

TEST(CatalogLayout, TheCatalogIsBuiltOnce) {
    EXPECT_EQ(&fullCatalog(), &fullCatalog());
    EXPECT_EQ(fullCatalog().entries().data(), fullCatalog().entries().data());
}

// Reads count numbers from first on. A number without an entry adds an empty view, so the result
// has count elements and element i belongs to number first + i.
std::vector<std::u16string_view> run(const leadercore::StringCatalog& c, int first, int count) {
    std::vector<std::u16string_view> texts;
    for (int n = first; n < first + count; ++n) {
        texts.push_back(textAt(c, static_cast<std::uint16_t>(n)));
    }
    return texts;
}

TEST(CountryTags, AreTheSame161DistinctTagsInBothCatalogs) {
    const auto fullTags = run(fullCatalog(), full::kCountryTagFirst, 161);
    EXPECT_EQ(full::kCountryTagLast - full::kCountryTagFirst + 1, 161);
    // The compact header sits one number before the first tag, so this difference needs no + 1,
    // unlike the inclusive range above.
    EXPECT_EQ(compact::kCountryTagLast - compact::kCountryTagHeader, 161);
    EXPECT_EQ(run(compactCatalog(), compact::kCountryTagHeader + 1, 161), fullTags);
    EXPECT_EQ(std::set(fullTags.begin(), fullTags.end()).size(), 161u);
    for (std::u16string_view tag : fullTags) {
        // One missing number would still count as a distinct text in the set above; its empty view
        // fails here on the length.
        EXPECT_TRUE(tag.size() == 3 && std::all_of(tag.begin(), tag.end(), [](char16_t c) {
                        return c >= u'A' && c <= u'Z';
                    }));
    }
}

// How the builder reads a trait list: start and count, moved by the two settings.
struct TraitRead {
    const char* name;
    int first;
    int count;
    // Skips the list's leading old_guard: the start moves up one and the count drops by one, so
    // the last key stays the same. Ten keys from 601 would become nine from 602, both ending at
    // 610.
    bool noOldGuard;
    std::u16string_view firstKey;
    std::u16string_view lastKey;
};

void PrintTo(const TraitRead& t, std::ostream* os) {
    *os << t.name;
}

class TraitList : public ::testing::TestWithParam<TraitRead> {};

TEST_P(TraitList, ReadsTheIntendedKeysInBothCatalogs) {
    const TraitRead& t = GetParam();
    const int first = t.first + (t.noOldGuard ? 1 : 0);
    const int count = t.count - (t.noOldGuard ? 1 : 0);
    const auto keys = run(fullCatalog(), first, count);
    EXPECT_EQ(keys.front(), t.firstKey);
    EXPECT_EQ(keys.back(), t.lastKey);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), u"old_guard"), t.noOldGuard ? 0 : 1);
    for (std::u16string_view key : keys) EXPECT_FALSE(key.empty());
    // The compact program keeps the same lists 100 numbers lower.
    EXPECT_EQ(run(compactCatalog(), first - 100, count), keys);
}

// The Ftm rows start where the other land rows do but end on an earlier key. Their count must be
// the smaller one, since the number after the full land list has no entry and would give an empty
// key.
INSTANTIATE_TEST_SUITE_P(
    Settings, TraitList,
    ::testing::Values(TraitRead{"Land", full::kLandTraitsFirst, full::kLandTraitCount, false,
                                u"old_guard", u"urban_assault_specialist"},
                      TraitRead{"LandNoOldGuard", full::kLandTraitsFirst, full::kLandTraitCount,
                                true, u"trickster", u"urban_assault_specialist"},
                      TraitRead{"LandFtm", full::kLandTraitsFirst, full::kLandTraitCountFtm, false,
                                u"old_guard", u"winter_specialist"},
                      TraitRead{"LandFtmNoOldGuard", full::kLandTraitsFirst,
                                full::kLandTraitCountFtm, true, u"trickster", u"winter_specialist"},
                      TraitRead{"Air", full::kAirTraitsFirst, full::kAirTraitCount, false,
                                u"old_guard", u"spotter"},
                      TraitRead{"AirNoOldGuard", full::kAirTraitsFirst, full::kAirTraitCount, true,
                                u"carpet_bomber", u"spotter"},
                      TraitRead{"Sea", full::kSeaTraitsFirst, full::kSeaTraitCount, false,
                                u"old_guard", u"spotter"},
                      TraitRead{"SeaNoOldGuard", full::kSeaTraitsFirst, full::kSeaTraitCount, true,
                                u"blockade_runner", u"spotter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TraitList, EachListEndsWhereTheNextGapBegins) {
    for (auto [first, count] : {std::pair{full::kLandTraitsFirst, full::kLandTraitCount},
                                {full::kAirTraitsFirst, full::kAirTraitCount},
                                {full::kSeaTraitsFirst, full::kSeaTraitCount}}) {
        // The number before a list is taken, so a start one too low would not show as an empty
        // text; the first-key check above is what catches it.
        EXPECT_NE(fullCatalog().find(static_cast<std::uint16_t>(first - 1)), nullptr);
        EXPECT_EQ(fullCatalog().find(static_cast<std::uint16_t>(first + count)), nullptr);
    }
    EXPECT_EQ(compact::kLandTraitsFirst, full::kLandTraitsFirst - 100);
}

}  // namespace
}  // namespace catalog
