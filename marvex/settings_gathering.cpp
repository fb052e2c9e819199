// The gathering of the six pages into the snapshot and back, and the page switch.
#include "main_dialog.h"
#include "marvex_ids.h"
#include "modpanel/mod_panel_ids.h"
#include "records/utf.h"

namespace marvex {

namespace {

std::u16string portraitPageError(leadercore::Language language) {
    switch (language) {
        case leadercore::Language::Chinese:
            return u"TAB5错误1!";
        case leadercore::Language::English:
            return u"TAB5 error 1!";
    }
    return {};
}

}  // namespace

bool CMarvexDlg::gatherSettings() {
    tab1_.gather(settings_);
    tab2_.gather(settings_);
    tab3_.gather(settings_);
    tab4_.gather(settings_);
    if (!tab5_.gather(settings_)) {
        paneWording_.show(outputText_, [this] { return portraitPageError(services().language); });
        load();
        return false;
    }
    return true;
}

std::optional<leadercore::GenerationSettings> CMarvexDlg::currentSettings() {
    if (!gatherSettings()) return std::nullopt;
    save();  // a count box without a number keeps its member, as for a run
    leadercore::GenerationSettings current = settings_;
    // A run starts where page 0's first ID says, as Generate places it.
    current.firstId = modPanel_.shown().firstId;
    return current;
}

void CMarvexDlg::showSettings(const leadercore::GenerationSettings& settings) {
    settings_ = settings;
    tab1_.show(settings);
    tab2_.show(settings);
    tab3_.show(settings);
    tab4_.show(settings);
    tab5_.show(settings);
    page(0).surface().setText(modpanel::ids::kFirstId,
                              leadercore::fromUtf8(std::to_string(settings.firstId)));
    load();
}

void CMarvexDlg::showPage(int index) {
    // An index out of range leaves the visibility of the pages as it was.
    if (index >= 0 && index < ids::kPageCount) {
        for (int other = 0; other < ids::kPageCount; ++other) {
            page(other).surface().showWindow(other == index);
        }
    }
    // A refusal does not stop the switch: the tab still changes, and outputText_ carries the
    // error.
    gatherSettings();
    surface().setCurrentIndex(ids::kTabs, index);
    load();
}

}  // namespace marvex
