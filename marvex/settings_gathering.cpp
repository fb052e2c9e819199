// The gathering of the six pages into the snapshot and back, and the page switch.
#include "main_dialog.h"
#include "marvex_ids.h"
#include "mod_panel_ids.h"
#include "utf.h"

namespace marvex {

namespace {
constexpr std::u16string_view kPortraitPageError = u"TAB5错误1!";
constexpr std::u16string_view kPortraitPageErrorEnglish = u"TAB5 error 1!";
}  // namespace

bool CMarvexDlg::gatherSettings() {
    tab1_.gather(settings_);
    tab2_.gather(settings_);
    tab3_.gather(settings_);
    tab4_.gather(settings_);
    if (!tab5_.gather(settings_)) {
        outputText_ = services().language == leadercore::Language::English
                          ? kPortraitPageErrorEnglish
                          : kPortraitPageError;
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
    if (index >= 0 && index < ids::kPageCount) {
        for (int other = 0; other < ids::kPageCount; ++other) {
            page(other).surface().showWindow(other == index);
        }
    }
    gatherSettings();
    surface().setCurrentIndex(ids::kTabs, index);
    load();
}

}  // namespace marvex
