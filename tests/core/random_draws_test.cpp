#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>

#include "random/chacha_stream.h"
#include "random/normal_generator.h"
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

namespace {
// Endless values from a fixed generator, one by one.
struct Mt19937Service final : RandomService {
    explicit Mt19937Service(std::uint32_t seed) : values(seed) {}
    bool draw32(std::uint32_t& value) override { return device32(value); }
    bool device32(std::uint32_t& value) override {
        value = static_cast<std::uint32_t>(values());
        return true;
    }
    std::mt19937 values;
};

// The polar method as written down, value by value: the first value and the spare of one
// pair inside the unit circle.
std::pair<double, double> textbookPair(RandomSource& random, double mean, double sigma) {
    for (;;) {
        const double a = 2.0 * uniformFraction(random.deviceValue()) - 1.0;
        const double b = 2.0 * uniformFraction(random.deviceValue()) - 1.0;
        const double s = a * a + b * b;
        if (s >= 1.0 || s == 0.0) continue;
        const double f = std::sqrt(-2.0 * std::log(s) / s);
        return {f * a * sigma + mean, f * b * sigma + mean};
    }
}
}  // namespace

// The whole parts must be those of the textbook values for every pair, also the rare
// ones whose value lies within a hair of a whole number or whose s is tiny, for the first
// value as for the spare, in either order, and from values handed over one by one as from
// a stream's values taken in bulk; and every way must take the same values, also the one
// draw of a fresh generator that is dropped with its spare.
TEST(NormalGenerator, WholeMagnitudesAreThoseOfTheValuesDrawnFromTheSameStream) {
    constexpr int kDraws = 200000;
    struct Spread {
        double mean;
        double sigma;
    };
    const Spread spreads[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {0.5, 2.5}, {1, 0}, {-1.5, 1}};
    const StreamKey key = streamKeyFromSeed(20261225);
    for (const bool inBulk : {false, true})
        for (const Spread& spread : spreads) {
            auto service = [&]() -> std::unique_ptr<RandomService> {
                if (inBulk) return std::make_unique<ChaChaStream>(key, 7);
                return std::make_unique<Mt19937Service>(20261225);
            };
            const std::unique_ptr<RandomService> valuesService = service();
            const std::unique_ptr<RandomService> wholesService = service();
            const std::unique_ptr<RandomService> onesService = service();
            RandomSource values(*valuesService, nullptr);
            RandomSource wholes(*wholesService, nullptr);
            RandomSource ones(*onesService, nullptr);
            int differences = 0;
            for (int i = 0; i < kDraws; ++i) {
                NormalGenerator byWhole(spread.mean, spread.sigma);
                const auto [first, spare] = textbookPair(values, spread.mean, spread.sigma);
                const auto firstWhole = static_cast<std::int32_t>(std::fabs(first));
                differences += byWhole.drawWholeMagnitude(wholes) != firstWhole;
                differences += NormalGenerator::wholeMagnitudeOfOne(ones, spread.mean,
                                                                    spread.sigma) != firstWhole;
                // Every other pair takes its spare as a value, to show the kept spare is exact.
                if (i % 2 == 0)
                    differences += byWhole.draw(wholes) != spare;
                else
                    differences += byWhole.drawWholeMagnitude(wholes) !=
                                   static_cast<std::int32_t>(std::fabs(spare));
            }
            EXPECT_EQ(differences, 0) << "mean " << spread.mean << ", sigma " << spread.sigma
                                      << (inBulk ? ", in bulk" : ", one by one");
            const std::uint32_t next = values.draw();
            EXPECT_EQ(wholes.draw(), next) << "the generator took other values";
            EXPECT_EQ(ones.draw(), next) << "the one draw took other values";
        }
}
