#pragma once
// Why the listed folders could not be read, in the window's language: every kind of reading
// failure has its own words in the registry, chosen by one switch, with the folder or file
// (and line) and the system's own words filled in.
#include <string>

#include "mods/read_failure.h"
#include "records/language.h"

namespace modpanel::text {

std::u16string readReason(leadercore::Language language, const modids::ReadFailure& failure);

}  // namespace modpanel::text
