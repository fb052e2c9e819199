#pragma once
// A reading failure in leadergen's English, as leadergen has always written it: the folder
// or file (and line), then why, one clause without a full stop.
#include <string>

#include "mods/read_failure.h"

namespace modids {

std::string englishReadFailure(const ReadFailure& failure);

}  // namespace modids
