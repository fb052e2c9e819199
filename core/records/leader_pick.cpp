/*
 * Resolves a pick's catalog numbers into a record. Name and country are copied into the record's
 * own strings, whereas type and traits stay views of the catalog's texts. Loyalty and the history
 * fields are not touched, so they keep what the record held before.
 */
#include "records/leader_pick.h"

#include "records/decimal_text.h"

namespace leadercore {

std::u16string_view pickedText(const StringCatalog& catalog, std::uint16_t number) {
    if (number == 0) return {};
    const std::u16string_view* text = catalog.find(number);
    return text ? *text : std::u16string_view{};
}

void applyPick(const LeaderPick& pick, const StringCatalog& catalog, std::u16string_view country,
               LeaderRecord& record) {
    record.id = pick.id;
    record.picture = pick.picture;
    switch (pick.nameForm) {
        case NameForm::One:
            record.name.assign(pickedText(catalog, pick.firstName));
            break;
        case NameForm::Two:
            record.name.assign(pickedText(catalog, pick.firstName));
            record.name.push_back(u' ');
            record.name.append(pickedText(catalog, pick.secondName));
            break;
        case NameForm::Default:
            break;
    }
    // Comes after the switch so that the number lands in front of whichever name was chosen, with
    // no blank between: maxSkill 4 and "Otto" give "4Otto".
    if (pick.maxSkillBeforeName) record.name.insert(0, decimalText(pick.maxSkill));
    record.country.assign(country);
    record.type = pickedText(catalog, pick.typeWord);
    record.skill = pick.skill;
    record.max_skill = pick.maxSkill;
    record.traits.clear();
    for (std::uint8_t i = 0; i < pick.traitCount; ++i)
        record.traits.push_back(pickedText(catalog, pick.traits[i]));
}

}  // namespace leadercore
