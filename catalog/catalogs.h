#pragma once
#include "records/language.h"
#include "records/string_catalog.h"

namespace catalog {

// The full generator's catalog (Marvex, leadergen).
const leadercore::StringCatalog& fullCatalog(
    leadercore::Language language = leadercore::Language::Chinese);
// The compact generator's catalog of 624 entries (Kolbrin).
const leadercore::StringCatalog& compactCatalog(
    leadercore::Language language = leadercore::Language::Chinese);

}  // namespace catalog
