#pragma once
// Which positions of a progress bar are worth drawing. A run reports every leader, some
// hundred thousand of them, while a bar can only show as many steps as it is long.
#include <algorithm>
#include <cstdint>

namespace leadercore {

class ProgressRedraw {
  public:
    // `drawnLength`: how long the full bar is drawn, in the bar's own units (pixels,
    // characters, percent).
    void reset(std::int32_t lowest, std::int32_t highest, std::int64_t drawnLength) {
        lowest_ = lowest;
        highest_ = highest;
        length_ = drawnLength;
        drawn_ = kNothingDrawn;
        endDrawn_ = false;
        sameFrom_ = 0;
        sameCount_ = 0;
    }

    // True when the bar at `position` looks different from the last position passed on:
    // its drawn length changed, or it reached its end, which always shows. Called once per
    // leader; for most of them it is one comparison.
    bool changes(std::int32_t position) {
        if (static_cast<std::uint64_t>(std::int64_t{position} - sameFrom_) < sameCount_)
            return false;
        const std::int64_t span = std::int64_t{highest_} - lowest_;
        const std::int64_t drawn =
            span > 0 ? (std::int64_t{position} - lowest_) * length_ / span : length_;
        const bool atEnd = position == highest_;
        if (drawn == drawn_ && !(atEnd && !endDrawn_)) return false;
        drawn_ = drawn;
        endDrawn_ = atEnd;
        keepSameRun(position, span);
        return true;
    }

    // The length drawn at the position last passed on.
    std::int64_t drawn() const { return drawn_; }
    std::int32_t lowest() const { return lowest_; }
    std::int32_t highest() const { return highest_; }

  private:
    static constexpr std::int64_t kNothingDrawn = -1;

    static std::int64_t ceilDiv(std::int64_t n, std::int64_t d) { return (n + d - 1) / d; }

    // The positions of the range that draw the length just drawn form one run (the drawn
    // length only grows with the position); they are kept, so that a run of leaders asks
    // only one comparison until the next length. The end stays out until it has shown.
    // Anything this cannot tell simply (no range, a negative length, a position outside
    // the range) keeps no run, and changes() works each position out.
    void keepSameRun(std::int32_t position, std::int64_t span) {
        sameFrom_ = 0;
        sameCount_ = 0;
        if (span <= 0 || length_ < 0 || position < lowest_ || position > highest_) return;
        const std::int64_t endOfRange = std::int64_t{highest_} + (endDrawn_ ? 1 : 0);
        std::int64_t from = lowest_;
        std::int64_t to = endOfRange;
        if (length_ > 0) {
            from = lowest_ + ceilDiv(drawn_ * span, length_);
            if (drawn_ < length_)
                to = std::min(to, lowest_ + ceilDiv((drawn_ + 1) * span, length_));
        }
        sameFrom_ = from;
        sameCount_ = static_cast<std::uint64_t>(std::max<std::int64_t>(to - from, 0));
    }

    std::int32_t lowest_ = 0;
    std::int32_t highest_ = 0;
    std::int64_t length_ = 0;
    std::int64_t drawn_ = kNothingDrawn;
    bool endDrawn_ = false;
    // The run of positions known to draw drawn_: sameCount_ of them from sameFrom_ on.
    std::int64_t sameFrom_ = 0;
    std::uint64_t sameCount_ = 0;
};

}  // namespace leadercore
