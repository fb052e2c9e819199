#pragma once
// Named temporary files that an interrupted program must not leave behind. A signal
// handler reaches only what is global, so this is the one record of the process: fixed
// slots, filled and cleared without locks, read by the handler without allocating.
#include <filesystem>

namespace leadercore::temporaries {

// A file to remove should the process be ended by a signal. A name too long for a slot,
// or one more than the slots hold, is not recorded; the next write's sweep removes it.
void remember(const std::filesystem::path& file);
void forget(const std::filesystem::path& file);

// On interrupt, terminate and hang-up: remove the recorded files, then end as the signal
// would have. A program installs this once, at its start.
void removeOnTerminationSignals();

}  // namespace leadercore::temporaries
