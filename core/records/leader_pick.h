#pragma once
// What the random values chose for one leader, as numbers: catalog numbers for the texts,
// the numbers themselves. A builder draws a pick once; the pick then becomes a record (the
// preview, the tests) or goes straight into bytes (a run, see entry_assembler.h), so both
// forms come from the same draws.
#include <array>
#include <cstdint>
#include <string_view>

#include "records/leader_record.h"
#include "records/string_catalog.h"

namespace leadercore {

enum class NameForm : std::uint8_t {
    Default,  // the record's default name stays
    One,      // the first part alone
    Two,      // first part, one blank, second part
};

// The longest trait list of either program (land).
inline constexpr std::size_t kLongestTraitList = 17;

struct LeaderPick {
    std::int32_t id = 0;
    std::int32_t picture = 0;
    std::int32_t skill = 0;
    std::int32_t maxSkill = 0;
    // Catalog numbers; 0 stands for an empty text.
    std::uint16_t typeWord = 0;
    std::uint16_t firstName = 0;
    std::uint16_t secondName = 0;
    NameForm nameForm = NameForm::Default;
    bool maxSkillBeforeName = false;
    std::uint8_t traitCount = 0;
    std::array<std::uint16_t, kLongestTraitList> traits{};

    void addTrait(std::uint16_t number) { traits[traitCount++] = number; }
};

// The catalog's text of `number`, empty for 0 and for a number without an entry.
std::u16string_view pickedText(const StringCatalog& catalog, std::uint16_t number);

// Fills a record that holds the defaults of a fresh one; `country` as it is to be written
// (the writers upper-case it).
void applyPick(const LeaderPick& pick, const StringCatalog& catalog, std::u16string_view country,
               LeaderRecord& record);

}  // namespace leadercore
