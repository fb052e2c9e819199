#pragma once
// The maker's line both About boxes show: name, tag and copyright note (entries 211, 212 and
// 214), one space apart, read from the catalog the box is given.
#include <string>

#include "records/string_catalog.h"

namespace catalog {

// A missing entry leaves its place empty; the spaces stay.
std::u16string aboutMakerLine(const leadercore::StringCatalog& catalog);

}  // namespace catalog
