/*
 * Runs the page that sets a leader's name style and name parts. The position in the style list is
 * the style number, and onStyleChanged derives the state of the check boxes from it. gather turns
 * the controls into settings; show goes the other way, passing through onStyleChanged first so
 * that the boxes are locked or freed as after a user's choice.
 */
#include "name_page.h"

#include "marvex_ids.h"
#include "records/catalog_numbers.h"

namespace marvex {

using leadercore::GenerationSettings;

bool CTab1::onInitDialog() {
    SettingsPage::onInitDialog();
    auto& s = surface();
    fillStyleList();
    // Chosen before the handler is attached, so onStyleChanged does not run for this first choice.
    s.setCurrentIndex(ids::kNameStyleList, leadercore::kStyleEnglish);
    s.on(ids::kNameStyleList, dialogkit::Event::SelectionChanged, [this] { onStyleChanged(); });
    s.on(ids::kSurname, dialogkit::Event::Clicked,
         [this] { keepOneNamePart(ids::kSurname, ids::kGivenName); });
    s.on(ids::kGivenName, dialogkit::Event::Clicked,
         [this] { keepOneNamePart(ids::kGivenName, ids::kSurname); });
    return true;
}

void CTab1::fillStyleList() {
    auto& s = surface();
    for (int style = 0; style < catalog::full::kNameStyleCount; ++style) {
        std::u16string name;
        // Style n has catalog number kNameStyleFirst + n. The row is inserted whatever the lookup
        // answers, which keeps list positions equal to style numbers.
        catalog().lookup(static_cast<std::uint16_t>(catalog::full::kNameStyleFirst + style), name);
        s.insertItem(ids::kNameStyleList, style, name);
    }
}

// The style names in the new language; the chosen style stays chosen.
void CTab1::onLanguageChanged() {
    auto& s = surface();
    // Read before clearing, as the cleared list no longer holds the choice.
    const int chosen = s.currentIndex(ids::kNameStyleList);
    s.clearItems(ids::kNameStyleList);
    fillStyleList();
    s.setCurrentIndex(ids::kNameStyleList, chosen);
}

void CTab1::onStyleChanged() {
    auto& s = surface();
    // Reset for every style; only the Chinese branch checks the box again, and it stays disabled
    // even then.
    s.setCheckState(ids::kChineseCharacters, 0);
    s.setEnabled(ids::kChineseCharacters, false);
    const int style = s.currentIndex(ids::kNameStyleList);
    // These styles have no given names, so the boxes are fixed at surname only and locked.
    if (catalog::styleHasSurnamesOnly(style)) {
        s.setCheckState(ids::kSurname, 1);
        s.setCheckState(ids::kGivenName, 0);
        s.setEnabled(ids::kSurname, false);
        s.setEnabled(ids::kGivenName, false);
    } else if (style == leadercore::kStyleChinese) {
        // Both parts and the Chinese characters; the enabled states stay as they were.
        s.setCheckState(ids::kSurname, 1);
        s.setCheckState(ids::kGivenName, 1);
        s.setCheckState(ids::kChineseCharacters, 1);
    } else {
        s.setCheckState(ids::kSurname, 1);
        s.setCheckState(ids::kGivenName, 1);
        s.setEnabled(ids::kSurname, true);
        s.setEnabled(ids::kGivenName, true);
    }
}

void CTab1::keepOneNamePart(int clicked, int other) {
    // With surname 1 and given name 0, a click on surname makes both 0, and this sets surname back
    // to 1.
    if (surface().checkState(other) == 0) surface().setCheckState(clicked, 1);
}

void CTab1::gather(GenerationSettings& settings) {
    const auto& s = surface();
    settings.nameStyle = s.currentIndex(ids::kNameStyleList);
    const bool surname = s.checkState(ids::kSurname) == 1;
    const bool given = s.checkState(ids::kGivenName) == 1;
    // With neither box checked, nameMode keeps the value it came with; keepOneNamePart prevents
    // that state for clicks.
    if (surname && given) {
        settings.nameMode = leadercore::kGivenAndSurname;
    } else if (given) {
        settings.nameMode = leadercore::kGivenNameOnly;
    } else if (surname) {
        settings.nameMode = leadercore::kSurnameOnly;
    }
    settings.givenNameChecked = given ? 1 : 0;
}

void CTab1::show(const GenerationSettings& settings) {
    auto& s = surface();
    // The index goes first because onStyleChanged reads the style from the list.
    s.setCurrentIndex(ids::kNameStyleList, settings.nameStyle);
    onStyleChanged();
    // A style of surnames only keeps its boxes as the style change left them.
    if (catalog::styleHasSurnamesOnly(settings.nameStyle)) return;
    // Overrides the two checks the style change just set. Each box is cleared only by the mode
    // naming the other part alone: kSurnameOnly gives 1 and 0, kGivenNameOnly 0 and 1,
    // kGivenAndSurname 1 and 1.
    s.setCheckState(ids::kSurname, settings.nameMode != leadercore::kGivenNameOnly ? 1 : 0);
    s.setCheckState(ids::kGivenName, settings.nameMode != leadercore::kSurnameOnly ? 1 : 0);
}

}  // namespace marvex
