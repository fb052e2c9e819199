#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "platform/os_random_service.h"

using leadercore::OsRandomService;

namespace {
// Several blocks' worth, so refills are crossed more than once.
constexpr int kValues = 10000;
// 10000 values out of 2^32 collide about once in 400,000 runs; a stuck or short-cycled
// service collides at once.
constexpr std::size_t kLeastDistinct = kValues - 5;

struct Door {
    const char* name;
    bool (OsRandomService::*draw)(std::uint32_t&);
};

void PrintTo(const Door& door, std::ostream* out) {
    *out << door.name;
}
}  // namespace

class RandSDoors : public ::testing::TestWithParam<Door> {};

TEST_P(RandSDoors, ServeVaryingValuesAcrossBlocks) {
    OsRandomService service;
    std::set<std::uint32_t> seen;
    std::uint32_t anyBit = 0;
    std::uint32_t everyBit = 0xFFFFFFFFu;
    for (int i = 0; i < kValues; ++i) {
        std::uint32_t value = 0;
        ASSERT_TRUE((service.*GetParam().draw)(value)) << "value " << i;
        seen.insert(value);
        anyBit |= value;
        everyBit &= value;
    }
    EXPECT_GE(seen.size(), kLeastDistinct);
    // Every bit position takes both values: no byte of rand_s's word is lost in the block.
    EXPECT_EQ(anyBit, 0xFFFFFFFFu);
    EXPECT_EQ(everyBit, 0u);
}

INSTANTIATE_TEST_SUITE_P(Service, RandSDoors,
                         ::testing::Values(Door{"Draw32", &OsRandomService::draw32},
                                           Door{"Device32", &OsRandomService::device32}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandS, TwoServicesDoNotRepeatEachOther) {
    // Nothing is seeded: two services started together give different streams.
    OsRandomService first;
    OsRandomService second;
    int equal = 0;
    for (int i = 0; i < kValues; ++i) {
        std::uint32_t a = 0, b = 0;
        ASSERT_TRUE(first.draw32(a));
        ASSERT_TRUE(second.draw32(b));
        if (a == b) ++equal;
    }
    EXPECT_LE(equal, kValues - static_cast<int>(kLeastDistinct));
}
