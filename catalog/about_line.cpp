/*
 * Joins three texts looked up in the given catalog into one line, separated by single spaces.
 */
#include "catalog/about_line.h"

#include "records/catalog_numbers.h"

namespace catalog {

std::u16string aboutMakerLine(const leadercore::StringCatalog& catalog) {
    return catalog.text(kAboutMakerName) + u" " + catalog.text(kAboutMakerTag) + u" " +
           catalog.text(kAboutCopyrightNote);
}

}  // namespace catalog
