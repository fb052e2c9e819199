#pragma once
// Why a folder could not be locked, in the window's language: every kind of lock failure
// has its own words in the registry, chosen by one switch, with the lock file and the
// system's own words filled in.
#include <string>

#include "mods/lock_failure.h"
#include "records/language.h"

namespace modpanel::text {

std::u16string lockReason(leadercore::Language language, const modids::LockFailure& failure);

}  // namespace modpanel::text
