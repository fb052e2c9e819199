// The gathering of the six pages into the snapshot, and the page switch.
#include "main_dialog.h"
#include "marvex_ids.h"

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
