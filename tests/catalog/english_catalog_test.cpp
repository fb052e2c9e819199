// The English catalogs: the same numbers as the Chinese ones, the same data the programs
// write, and no Chinese word left among the texts they show.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog/catalogs.h"
#include "chinese_text.h"
#include "records/catalog_numbers.h"
#include "records/utf.h"

namespace catalog {
namespace {

using leadercore::Language;
using leadercore::StringCatalog;

bool inAnyPool(std::uint16_t number) {
    for (const PoolBounds pool :
         {kEnglishSurnames, kGermanSurnames, kFrenchSurnames, kRussianSurnames, kUkrainianSurnames,
          kSwedishSurnames, kEnglishGivenNames, kGermanGivenNames, kFrenchGivenNames,
          kRussianGivenNames, kRomanisedChineseSurnames, kChineseSurnames, kChineseGivenNames}) {
        if (number >= pool.begin && number <= pool.end) return true;
    }
    return false;
}

struct CatalogPair {
    const char* name;
    const StringCatalog& (*catalog)(Language);
    std::uint16_t firstData;  // from here on: trait keys, country tags and pools
    // Words the windows show among that data: the trait lists' headers and the settings tree.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> shownAmongData;
};

const CatalogPair kPairs[] = {
    {"full",
     &fullCatalog,
     full::kLandTraitsFirst,
     {{full::kAirTraitsFirst - 1, full::kAirTraitsFirst - 1},
      {full::kSeaTraitsFirst - 1, full::kSeaTraitsFirst - 1},
      {full::kSettingsTreeRoot, full::kSettingsTreeFirstChild + full::kSettingsTreeChildCount}}},
    {"compact",
     &compactCatalog,
     compact::kLandTraitsFirst,
     {{compact::kAirTraitsFirst - 1, compact::kAirTraitsFirst - 1},
      {compact::kSeaTraitsFirst - 1, compact::kSeaTraitsFirst - 1}}},
};

// What the programs write or show as data, whatever the language: the version digits, the
// maker's texts, the type words, and from firstData on the keys, tags and names.
bool isData(const CatalogPair& pair, std::uint16_t number) {
    constexpr std::uint16_t kLastVersionDigit = 204;
    if (number <= kLastVersionDigit) return true;
    if (number >= kAboutMakerName && number <= kAboutCopyrightNote) return true;
    if (number > kTypeWordBase && number <= kTypeWordBase + 3) return true;
    if (number < pair.firstData) return false;
    for (const auto& [first, last] : pair.shownAmongData) {
        if (number >= first && number <= last) return false;
    }
    return true;
}

TEST(EnglishCatalog, HoldsTheSameNumbersAsTheChinese) {
    for (const CatalogPair& pair : kPairs) {
        const auto chinese = pair.catalog(Language::Chinese).entries();
        const auto english = pair.catalog(Language::English).entries();
        ASSERT_EQ(english.size(), chinese.size()) << pair.name;
        for (std::size_t i = 0; i < chinese.size(); ++i) {
            EXPECT_EQ(english[i].number, chinese[i].number) << pair.name;
        }
    }
}

// Names, trait keys, country tags, type words, the maker's texts and the version digits
// go into what the programs write or show as data: they stay as they are.
TEST(EnglishCatalog, KeepsEveryTextTheProgramsWrite) {
    for (const CatalogPair& pair : kPairs) {
        const StringCatalog& english = pair.catalog(Language::English);
        for (const auto& entry : pair.catalog(Language::Chinese).entries()) {
            if (!isData(pair, entry.number)) continue;
            EXPECT_EQ(english.text(entry.number), entry.text) << pair.name << " " << entry.number;
        }
    }
}

TEST(EnglishCatalog, ShowsNoChineseOutsideTheNamePools) {
    for (const CatalogPair& pair : kPairs) {
        for (const auto& entry : pair.catalog(Language::English).entries()) {
            if (inAnyPool(entry.number)) continue;
            EXPECT_FALSE(holdsChinese(entry.text))
                << pair.name << " " << entry.number << " " << leadercore::toUtf8(entry.text);
        }
    }
}

TEST(EnglishCatalog, NamesTheStylesAndTypesAsModdersKnowThem) {
    const StringCatalog& full = fullCatalog(Language::English);
    EXPECT_EQ(full.text(full::kNameStyleFirst), u"English");
    EXPECT_EQ(full.text(full::kNameStyleFirst + 6), u"Chinese");
    EXPECT_EQ(full.text(251), u"Land");
    EXPECT_EQ(full.text(253), u"Naval");
    EXPECT_EQ(full.text(kTypeWordBase + 3), u"sea");
    const StringCatalog& compact = compactCatalog(Language::English);
    EXPECT_EQ(compact.text(compact::kStyleListFirst), u"Style");
    EXPECT_EQ(compact.text(compact::kStyleListFirst + 5), u"Swedish");
}

}  // namespace
}  // namespace catalog
