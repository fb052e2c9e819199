#pragma once
// Which positions of a progress bar are worth drawing. A run reports every leader, some
// hundred thousand of them, while a bar can only show as many steps as it is long.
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
    }

    // True when the bar at `position` looks different from the last position passed on:
    // its drawn length changed, or it reached its end, which always shows.
    bool changes(std::int32_t position) {
        const std::int64_t span = std::int64_t{highest_} - lowest_;
        const std::int64_t drawn =
            span > 0 ? (std::int64_t{position} - lowest_) * length_ / span : length_;
        const bool atEnd = position == highest_;
        if (drawn == drawn_ && !(atEnd && !endDrawn_)) return false;
        drawn_ = drawn;
        endDrawn_ = atEnd;
        return true;
    }

    // The length drawn at the position last passed on.
    std::int64_t drawn() const { return drawn_; }
    std::int32_t lowest() const { return lowest_; }
    std::int32_t highest() const { return highest_; }

  private:
    static constexpr std::int64_t kNothingDrawn = -1;
    std::int32_t lowest_ = 0;
    std::int32_t highest_ = 0;
    std::int64_t length_ = 0;
    std::int64_t drawn_ = kNothingDrawn;
    bool endDrawn_ = false;
};

}  // namespace leadercore
