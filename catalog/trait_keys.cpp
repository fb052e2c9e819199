// The game's leader trait keys. "old_guard" leads every list so that the no-old-guard
// setting can skip it by starting one entry later; the land keys that FTM knows come first
// so that the FTM setting can cut the list short.
#include "catalog/trait_keys.h"

namespace catalog::texts {
namespace {

constexpr std::u16string_view kLandKeys[] = {
    u"old_guard",
    u"trickster",
    u"commando",
    u"engineer",
    u"defensive_doctrine",
    u"offensive_doctrine",
    u"fortress_buster",
    u"logistics_wizard",
    u"panzer_leader",
    u"winter_specialist",
    u"desert_fox",
    u"hill_fighter",
    u"jungle_rat",
    u"mountaineer",
    u"ranger",
    u"swamp_fox",
    u"urban_assault_specialist",
};
constexpr std::u16string_view kAirKeys[] = {
    u"old_guard",   u"carpet_bomber", u"fleet_destroyer", u"night_flyer", u"superior_air_tactician",
    u"tank_buster", u"spotter",
};
constexpr std::u16string_view kSeaKeys[] = {
    u"old_guard", u"blockade_runner", u"seawolf", u"superior_tactician", u"spotter",
};

constexpr TraitListTexts kLand{u"陆军将领特技", kLandKeys};
constexpr TraitListTexts kAir{u"空军将领特技", kAirKeys};
constexpr TraitListTexts kSea{u"海军将领特技", kSeaKeys};

}  // namespace

const TraitListTexts& landTraits() {
    return kLand;
}
const TraitListTexts& airTraits() {
    return kAir;
}
const TraitListTexts& seaTraits() {
    return kSea;
}

}  // namespace catalog::texts
