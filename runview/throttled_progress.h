#pragma once
// Which of a run's positions a window's progress bar is told of. A run reports every
// leader, and a toolkit may repaint the bar at once for each: the bar hears of a position
// only when its drawn length changes, and at most at the screen's pace, so it costs a run a
// few dozen repaints, not one per pixel. The first position of a range and the last always
// show. A length that comes too soon after a repaint is let go, and the bar catches up at
// the next one. The length is asked first: it is one comparison for most leaders, where
// the clock would be read for each.
#include <chrono>
#include <cstdint>

#include "runs/progress_redraw.h"

namespace runview {

class ThrottledProgress {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kRepaintInterval = std::chrono::milliseconds(16);

    // A new range, drawn `drawnLength` pixels long at its end.
    void reset(std::int32_t lowest, std::int32_t highest, std::int64_t drawnLength) {
        redraw_.reset(lowest, highest, drawnLength);
        rangeShown_ = false;
    }
    bool hasRange(std::int32_t lowest, std::int32_t highest) const {
        return redraw_.lowest() == lowest && redraw_.highest() == highest;
    }

    // Whether the bar is to show `position` now.
    bool shows(std::int32_t position) {
        if (!redraw_.changes(position)) return false;
        const Clock::time_point now = Clock::now();
        if (rangeShown_ && position != redraw_.highest() && now - shown_ < kRepaintInterval)
            return false;
        shown_ = now;
        rangeShown_ = true;
        return true;
    }

  private:
    leadercore::ProgressRedraw redraw_;  // lengths in pixels
    Clock::time_point shown_{};          // when the bar was last repainted
    bool rangeShown_ = false;            // the bar has shown a position of its range
};

}  // namespace runview
