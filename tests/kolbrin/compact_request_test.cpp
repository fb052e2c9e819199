#include "compact_request.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kolbrin {
namespace {

using leadercore::NameStyle;

// The style list holds its heading and then the first five styles; anything else the
// member may hold (the exchange lets 6 through) has no pools.
TEST(CompactRequest, TheStyleListIndexNamesAStyleAfterTheHeading) {
    const std::vector<std::pair<std::int32_t, std::optional<NameStyle>>> cases{
        {0, std::nullopt},      {1, NameStyle::English}, {2, NameStyle::German},
        {3, NameStyle::French}, {4, NameStyle::Russian}, {5, NameStyle::Swedish},
        {6, std::nullopt},      {-1, std::nullopt},      {INT32_MIN, std::nullopt},
    };
    for (const auto& [index, style] : cases) {
        CompactSettings s;
        s.nameStyle = index;
        EXPECT_EQ(compactRequest(s).style, style) << "list index " << index;
    }
}

// The dialog stores ticked boxes as 1; only 1 counts as ticked, as it always has.
TEST(CompactRequest, ASwitchIsSetOnlyByOne) {
    using Field = std::int32_t CompactSettings::*;
    using Switch = bool CompactRequest::*;
    const std::vector<std::pair<Field, Switch>> switches{
        {&CompactSettings::surnameOnly, &CompactRequest::surnameOnly},
        {&CompactSettings::skillBeforeName, &CompactRequest::skillBeforeName},
        {&CompactSettings::ftmCompatible, &CompactRequest::ftmCompatible},
        {&CompactSettings::noOldGuard, &CompactRequest::noOldGuard},
        {&CompactSettings::samePortrait, &CompactRequest::samePortrait},
    };
    for (std::size_t i = 0; i < switches.size(); ++i) {
        for (const std::int32_t number : {0, 1, 2, -1}) {
            CompactSettings s;
            s.*switches[i].first = number;
            EXPECT_EQ(compactRequest(s).*switches[i].second, number == 1)
                << "switch " << i << " holding " << number;
        }
    }
}

TEST(CompactRequest, NumbersPassAsTheyAre) {
    CompactSettings s;
    s.pictureBase = -7;  // out of the exchange's range: kept after its warning
    s.skillLevel = 11;
    const CompactRequest r = compactRequest(s);
    EXPECT_EQ(r.pictureBase, -7);
    EXPECT_EQ(r.skillLevel, 11);
}

}  // namespace
}  // namespace kolbrin
