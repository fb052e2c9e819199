/*
 * Offers two ways to number leader portraits, generated numbers or an existing set from a list
 * filled out of the catalog, and carries the choice to and from the generation settings. The two
 * check boxes exclude each other only through choose(), which the click handlers and show() share.
 * gather() reads the controls into the settings, and show() writes the settings back into the
 * controls.
 */
#include "portrait_page.h"

#include "marvex_ids.h"
#include "records/catalog_numbers.h"

namespace marvex {

using dialogkit::Event;

bool CTab5::onInitDialog() {
    SettingsPage::onInitDialog();
    auto& s = surface();
    // Row n shows catalog text kPortraitSetFirst + n, so the rows have to stay in catalog order:
    // gather() derives the set number from the row alone.
    for (int set = 0; set < catalog::full::kPortraitSetCount; ++set) {
        std::u16string name;
        catalog().lookup(static_cast<std::uint16_t>(catalog::full::kPortraitSetFirst + set), name);
        s.insertItem(ids::kPortraitSetList, set, name);
    }
    s.setCurrentIndex(ids::kPortraitSetList, 0);
    s.on(ids::kSamePortrait, Event::Clicked, [this] {
        surface().setEnabled(ids::kPortraitNumber, surface().checkState(ids::kSamePortrait) == 1);
    });
    s.on(ids::kPortraitsGenerated, Event::Clicked,
         [this] { choose(ids::kPortraitsGenerated, ids::kPortraitsFromSet); });
    s.on(ids::kPortraitsFromSet, Event::Clicked,
         [this] { choose(ids::kPortraitsFromSet, ids::kPortraitsGenerated); });
    // Picking a portrait set means using an existing set.
    s.on(ids::kPortraitSetList, Event::SelectionChanged, [this] {
        updateData(true);
        choose(ids::kPortraitsFromSet, ids::kPortraitsGenerated);
    });
    return true;
}

void CTab5::doDataExchange(dialogkit::DataExchange& dx) {
    dx.integer(ids::kPortraitNumber, portraitNumber_);
    dx.check(ids::kSamePortrait, samePortrait_);
}

// Sets both boxes whatever they held before, so a second click on the box already on cannot leave
// both off.
void CTab5::choose(int on, int off) {
    surface().setCheckState(off, 0);
    surface().setCheckState(on, 1);
}

bool CTab5::gather(leadercore::GenerationSettings& settings) {
    updateData(true);
    const auto& s = surface();
    const bool generated = s.checkState(ids::kPortraitsGenerated) == 1;
    const bool fromSet = s.checkState(ids::kPortraitsFromSet) == 1;
    if (!generated && !fromSet) return false;
    settings.samePortrait = s.checkState(ids::kSamePortrait) == 1 ? 1 : 0;
    if (generated) {
        settings.portraitMode = leadercore::kPortraitsGenerated;
        // Set 0 goes with generated portraits; the list's sets count from 1.
        settings.portraitSet = 0;
    }
    if (fromSet) {
        settings.portraitMode = leadercore::kPortraitsFromSet;
        // Rows count from 0 and sets from 1: the third row, index 2, is stored as set 3, and
        // show() subtracts the 1 again.
        settings.portraitSet = s.currentIndex(ids::kPortraitSetList) + 1;
    }
    // With the box off, the settings keep the number they already had.
    if (settings.samePortrait == 1) settings.portraitNumber = portraitNumber_;
    return true;
}

void CTab5::show(const leadercore::GenerationSettings& settings) {
    auto& s = surface();
    if (settings.portraitMode == leadercore::kPortraitsFromSet) {
        s.setCurrentIndex(ids::kPortraitSetList, settings.portraitSet - 1);
        choose(ids::kPortraitsFromSet, ids::kPortraitsGenerated);
    } else {
        choose(ids::kPortraitsGenerated, ids::kPortraitsFromSet);
    }
    // Both members must be set before updateData(false), which copies them into the controls.
    samePortrait_ = settings.samePortrait;
    portraitNumber_ = settings.portraitNumber;
    updateData(false);
    s.setEnabled(ids::kPortraitNumber, samePortrait_ == 1);
}

}  // namespace marvex
