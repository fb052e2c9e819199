#pragma once
#include "string_catalog.h"

namespace catalog {

// The full generator's catalog (Marvex, leadergen).
const leadercore::StringCatalog& fullCatalog();
// The compact generator's catalog of 624 entries (Kolbrin).
const leadercore::StringCatalog& compactCatalog();

}  // namespace catalog
