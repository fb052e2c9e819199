// The compact generator's catalog: the same pools and tags as the full generator, but its
// own numbers below 600 (trait keys where the full generator keeps its messages) and no
// captions, messages or Chinese pools.
#include <vector>

#include "catalog/about_texts.h"
#include "catalog/catalogs.h"
#include "catalog/country_tags.h"
#include "catalog/english_texts.h"
#include "catalog/entry_table.h"
#include "catalog/name_pools.h"
#include "catalog/shared_labels.h"
#include "catalog/trait_keys.h"
#include "records/catalog_numbers.h"

namespace catalog {
namespace {

using namespace compact;

constexpr std::u16string_view kVersionDigits[] = {u"1", u"3", u"3", u"32"};
constexpr std::u16string_view kTagListHeader = u"TAG";

std::vector<leadercore::CatalogEntry> buildEntries(leadercore::Language language) {
    EntryTable table;
    table.addRun(kVersionDigitsFirst, kVersionDigits);
    table.addMakerTexts(texts::aboutTexts());
    table.add(220, texts::kAboutMenuText);
    table.addRun(kTypeListFirst, texts::kTypeList);
    table.addRun(kTypeWordBase + 1, texts::kTypeWords);

    // The style list shows its header at index 0, so style k sits at 260 + k.
    table.add(kStyleListFirst, texts::kStyleListHeader);
    table.addRun(kStyleListFirst + 1,
                 std::span(texts::kStyleNames).first(texts::kCompactStyleCount));
    table.add(kStyleListFirst + kStyleListCount, texts::kStyleListEnd);

    table.addTraitList(kLandTraitsFirst, texts::landTraits());
    table.addTraitList(kAirTraitsFirst, texts::airTraits());
    table.addTraitList(kSeaTraitsFirst, texts::seaTraits());

    table.add(kCountryTagHeader, kTagListHeader);
    table.addRun(kCountryTagHeader + 1, texts::countryTags());
    for (const texts::NamePoolTexts& pool : texts::westernNamePools()) table.addPool(pool);
    if (language == leadercore::Language::English) table.translate(texts::englishCompactTexts());
    return std::move(table).take();
}

}  // namespace

const leadercore::StringCatalog& compactCatalog(leadercore::Language language) {
    static const std::vector<leadercore::CatalogEntry> chinese =
        buildEntries(leadercore::Language::Chinese);
    static const std::vector<leadercore::CatalogEntry> english =
        buildEntries(leadercore::Language::English);
    static const leadercore::StringCatalog chineseCatalog{chinese};
    static const leadercore::StringCatalog englishCatalog{english};
    return leadercore::inLanguage(language, chineseCatalog, englishCatalog);
}

}  // namespace catalog
