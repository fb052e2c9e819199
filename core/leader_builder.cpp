/*
 * Makes one random leader from the settings: portrait, name, skills and traits, drawn in that
 * order from the source passed in. The constructor loads the trait keys of each leader type once;
 * each leader then takes traits from a copy, so the loaded pools stay full. Reordering, adding or
 * dropping a draw changes every later value that a given random sequence produces.
 */
#include "leader_builder.h"

#include <array>
#include <cmath>

#include "catalog_numbers.h"
#include "decimal_text.h"

namespace leadercore {

namespace {

struct PortraitRange {
    std::int32_t lower;  // neither bound is ever drawn
    std::int32_t upper;
};

// Portrait numbers of the game's own leader sets GER, ENG, SOV, USA, JAP.
constexpr std::array<PortraitRange, 5> kPortraitSets{
    {{1, 997}, {1000, 1517}, {9800, 10522}, {60000, 60586}, {101000, 101362}}};
// Stands in for a set number outside 1 to 5, giving portraits 2 to 9999.
constexpr PortraitRange kUnknownPortraitSet{1, 10000};

// Drops the sign and then the fraction: -1.9 and 1.2 both become 1, and everything between -1 and
// 1 becomes 0.
std::int32_t truncatedMagnitude(double value) {
    return static_cast<std::int32_t>(std::fabs(value));
}

}  // namespace

void LeaderBuilder::build(LeaderRecord& record, std::int32_t id, std::int32_t type,
                          RandomSource& random) const {
    record.id = id;
    record.picture = drawPortrait(id, random);
    drawName(record, random);
    record.country.assign(settings_.countryTag);

    // A type outside land, air and sea gets an empty word here and is reported later, in
    // drawTraits; the leader is still completed.
    const std::u16string_view* typeWord =
        (type >= kLand && type <= kSea)
            ? catalog_.find(static_cast<std::uint16_t>(catalog::kTypeWordBase + type))
            : nullptr;
    record.type = typeWord ? *typeWord : std::u16string_view{};

    record.skill = scaledDraw(random.draw(), settings_.skillCeiling);
    // Drawn independently of the skill with a ceiling one higher, so it can come out lower. A
    // skill of 6 with a drawn maximum of 4 is stored as 6 and 6.
    record.max_skill = scaledDraw(random.draw(), settings_.skillCeiling + 1);
    if (record.max_skill < record.skill) record.max_skill = record.skill;

    // Must follow the correction above, so that the name shows the final maximum. There is no
    // blank between them: 7 and "Smith" give "7Smith".
    if (settings_.skillBeforeName) {
        record.name.insert(0, decimalText(record.max_skill));
    }
    drawTraits(record, type, random);
}

std::int32_t LeaderBuilder::drawPortrait(std::int32_t id, RandomSource& random) const {
    // The draw is made whatever the mode, so every leader uses the same number of values.
    const std::uint32_t u = random.draw();
    // Set numbers start at 1, so set 2 reads index 1 and draws between 1000 and 1517. This mode
    // takes precedence over samePortrait.
    if (settings_.portraitMode == kPortraitsFromSet) {
        const bool known = settings_.portraitSet >= 1 &&
                           settings_.portraitSet <= static_cast<std::int32_t>(kPortraitSets.size());
        const PortraitRange range =
            known ? kPortraitSets[static_cast<std::size_t>(settings_.portraitSet - 1)]
                  : kUnknownPortraitSet;
        return poolDraw(u, range.lower, range.upper);
    }
    if (settings_.samePortrait) return settings_.portraitNumber;
    // Numbered in sequence: a leader's portrait is named after the leader, so a mod's
    // portrait files can be matched to its leaders.
    return id;
}

void LeaderBuilder::drawName(LeaderRecord& record, RandomSource& random) const {
    const bool knownStyle =
        settings_.nameStyle >= 0 &&
        settings_.nameStyle < static_cast<std::int32_t>(catalog::kStylePools.size());
    // An unknown style falls back to the first pair of pools instead of failing.
    const catalog::StylePools pools =
        catalog::kStylePools[knownStyle ? static_cast<std::size_t>(settings_.nameStyle) : 0];
    // A number without a catalog entry gives an empty name part; the draw has been spent all the
    // same.
    auto drawFrom = [&](catalog::PoolBounds pool) {
        const std::int32_t number = poolDraw(random.draw(), pool.begin, pool.end);
        const std::u16string_view* name = catalog_.find(static_cast<std::uint16_t>(number));
        return name ? *name : std::u16string_view{};
    };
    // Both parts are always drawn, whatever the name mode keeps.
    const std::u16string_view given = drawFrom(pools.given);
    const std::u16string_view surname = drawFrom(pools.surname);

    // The given name was drawn first in every style; only the joining order differs for Chinese.
    // An unknown mode leaves the record's name as it was.
    switch (settings_.nameMode) {
        case kGivenAndSurname: {
            const bool surnameFirst = settings_.nameStyle == kStyleChinese;
            record.name.assign(surnameFirst ? surname : given);
            record.name.push_back(u' ');
            record.name.append(surnameFirst ? given : surname);
            break;
        }
        case kGivenNameOnly:
            record.name.assign(given);
            break;
        case kSurnameOnly:
            record.name.assign(surname);
            break;
        default:
            break;
    }
}

// Numbers the catalog lacks are passed over without leaving a gap, so positions 0 to size_ - 1
// always hold usable keys. Keys beyond the array's capacity are dropped.
void TraitPool::fill(const StringCatalog& catalog, std::uint16_t first, int count) {
    size_ = 0;
    for (int i = 0; i < count && size_ < keys_.size(); ++i)
        if (const std::u16string_view* key = catalog.find(static_cast<std::uint16_t>(first + i)))
            keys_[size_++] = *key;
}

// `index` must be below the current size; nothing here checks it. Later keys move down one place,
// so taking index 1 from a, b, c, d returns b and leaves a, c, d. A key taken once cannot come up
// again for the same leader.
std::u16string_view TraitPool::take(std::int32_t index) {
    const auto at = static_cast<std::size_t>(index);
    const std::u16string_view key = keys_[at];
    for (std::size_t i = at + 1; i < size_; ++i) keys_[i - 1] = keys_[i];
    --size_;
    return key;
}

LeaderBuilder::LeaderBuilder(const GenerationSettings& settings, const StringCatalog& catalog,
                             MessageReport report)
    : settings_(settings), catalog_(catalog), report_(std::move(report)) {
    namespace full = catalog::full;
    struct List {
        std::uint16_t first;
        int count;
    };
    // The order must stay land, air, sea, because drawTraits finds a pool by the type's distance
    // from kLand.
    const List lists[] = {
        {full::kLandTraitsFirst,
         settings.ftmCompatible ? full::kLandTraitCountFtm : full::kLandTraitCount},
        {full::kAirTraitsFirst, full::kAirTraitCount},
        {full::kSeaTraitsFirst, full::kSeaTraitCount},
    };
    for (std::size_t i = 0; i < traitPools_.size(); ++i) {
        // old_guard heads every list.
        const int skip = settings.noOldGuard ? 1 : 0;
        // Start and count shift together so the end stays fixed: a list of 17 starting at 100
        // becomes 16 starting at 101, and both end at 116.
        traitPools_[i].fill(catalog, static_cast<std::uint16_t>(lists[i].first + skip),
                            lists[i].count - skip);
    }
}

void LeaderBuilder::drawTraits(LeaderRecord& record, std::int32_t type,
                               RandomSource& random) const {
    record.traits.clear();
    // A copy, since take() removes keys. For a wrong type it stays empty, so no trait is added,
    // yet the draw of `t` below is still made.
    TraitPool pool;
    if (type >= kLand && type <= kSea)
        pool = traitPools_[static_cast<std::size_t>(type - kLand)];
    else
        report_(catalog::full::kMsgWrongLeaderType);

    // One value steers the whole trait step of a leader.
    const std::uint32_t t = random.draw();
    // Whole-number division comes before the conversion: a maximum of 5 gives 2.0, and a maximum
    // of 1 gives 0.
    const double spread = static_cast<double>(settings_.maxTraitCount / 2);
    NormalGenerator normal(spread, spread);

    std::int32_t target = 0;
    switch (settings_.traitDistribution) {
        // The generator sets how many traits to take, and `t` sets where. The same `t` is scaled
        // afresh to the shrinking pool, so the picks of one leader are tied together.
        case kTraitsUniform:
            target = truncatedMagnitude(normal.draw(random));
            for (std::int32_t taken = 0; taken < target && !pool.empty(); ++taken)
                record.traits.push_back(pool.take(scaledDraw(t, pool.size())));
            break;
        // The roles are swapped: `t` sets the number of traits, and each position is a draw of its
        // own.
        case kTraitsNormal:
            target = scaledDraw(t, settings_.maxTraitCount);
            for (std::int32_t taken = 0; taken < target && !pool.empty(); ++taken) {
                const std::int32_t index = truncatedMagnitude(normal.draw(random));
                // A position past either limit ends the list instead of being redrawn, so a leader
                // can have fewer traits than `target`. With a maximum of 4, a first position of 5
                // leaves none at all.
                if (index >= settings_.maxTraitCount || index >= pool.size()) break;
                record.traits.push_back(pool.take(index));
            }
            break;
        default:
            break;
    }
}

}  // namespace leadercore
