#pragma once
// Turns one fresh record into a complete random leader, from the settings snapshot, the
// catalog's pools and trait keys, and the random source. Every setting combination yields
// a record; the builder never refuses.
#include <cstdint>
#include <functional>

#include "generation_settings.h"
#include "leader_record.h"
#include "random_source.h"
#include "string_catalog.h"

namespace leadercore {

class LeaderBuilder {
public:
    // Reports a catalog message to the user (a leader type outside land/air/sea).
    using MessageReport = std::function<void(std::uint16_t message)>;

    LeaderBuilder(const GenerationSettings& settings, const StringCatalog& catalog,
                  RandomSource& random, MessageReport report)
        : settings_(settings), catalog_(catalog), random_(random), report_(std::move(report)) {}

    // Fills `record`, which holds the defaults of a fresh record.
    void build(LeaderRecord& record, std::int32_t id, std::int32_t type);

private:
    std::int32_t drawPortrait(std::int32_t id);
    void drawName(LeaderRecord& record);
    void drawTraits(LeaderRecord& record, std::int32_t type);

    const GenerationSettings& settings_;
    const StringCatalog& catalog_;
    RandomSource& random_;
    MessageReport report_;
};

}  // namespace leadercore
