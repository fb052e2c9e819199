// The country tags of the game, in the order both catalogs list them (rebels first, then
// the major powers, whose portrait sets the portrait page names).
#include "catalog/country_tags.h"

#include <iterator>

namespace catalog::texts {
namespace {

// The position decides the number, and the two catalogs start differently: the full one puts REB
// at kCountryTagFirst, while the compact one puts a header at kCountryTagHeader and REB one after
// it. GER, at index 1, is thus kCountryTagFirst + 1 in one and kCountryTagHeader + 2 in the other.
// Moving a tag changes its number in both.
constexpr std::u16string_view kCountryTags[] = {
    u"REB", u"GER", u"ENG", u"SOV", u"USA", u"JAP", u"FRA", u"ITA", u"DEN", u"ICL", u"EST", u"FIN",
    u"LAT", u"LIT", u"NOR", u"SCA", u"SWE", u"BEL", u"FLA", u"HOL", u"IRE", u"LUX", u"SCO", u"VIC",
    u"WLL", u"AUS", u"CZE", u"CRO", u"DDR", u"DFR", u"HUN", u"POL", u"ROM", u"SLO", u"SLV", u"SCH",
    u"EUS", u"POR", u"RSI", u"SPA", u"SPR", u"ALB", u"BOS", u"BUL", u"GRE", u"MTN", u"SER", u"YUG",
    u"BLR", u"PRI", u"RUS", u"SIB", u"TAN", u"TRA", u"UKR", u"AFG", u"ARA", u"ARM", u"AZB", u"CYP",
    u"GEO", u"IRQ", u"ISR", u"JOR", u"LEB", u"OMN", u"OTT", u"PAL", u"PER", u"SAU", u"SYR", u"TUR",
    u"YEM", u"KAZ", u"KUR", u"KYG", u"TAJ", u"TRK", u"UZB", u"BHU", u"IND", u"NEP", u"PAK", u"CGX",
    u"CHC", u"CHI", u"CSX", u"CXB", u"CYN", u"KOR", u"MAN", u"MEN", u"MON", u"PRK", u"SIK", u"TIB",
    u"BRU", u"BUR", u"CMB", u"IDC", u"INO", u"LAO", u"MLY", u"PHI", u"SAR", u"SIA", u"VIE", u"ALG",
    u"EGY", u"LBY", u"MOR", u"SUD", u"TUN", u"BEN", u"GLD", u"GUI", u"LIB", u"MAL", u"NIG", u"SIE",
    u"KON", u"EAF", u"ETH", u"GAB", u"CAM", u"SOM", u"ANG", u"EQA", u"MAD", u"MOZ", u"NAM", u"RHO",
    u"SAF", u"AST", u"NZL", u"CAL", u"CAN", u"CSA", u"QUE", u"CUB", u"COS", u"DOM", u"GUA", u"HAI",
    u"HON", u"NIC", u"PAN", u"SAL", u"ARG", u"BOL", u"BRA", u"CHL", u"COL", u"ECU", u"GUY", u"MEX",
    u"PAR", u"PRU", u"TEX", u"URU", u"VEN",
};

// Keeps the published count equal to the list. The catalogs add the span at its own length, so
// they would not notice a difference themselves.
static_assert(std::size(kCountryTags) == kCountryTagCount);

}  // namespace

std::span<const std::u16string_view> countryTags() {
    return kCountryTags;
}

}  // namespace catalog::texts
