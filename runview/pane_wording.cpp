/*
 * Keeps the function that words the pane and the text it last gave. A pane that differs from that
 * text was written by something else.
 */
#include "runview/pane_wording.h"

#include <utility>

namespace runview {

namespace {
constexpr std::u16string_view kLineEnd = u"\r\n";
}  // namespace

void PaneWording::show(std::u16string& pane, Wording wording) {
    wording_ = std::move(wording);
    worded_ = wording_();
    pane = worded_;
}

void PaneWording::addLine(std::u16string& pane, Wording line) {
    if (!wording_ || pane != worded_) {
        // Foreign text is copied, so it stays fixed while lines added under it can still be
        // reworded.
        const std::u16string above = pane;
        wording_ = [above] { return above; };
    }
    show(pane, [above = std::move(wording_), line = std::move(line)] {
        return above() + std::u16string(kLineEnd) + line();
    });
}

void PaneWording::reword(std::u16string& pane) {
    if (!wording_ || pane != worded_) return;
    worded_ = wording_();
    pane = worded_;
}

}  // namespace runview
