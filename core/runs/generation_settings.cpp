/*
 * Converts the snapshot's raw numbers into the typed request, field by field, with choiceOf
 * guarding the enum casts. The request's modTags stay empty, as the snapshot has no field for
 * them.
 */
#include "runs/generation_settings.h"

namespace leadercore {

namespace {

// `number` as a choice when it is one of the values up to `last`.
template <typename Choice>
std::optional<Choice> choiceOf(std::int32_t number, Choice last) {
    // Both ends are checked before the cast, so no value without an enumerator gets through: with
    // Chinese at 6, a style of 7 or -1 gives nullopt.
    if (number < 0 || number > choiceNumber(last)) return std::nullopt;
    return static_cast<Choice>(number);
}

Portraits portraitsOf(const GenerationSettings& s) {
    // The set option wins over samePortrait, which counts only in the other mode.
    if (s.portraitMode == kPortraitsFromSet) return Portraits::FromSet;
    return s.samePortrait != 0 ? Portraits::Same : Portraits::Sequential;
}

}  // namespace

GenerationRequest generationRequest(const GenerationSettings& s) {
    GenerationRequest r;
    r.nameStyle = choiceOf(s.nameStyle, NameStyle::Chinese).value_or(NameStyle::English);
    // No fallback here: an unknown mode stays empty, which keeps the record's default name.
    r.nameMode = choiceOf(s.nameMode, NameMode::SurnameOnly);
    // Only exactly 1 counts as checked, unlike the flags below that take any nonzero number.
    r.givenNameChecked = s.givenNameChecked == 1;
    r.countryTag = s.countryTag;
    r.allowCustomCountry = s.allowCustomCountry != 0;
    r.skillCeiling = s.skillCeiling;
    r.skillBeforeName = s.skillBeforeName != 0;
    r.noOldGuard = s.noOldGuard != 0;
    r.ftmCompatible = s.ftmCompatible != 0;
    r.maxTraitCount = s.maxTraitCount;
    r.traitMode = choiceOf(s.traitDistribution, TraitMode::None).value_or(TraitMode::None);
    r.portraits = portraitsOf(s);
    // The snapshot numbers the sets from 1, after the list's "no set" 0.
    if (s.portraitSet >= 1) r.portraitSet = choiceOf(s.portraitSet - 1, PortraitSet::JAP);
    r.portraitNumber = s.portraitNumber;
    r.firstId = s.firstId;
    r.landCount = s.landCount;
    r.airCount = s.airCount;
    r.seaCount = s.seaCount;
    r.byIdRange = s.byIdRange == 1;
    return r;
}

}  // namespace leadercore
