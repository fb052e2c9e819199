#include "records/leader_builder.h"

#include <algorithm>
#include <array>

#include "random/normal_generator.h"
#include "records/catalog_numbers.h"

namespace leadercore {

namespace {

struct PortraitRange {
    std::int32_t lower;  // neither bound is ever drawn
    std::int32_t upper;
};

// Portrait numbers of the game's own leader sets GER, ENG, SOV, USA, JAP.
constexpr std::array<PortraitRange, 5> kPortraitSets{
    {{1, 997}, {1000, 1517}, {9800, 10522}, {60000, 60586}, {101000, 101362}}};
constexpr PortraitRange kUnknownPortraitSet{1, 10000};

// Takes min(wanted, pool size) keys, each at the place `t` picks in what is left. The
// first two are found without a branch on how many there are, which differs from leader to
// leader (the processor would guess it wrong about every other time): the second is the
// place in the pool without the first.
void takeUniformTraits(LeaderPick& pick, const TraitPool& pool, std::uint32_t t,
                       std::int32_t wanted) {
    const std::int32_t size = pool.size();
    const std::int32_t count = std::min(wanted, size);
    const std::int32_t first = scaledDraw(t, size);
    std::int32_t second = scaledDraw(t, size - 1);
    second += second >= first ? 1 : 0;
    // Chosen by masks, not branches.
    const auto mask = [](bool keep) {
        return static_cast<std::uint16_t>(0u - static_cast<unsigned>(keep));
    };
    pick.traits[0] = static_cast<std::uint16_t>(pool.at(first) & mask(count >= 1));
    pick.traits[1] = static_cast<std::uint16_t>(pool.at(second) & mask(count >= 2));
    pick.traitCount = static_cast<std::uint8_t>(std::min(count, 2));
    if (count <= 2) return;
    pick.traitCount = 0;
    pick.traits[0] = pick.traits[1] = 0;
    TraitPool left = pool;
    for (std::int32_t taken = 0; taken < count; ++taken)
        pick.addTrait(left.take(scaledDraw(t, left.size())));
}

const catalog::StylePools& stylePools(NameStyle style) {
    return catalog::kStylePools[static_cast<std::size_t>(style)];
}

}  // namespace

void LeaderBuilder::build(LeaderRecord& record, std::int32_t id, std::int32_t type,
                          RandomSource& random) const {
    applyPick(pick(id, type, random), catalog_, request_.countryTag, record);
}

LeaderPick LeaderBuilder::pick(std::int32_t id, std::int32_t type, RandomSource& random) const {
    // Taken at once where the stream has them ready, instead of value by value.
    std::array<std::uint32_t, kFirstValues> u{};
    if (const std::uint32_t* ready = random.peek(kFirstValues)) {
        std::copy_n(ready, kFirstValues, u.begin());
        random.skip(kFirstValues);
    } else {
        for (std::uint32_t& value : u) value = random.draw();
    }

    LeaderPick pick;
    pick.id = id;
    pick.picture = portraitOf(id, u[kPortrait]);
    nameOf(pick, u[kGivenName], u[kSurname]);
    // A type outside land, air and sea has no type word.
    if (type >= kLand && type <= kSea)
        pick.typeWord = static_cast<std::uint16_t>(catalog::kTypeWordBase + type);

    pick.skill = scaledDraw(u[kSkill], request_.skillCeiling);
    pick.maxSkill = scaledDraw(u[kMaxSkill], request_.skillCeiling + 1);
    if (pick.maxSkill < pick.skill) pick.maxSkill = pick.skill;
    pick.maxSkillBeforeName = request_.skillBeforeName;
    drawTraits(pick, type, u[kTraitStep], random);
    return pick;
}

// The parts of a pick are made inside pick() itself, which a run calls for every leader:
// without a call's saves and checks of its own for each part.
[[gnu::always_inline]] inline std::int32_t LeaderBuilder::portraitOf(std::int32_t id,
                                                                     std::uint32_t u) const {
    // The value is drawn whatever the mode, so every leader uses the same number of values.
    if (request_.portraits == Portraits::FromSet) {
        const PortraitRange range =
            request_.portraitSet ? kPortraitSets[static_cast<std::size_t>(*request_.portraitSet)]
                                 : kUnknownPortraitSet;
        return poolDraw(u, range.lower, range.upper);
    }
    if (request_.portraits == Portraits::Same) return request_.portraitNumber;
    // Numbered in sequence: a leader's portrait is named after the leader, so a mod's
    // portrait files can be matched to its leaders.
    return id;
}

PickedTexts LeaderBuilder::pickedTexts() const {
    const catalog::StylePools& pools = stylePools(request_.nameStyle);
    namespace full = catalog::full;
    return {{{pools.given.begin, pools.given.end}, {pools.surname.begin, pools.surname.end}},
            {{full::kLandTraitsFirst,
              static_cast<std::uint16_t>(full::kSeaTraitsFirst + full::kSeaTraitCount - 1)}}};
}

[[gnu::always_inline]] inline void LeaderBuilder::nameOf(LeaderPick& pick, std::uint32_t givenValue,
                                                         std::uint32_t surnameValue) const {
    const catalog::StylePools& pools = stylePools(request_.nameStyle);
    auto drawFrom = [](std::uint32_t u, catalog::PoolBounds pool) {
        return static_cast<std::uint16_t>(poolDraw(u, pool.begin, pool.end));
    };
    // Both parts are always drawn, whatever the name mode keeps.
    const std::uint16_t given = drawFrom(givenValue, pools.given);
    const std::uint16_t surname = drawFrom(surnameValue, pools.surname);

    if (!request_.nameMode) return;  // the record's default name stays
    switch (*request_.nameMode) {
        case NameMode::GivenAndSurname: {
            const bool surnameFirst = request_.nameStyle == NameStyle::Chinese;
            pick.nameForm = NameForm::Two;
            pick.firstName = surnameFirst ? surname : given;
            pick.secondName = surnameFirst ? given : surname;
            break;
        }
        case NameMode::GivenNameOnly:
            pick.nameForm = NameForm::One;
            pick.firstName = given;
            break;
        case NameMode::SurnameOnly:
            pick.nameForm = NameForm::One;
            pick.firstName = surname;
            break;
    }
}

void TraitPool::fill(const StringCatalog& catalog, std::uint16_t first, int count) {
    size_ = 0;
    for (int i = 0; i < count && size_ < numbers_.size(); ++i) {
        const auto number = static_cast<std::uint16_t>(first + i);
        if (catalog.find(number)) numbers_[size_++] = number;
    }
}

std::uint16_t TraitPool::take(std::int32_t index) {
    const auto at = static_cast<std::size_t>(index);
    const std::uint16_t number = numbers_[at];
    for (std::size_t i = at + 1; i < size_; ++i) numbers_[i - 1] = numbers_[i];
    --size_;
    return number;
}

LeaderBuilder::LeaderBuilder(const GenerationRequest& request, const StringCatalog& catalog,
                             MessageReport report)
    : request_(request), catalog_(catalog), report_(std::move(report)) {
    namespace full = catalog::full;
    struct List {
        std::uint16_t first;
        int count;
    };
    const List lists[] = {
        {full::kLandTraitsFirst,
         request.ftmCompatible ? full::kLandTraitCountFtm : full::kLandTraitCount},
        {full::kAirTraitsFirst, full::kAirTraitCount},
        {full::kSeaTraitsFirst, full::kSeaTraitCount},
    };
    for (std::size_t i = 0; i < traitPools_.size(); ++i) {
        // old_guard heads every list.
        const int skip = request.noOldGuard ? 1 : 0;
        traitPools_[i].fill(catalog, static_cast<std::uint16_t>(lists[i].first + skip),
                            lists[i].count - skip);
    }
}

[[gnu::always_inline]] inline void LeaderBuilder::drawTraits(LeaderPick& pick, std::int32_t type,
                                                             std::uint32_t t,
                                                             RandomSource& random) const {
    static constexpr TraitPool kNoTraits;
    const bool known = type >= kLand && type <= kSea;
    if (!known) report_(catalog::full::kMsgWrongLeaderType);
    const TraitPool& pool = known ? traitPools_[static_cast<std::size_t>(type - kLand)] : kNoTraits;

    // One value, t, steers the whole trait step of a leader.
    const double spread = static_cast<double>(request_.maxTraitCount / 2);

    std::int32_t target = 0;
    switch (request_.traitMode) {
        case TraitMode::Uniform:
            takeUniformTraits(pick, pool, t,
                              NormalGenerator::wholeMagnitudeOfOne(random, spread, spread));
            break;
        case TraitMode::Normal: {
            TraitPool left = pool;
            NormalGenerator normal(spread, spread);
            target = scaledDraw(t, request_.maxTraitCount);
            for (std::int32_t taken = 0; taken < target && !left.empty(); ++taken) {
                const std::int32_t index = normal.drawWholeMagnitude(random);
                if (index >= request_.maxTraitCount || index >= left.size()) break;
                pick.addTrait(left.take(index));
            }
            break;
        }
        case TraitMode::None:
            break;
    }
}

}  // namespace leadercore
