/*
 * Moves the dialog's IDs, status text and bar to each type as it starts. The values are set before
 * writeAll, which shows what they hold by then.
 */
#include "runview/dialog_run_progress.h"

namespace runview {

void DialogRunProgress::typeStarted(const leadercore::TypeRange& range) {
    pane_.firstId = range.first;
    pane_.lastId = range.last;
    pane_.outputText = statusText(texts_, range.type);
    if (hideable_ == nullptr) {
        bar_.setProgressRange(range.first, range.last);
        bar_.setProgressPosition(range.first);
        pane_.exchange.writeAll();
        return;
    }
    pane_.exchange.writeAll();
    hideable_->setProgressShown(true);
    // A range such as 11 to 10 is empty.
    if (range.first <= range.last) bar_.setProgressRange(range.first, range.last);
}

}  // namespace runview
