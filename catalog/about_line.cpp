#include "about_line.h"

#include <cstdint>

#include "catalog_numbers.h"

namespace catalog {

namespace {

std::u16string entry(const leadercore::StringCatalog& catalog, std::uint16_t number) {
    std::u16string text;
    catalog.lookup(number, text);
    return text;
}

}  // namespace

std::u16string aboutMakerLine(const leadercore::StringCatalog& catalog) {
    return entry(catalog, kAboutMakerName) + u" " + entry(catalog, kAboutMakerTag) + u" " +
           entry(catalog, kAboutCopyrightNote);
}

}  // namespace catalog
