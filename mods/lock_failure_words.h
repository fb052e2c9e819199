#pragma once
// A lock failure in leadergen's English: the lock file's name and why, one clause without a
// full stop, as leadergen has always written it after "cannot lock ".
#include <string>

#include "mods/lock_failure.h"

namespace modids {

std::string englishLockFailure(const LockFailure& failure);

}  // namespace modids
