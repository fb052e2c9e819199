// The gathering of the six pages into the snapshot, and the page switch.
#include "marvex_dlg.h"
#include "marvex_ids.h"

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
    // Pages 1 to 4 have been gathered by now, and a refusal here does not take their values back.
    if (!tab5_.gather(settings_)) {
        outputText_ = services().language == leadercore::Language::English
                          ? kPortraitPageErrorEnglish
                          : kPortraitPageError;
        load();
        return false;
    }
    return true;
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
