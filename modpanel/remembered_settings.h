#pragma once
// The mod controls as the user left them, kept in the per-user settings store: the first ID,
// the next free range, the seed and the folders, under names of their own beside the
// language choice. A value the store lacks, or one that does not read back, starts as on
// every first start.
#include "dialogkit/user_settings.h"
#include "modpanel/mod_settings.h"

namespace modpanel {

ModSettings readRememberedSettings(const dialogkit::UserSettings& store);

// Writes what differs between `before` (what the store holds) and `now`, and nothing when
// nothing changed, so that a user who changes nothing leaves no trace. `before` becomes
// what was written; a value the store refused stays as it was there.
void rememberChanges(dialogkit::UserSettings& store, ModSettings& before, const ModSettings& now);

}  // namespace modpanel
