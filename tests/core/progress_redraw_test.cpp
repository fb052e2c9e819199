/*
 * Walks a redraw filter over a range of positions and checks which ones it reports as a change the
 * bar can show. The filter keeps state between calls: reset sets the range and the bar's length,
 * and changes then compares each position with what was last drawn. The table lists the exact
 * positions expected, both ends included.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "runs/progress_redraw.h"

using leadercore::ProgressRedraw;

namespace {

struct RedrawCase {
    const char* name;
    std::int32_t lowest, highest;
    std::int64_t length;
    std::vector<std::int32_t> passed;  // the positions worth a redraw, walking lowest..highest
};

void PrintTo(const RedrawCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class ProgressRedrawWalk : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(ProgressRedrawWalk, PassesOnlyWhatTheBarCanShow) {
    const RedrawCase& c = GetParam();
    ProgressRedraw redraw;
    redraw.reset(c.lowest, c.highest, c.length);
    std::vector<std::int32_t> passed;
    for (std::int32_t position = c.lowest; position <= c.highest; ++position)
        if (redraw.changes(position)) passed.push_back(position);
    EXPECT_EQ(passed, c.passed);
    // The same position again changes nothing.
    EXPECT_FALSE(redraw.changes(c.highest));
}

// Length 10 over 0 to 20 moves the bar at every second position, so 21 positions give 11 redraws.
// Length 0 leaves only the two ends.
INSTANTIATE_TEST_SUITE_P(
    Bars, ProgressRedrawWalk,
    ::testing::Values(
        RedrawCase{"ten_steps_over_twenty", 0, 20, 10, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        RedrawCase{"longer_than_the_range", 5, 8, 100, {5, 6, 7, 8}},
        RedrawCase{"no_length_still_shows_the_end", 590000, 590009, 0, {590000, 590009}},
        RedrawCase{"one_position", 7, 7, 50, {7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressRedraw, ANewRangeDrawsItsFirstPositionAgain) {
    ProgressRedraw redraw;
    redraw.reset(0, 9, 10);
    ASSERT_TRUE(redraw.changes(0));
    // The same arguments again must still forget the drawn position, or a second run would start
    // without its first redraw.
    redraw.reset(0, 9, 10);
    EXPECT_TRUE(redraw.changes(0));
    EXPECT_EQ(redraw.drawn(), 0);
}
