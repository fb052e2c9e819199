#pragma once
// One generated leader: exactly the values the game reads from a leader definition.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace leadercore {

// The type word of a leader is catalog entry 254 + its type.
enum LeaderType : std::int32_t { kLand = 1, kAir = 2, kSea = 3 };

// Every run's IDs start here unless told otherwise.
inline constexpr std::int32_t kFirstLeaderId = 590000;

struct HistoryDate {
    std::int32_t year = 1936;
    std::int32_t month = 1;
    std::int32_t day = 1;
};

struct LeaderRecord {
    std::int32_t id = 0;
    std::u16string name = u"Leader's Name";
    std::u16string country = u"REB";
    // Type word and trait keys are catalog texts, which live as long as the program.
    std::u16string_view type = u"land";
    std::int32_t skill = 3;
    std::int32_t max_skill = 3;
    double loyalty = 1.0;
    std::int32_t picture = 60000;
    std::vector<std::u16string_view> traits;
    std::int32_t historyRank = 1;
    HistoryDate historyDate;

    // Back to the defaults of a fresh record, keeping the storage: a run makes one record
    // per leader without an allocation per leader.
    void reset();
};

}  // namespace leadercore
