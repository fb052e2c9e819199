/*
 * Resets a record field by field from one shared default instance, so a field added to
 * LeaderRecord keeps its old value until it is copied here too.
 */
#include "records/leader_record.h"

namespace leadercore {

void LeaderRecord::reset() {
    static const LeaderRecord kDefaults;
    id = kDefaults.id;
    name.assign(kDefaults.name);
    country.assign(kDefaults.country);
    type = kDefaults.type;
    skill = kDefaults.skill;
    max_skill = kDefaults.max_skill;
    loyalty = kDefaults.loyalty;
    picture = kDefaults.picture;
    traits.clear();
    historyRank = kDefaults.historyRank;
    historyDate = kDefaults.historyDate;
}

}  // namespace leadercore
