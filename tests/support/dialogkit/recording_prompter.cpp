/*
 * Stands in for the user at modal dialogs and popup menus: each call is recorded, then answered
 * from prepared scripts or a fixed answer, without waiting.
 */
#include "recording_prompter.h"

namespace dialogkit::testing {

std::vector<std::u16string> RecordingPrompter::texts() const {
    std::vector<std::u16string> result;
    for (const Box& box : boxes) result.push_back(box.text);
    return result;
}

int ScriptedModalLoop::runDialog(Surface& dialog) {
    dialogTitles.push_back(dialog.title());
    dialog.showWindow(true);
    if (!scripts_.empty()) {
        DialogScript script = std::move(scripts_.front());
        // Removed before it runs, so a dialog opened by the script takes the next one.
        scripts_.pop_front();
        script(dialog);
    }
    // Guarantees a result to dereference below.
    if (!dialog.endResult()) dialog.endDialog(kIdCancel);
    return *dialog.endResult();
}

int ScriptedModalLoop::trackPopupMenu(Surface&, const MenuSpec& menu, Point screenPos) {
    Popup popup{{}, menu.items.size(), screenPos};
    if (!menu.items.empty()) popup.firstItem = std::u16string(menu.items.front().caption);
    popups.push_back(popup);
    return popupAnswer_;
}

}  // namespace dialogkit::testing
