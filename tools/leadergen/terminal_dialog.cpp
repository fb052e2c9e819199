#include "terminal_dialog.h"

#include <ostream>

#include "utf.h"

namespace leadergen {

namespace {
constexpr int kBarWidth = 40;
}

void TerminalDialog::show(std::u16string_view text) {
    // The run loads a message and then shows it in a box: say it once.
    if (text.empty() || text == lastShown_) return;
    endProgressLine();
    lastShown_ = text;
    err_ << leadercore::toUtf8(text) << "\n";
}

void TerminalDialog::writeAll() {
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
    drawnPercent_ = -1;
}

void TerminalDialog::setProgressRange(std::int32_t lowest, std::int32_t highest) {
    lowest_ = lowest;
    highest_ = highest;
    drawnPercent_ = -1;
}

void TerminalDialog::setProgressPosition(std::int32_t position) {
    if (!progressBar_) return;
    const std::int64_t span = std::int64_t{highest_} - lowest_;
    const int percent =
        span <= 0 ? 100 : static_cast<int>((std::int64_t{position} - lowest_) * 100 / span);
    if (percent == drawnPercent_) return;  // redraw only when the bar changes
    drawnPercent_ = percent;
    const int filled = percent * kBarWidth / 100;
    err_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') << "] " << percent << "%"
         << std::flush;
    barDrawn_ = true;
}

}  // namespace leadergen
