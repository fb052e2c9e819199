#pragma once
// What the builder, the plan and the run take: one generation's choices, typed. Each
// program makes it once from its own settings (the full generator's snapshot, leadergen's
// options) and the core reads nothing else.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/leader_record.h"  // the leader types and the first ID
#include "runs/generation_choices.h"

namespace leadercore {

// lastId (one past the last ID of a run) may not exceed this.
inline constexpr std::int32_t kLastIdLimit = 999999;
// A run placed elsewhere (leadergen --first-id, the mod controls' first ID) keeps the same
// room, as far as 32-bit IDs reach: lastId at most firstId + kRunRoom and one past the
// highest ID.
inline constexpr std::int64_t kRunRoom = std::int64_t{kLastIdLimit} - kFirstLeaderId;
inline constexpr std::int64_t kHighestLeaderId = INT32_MAX;
// The lowest and highest first ID a run may be given.
inline constexpr std::int32_t kLowestFirstId = 1;
inline constexpr std::int32_t kHighestFirstId = INT32_MAX;

struct GenerationRequest {
    NameStyle nameStyle = NameStyle::English;
    // Empty when no name part was chosen: the record's default name stays.
    std::optional<NameMode> nameMode = NameMode::GivenAndSurname;
    // The given name is wanted, which decides the file's code page (see codePageForRun).
    bool givenNameChecked = true;
    std::u16string countryTag;
    bool allowCustomCountry = false;
    // The tags the listed game and mod folders define (common/countries.txt): known as the
    // game's own.
    std::vector<std::u16string> modTags;
    std::int32_t skillCeiling = 3;
    bool skillBeforeName = true;
    bool noOldGuard = false;
    bool ftmCompatible = false;
    std::int32_t maxTraitCount = 3;
    TraitMode traitMode = TraitMode::Uniform;
    Portraits portraits = Portraits::Sequential;
    // Portraits::FromSet: the set drawn from; empty draws from the wide range of no set.
    std::optional<PortraitSet> portraitSet;
    std::int32_t portraitNumber = kFirstLeaderId;  // Portraits::Same
    std::int32_t firstId = kFirstLeaderId;
    std::int32_t landCount = 0;
    std::int32_t airCount = 0;
    std::int32_t seaCount = 0;
    // Generation by ID range, which has no counts of its own: refused.
    bool byIdRange = false;
};

}  // namespace leadercore
