/*
 * Reports each type of leader in three steps: typeStarted() sets the bar's range and may print a
 * count, leaderWritten() redraws the bar, and typeFinished() ends its line. The bar and the
 * messages are switched on separately, but share one stream. The range has to be set before the
 * first ID of a type arrives, since the bar's length is measured against it.
 */
#include "terminal_progress.h"

#include <ostream>
#include <string>

#include "message_line.h"

namespace leadergen {

namespace {

constexpr int kBarWidth = 40;
constexpr int kFullPercent = 100;

const char* typeName(std::int32_t type) {
    switch (type) {
        case leadercore::kAir:
            return "air";
        case leadercore::kSea:
            return "sea";
        default:
            return "land";
    }
}

}  // namespace

void TerminalProgress::typeStarted(const leadercore::TypeRange& range) {
    if (verbose_) {
        // Both ends belong to the range, so IDs 10 to 14 count as 14 - 10 + 1 = 5, while first 10
        // with last 9 is an empty range. The 64-bit sum cannot overflow, even for the widest
        // 32-bit range.
        const std::string counted =
            range.first > range.last
                ? std::string("none")
                : std::to_string(std::int64_t{range.last} - range.first + 1) + ", IDs " +
                      std::to_string(range.first) + "-" + std::to_string(range.last);
        writeMessageLine(err_, std::string(typeName(range.type)) + " leaders: " + counted);
    }
    if (range.first <= range.last) redraw_.reset(range.first, range.last, kFullPercent);
}

void TerminalProgress::leaderWritten(std::int32_t id) {
    if (!bar_ || !redraw_.changes(id)) return;
    const auto percent = static_cast<int>(redraw_.drawn());
    const int filled = percent * kBarWidth / kFullPercent;
    err_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') << "] " << percent << "%"
         << std::flush;
    barDrawn_ = true;
}

void TerminalProgress::typeFinished(const leadercore::TypeRange&) {
    endBarLine();
}

void TerminalProgress::endBarLine() {
    if (!barDrawn_) return;
    err_ << "\n";
    barDrawn_ = false;
    // The next type's bar is drawn afresh on the next line.
    redraw_.reset(redraw_.lowest(), redraw_.highest(), kFullPercent);
}

}  // namespace leadergen
