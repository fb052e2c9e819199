#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "random_source.h"
#include "scripted_random.h"

using namespace leadercore;

namespace {
constexpr std::uint32_t kMax = 0xFFFFFFFFu;
}

TEST(RandomDraws, ExtremeValues) {
    EXPECT_EQ(uniformFraction(0), 0.0);
    EXPECT_EQ(uniformFraction(kMax), 1.0 - 1.0 / 4294967296.0);
    EXPECT_EQ(scaledDraw(0, 17), 0);
    EXPECT_EQ(scaledDraw(kMax, 17), 16);
    EXPECT_EQ(scaledDraw(kMax, 0), 0);
    EXPECT_EQ(scaledDraw(123456789, 0), 0);
    // Pool draws never yield a marker.
    EXPECT_EQ(poolDraw(0, 21100, 21199), 21101);
    EXPECT_EQ(poolDraw(kMax, 21100, 21199), 21198);
    EXPECT_EQ(poolDraw(kMax, 11100, 11126), 11125);
    EXPECT_EQ(poolDraw(kMax, 60000, 60586), 60585);
}

TEST(RandomDraws, FailedDrawIsReportedOnceAndYieldsZero) {
    ScriptedRandom service;
    service.draws = {42};
    service.failWhenEmpty = true;
    service.fallback = 99;
    int reports = 0;
    RandomSource random(service, [&] { ++reports; });
    EXPECT_EQ(random.draw(), 42u);
    EXPECT_EQ(random.draw(), 0u);
    EXPECT_EQ(random.draw(), 0u);
    EXPECT_EQ(reports, 2);
}

TEST(NormalGenerator, SigmaZeroGivesTheMeanAndStillTakesDeviceValues) {
    ScriptedRandom service;
    service.device = {1u << 31, 1u << 30};  // a = 0, b = -0.5
    RandomSource random(service, nullptr);
    NormalGenerator normal(1.0, 0.0);
    EXPECT_EQ(normal.draw(random), 1.0);
    EXPECT_EQ(service.deviceTaken, 2);
}

TEST(NormalGenerator, SecondDrawIsTheSpareAndTheThirdTakesNewValues) {
    ScriptedRandom service;
    // First pair lies outside the unit circle (a = b = -1, s = 2) and is rejected.
    service.device = {0, 0, 3u << 30, 1u << 30, 3u << 30, 1u << 30};  // a = 0.5, b = -0.5
    RandomSource random(service, nullptr);
    NormalGenerator normal(0.0, 1.0);
    const double f = std::sqrt(-2.0 * std::log(0.5) / 0.5);
    EXPECT_DOUBLE_EQ(normal.draw(random), f * 0.5);
    EXPECT_EQ(service.deviceTaken, 4);
    EXPECT_DOUBLE_EQ(normal.draw(random), f * -0.5);
    EXPECT_EQ(service.deviceTaken, 4);
    EXPECT_DOUBLE_EQ(normal.draw(random), f * 0.5);
    EXPECT_EQ(service.deviceTaken, 6);
}

TEST(NormalGenerator, FailingDeviceIsReportedAndSettlesOnTheMean) {
    ScriptedRandom service;
    service.failWhenEmpty = true;
    int reports = 0;
    RandomSource random(service, [&] { ++reports; });
    NormalGenerator normal(2.0, 2.0);
    EXPECT_EQ(normal.draw(random), 2.0);
    EXPECT_EQ(reports, 1);
}

TEST(NormalGenerator, CentreOfTheCircleIsRejected) {
    ScriptedRandom service;
    service.device = {1u << 31, 1u << 31, 3u << 30, 1u << 30};  // s = 0 first: ln 0 has no value
    RandomSource random(service, nullptr);
    NormalGenerator normal(0.0, 1.0);
    EXPECT_TRUE(std::isfinite(normal.draw(random)));
    EXPECT_EQ(service.deviceTaken, 4);
}
