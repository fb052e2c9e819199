/*
 * Builds, for each generator, the list of English texts that overwrite the Chinese ones in an
 * otherwise finished table. A shared step places the common labels at numbers worked out from a
 * few starting points of the program, then appends the texts that only this program has. The lists
 * need no number order, because EntryTable::translate looks up each number separately, but every
 * number in them must exist in that program's catalog or the lookup throws.
 */
#include "catalog/english_texts.h"

#include <vector>

#include "records/catalog_numbers.h"

namespace catalog::texts {
namespace {

// Both catalogs: the About menu text, the type list and the trait list headers.
constexpr std::u16string_view kAboutMenuText = u"About Marvex(&A)...";
constexpr std::u16string_view kTypeList[] = {u"Type", u"Land", u"Air", u"Naval"};
constexpr std::u16string_view kStyleListHeader = u"Style";
constexpr std::u16string_view kStyleListEnd = u"End of name styles";
// Same order as the Chinese style names, since they are matched by position alone: index 0
// replaces 英格兰风格. A program with fewer styles uses only the front of the list.
constexpr std::u16string_view kStyleNames[] = {
    u"English", u"German", u"French", u"Russian", u"Swedish", u"Ukrainian", u"Chinese",
};
constexpr std::u16string_view kLandTraitsHeader = u"Land leader traits";
constexpr std::u16string_view kAirTraitsHeader = u"Air leader traits";
constexpr std::u16string_view kSeaTraitsHeader = u"Naval leader traits";

constexpr std::uint16_t kAboutMenuEntry = 220;
constexpr std::uint16_t kTypeListEntry = 250;

// An entry missing here raises no error: the English catalog silently keeps the text it was built
// with. That is how 449 stays a reserved entry, while 457 gets a real caption in place of its
// reserved text.
constexpr NumberedText kFullOnly[] = {
    // Short enough for all six tabs to stand in one row of the tab control; the first page
    // holds the IDs a run takes (first ID, the mods' folders) and the seed.
    {300, u"IDs"},
    {301, u"Name"},
    {302, u"Tag"},
    {303, u"Skill"},
    {304, u"Trait"},
    {305, u"Face"},
    {380, u"Traits"},
    {381, u"Land traits"},
    {382, u"Air traits"},
    {383, u"Naval traits"},
    {400, u"None"},
    {401, u"Import settings"},
    {402, u"Export settings"},
    {410, u"Names page"},
    {411, u"Surname"},
    {412, u"Given name"},
    {413, u"Chinese script"},
    {420, u"Country page"},
    {421, u"Custom tags"},
    {430, u"Skill page"},
    {431, u"Skill before name"},
    {432, u"Maximum skill"},
    {433, u"Random maximum skill"},
    {441, u"No old_guard trait"},
    {442, u"FTM compatible"},
    {443, u"Custom trait set"},
    {444, u"Most traits"},
    {445, u"Trait count spread"},
    {446, u"Uniform"},
    {447, u"Normal"},
    {448, u"None"},
    {451, u"In sequence"},
    {452, u"Existing portraits"},
    {453, u"Portrait ID (no L)"},
    {454, u"Same portrait"},
    {455, u"Generate"},
    {456, u"Use existing"},
    {457, u"Portrait set:"},
    {full::kMsgDataFormatError, u"Data format error!"},
    {full::kMsgFileCreateFailed, u"Could not create Leaders.txt!"},
    {full::kMsgFirstIdAboveLast, u"First ID is above last ID!"},
    {full::kMsgTagEmpty, u"Country tag must not be empty!"},
    {full::kMsgTagUnknown, u"No such country tag!"},
    {full::kMsgEnterCounts, u"Please enter leader counts!"},
    {full::kMsgRandomFailed, u"Random number failure!"},
    {full::kMsgWrongLeaderType, u"Wrong leader type!"},
    {full::kMsgChooseMode, u"Please choose a way to create leaders!"},
    {full::kMsgCountsOutOfRange, u"Leader counts are out of range!"},
    {full::kMsgSkillEditSliderMismatch, u"Edit and slider controls disagree!"},
    {full::kSettingsTreeRoot, u"Tree control"},
    {full::kSettingsTreeFirstChild, u"Surname"},
    {full::kSettingsTreeFirstChild + 1, u"Given name"},
    {full::kSettingsTreeFirstChild + 2, u"Country tag"},
    {full::kSettingsTreeFirstChild + 3, u"Skill"},
};

struct Numbers {
    std::uint16_t styleHeader;  // the header; the styles follow it, the end marker them
    // Styles only, without the header and the end marker.
    int styleCount;
    std::uint16_t landTraits;  // first key; the header sits just before it
    std::uint16_t airTraits;
    std::uint16_t seaTraits;
};

// Has to arrive at the same numbers as the catalog's own layout code. The casts are needed because
// the sums are wider than 16 bits and braces do not allow narrowing.
std::vector<NumberedText> build(const Numbers& n, std::span<const NumberedText> own) {
    std::vector<NumberedText> texts{{kAboutMenuEntry, kAboutMenuText}};
    for (std::size_t i = 0; i < std::size(kTypeList); ++i) {
        texts.push_back({static_cast<std::uint16_t>(kTypeListEntry + i), kTypeList[i]});
    }
    texts.push_back({n.styleHeader, kStyleListHeader});
    for (int i = 0; i < n.styleCount; ++i) {
        texts.push_back({static_cast<std::uint16_t>(n.styleHeader + 1 + i),
                         kStyleNames[static_cast<std::size_t>(i)]});
    }
    // With a header at 260 and five styles, the names go to 261 to 265 and the end marker to 266.
    texts.push_back({static_cast<std::uint16_t>(n.styleHeader + 1 + n.styleCount), kStyleListEnd});
    // One below the first key, where addTraitList puts the header.
    texts.push_back({static_cast<std::uint16_t>(n.landTraits - 1), kLandTraitsHeader});
    texts.push_back({static_cast<std::uint16_t>(n.airTraits - 1), kAirTraitsHeader});
    texts.push_back({static_cast<std::uint16_t>(n.seaTraits - 1), kSeaTraitsHeader});
    texts.insert(texts.end(), own.begin(), own.end());
    return texts;
}

}  // namespace

std::span<const NumberedText> englishFullTexts() {
    // Built on the first call and never changed afterwards, so the returned span stays valid. The
    // header number is passed as one below the first style.
    static const std::vector<NumberedText> texts =
        build({full::kNameStyleFirst - 1, full::kNameStyleCount, full::kLandTraitsFirst,
               full::kAirTraitsFirst, full::kSeaTraitsFirst},
              kFullOnly);
    return texts;
}

std::span<const NumberedText> englishCompactTexts() {
    // The compact list count includes the header, so one is taken off to get the styles. This
    // program has no texts of its own, and the empty span adds nothing.
    static const std::vector<NumberedText> texts =
        build({compact::kStyleListFirst, compact::kStyleListCount - 1, compact::kLandTraitsFirst,
               compact::kAirTraitsFirst, compact::kSeaTraitsFirst},
              {});
    return texts;
}

}  // namespace catalog::texts
