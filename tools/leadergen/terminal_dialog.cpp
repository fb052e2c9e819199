/*
 * Puts status texts and a progress bar on one stream without mixing them on a line. barDrawn_
 * records that the cursor still stands behind a bar; a text that gets printed ends that line
 * first, and the bar comes back with a later position.
 */
#include "terminal_dialog.h"

#include <ostream>

#include "utf.h"

namespace leadergen {

namespace {
constexpr int kBarWidth = 40;
constexpr int kFullPercent = 100;
}  // namespace

void TerminalDialog::show(std::u16string_view text) {
    // The run loads a message and then shows it in a box: say it once.
    if (text.empty() || text == lastShown_) return;
    endProgressLine();
    // Just the latest text is compared: A, A, B, A prints as A, B, A.
    lastShown_ = text;
    err_ << leadercore::toUtf8(text) << "\n";
}

void TerminalDialog::writeAll() {
    // Kept even when echoing is off, so that showLastLoad() can still print it.
    lastLoad_ = output_;
    if (echoLoads_) show(output_);
}

void TerminalDialog::warning(std::u16string_view text) {
    show(text);
}

void TerminalDialog::setProgressShown(bool shown) {
    if (!shown) endProgressLine();
}

void TerminalDialog::endProgressLine() {
    if (!barDrawn_) return;
    err_ << "\n";
    barDrawn_ = false;
    // The bar is drawn afresh on the next line.
    redraw_.reset(redraw_.lowest(), redraw_.highest(), kFullPercent);
}

void TerminalDialog::setProgressRange(std::int32_t lowest, std::int32_t highest) {
    redraw_.reset(lowest, highest, kFullPercent);
}

void TerminalDialog::setProgressPosition(std::int32_t position) {
    if (!progressBar_ || !redraw_.changes(position)) return;
    const auto percent = static_cast<int>(redraw_.drawn());
    // Integer division rounds down: 99 percent gives 99 * 40 / 100 = 39 marks.
    const int filled = percent * kBarWidth / kFullPercent;
    err_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') << "] " << percent << "%"
         << std::flush;
    barDrawn_ = true;
}

}  // namespace leadergen
