#pragma once
// --check: the IDs that the folders read define more than once, each with every place.
#include <iosfwd>

#include "mods/id_index.h"

namespace leadergen {

// The list goes to `out`, one place a line, and a summary to `err`. Returns the exit
// status: none found, some found, or the list could not be written.
int reportDuplicateIds(const modids::IdIndex& index, int filesRead, std::ostream& out,
                       std::ostream& err);

}  // namespace leadergen
