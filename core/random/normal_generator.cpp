#include "random/normal_generator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace leadercore {

namespace {

// The factor sqrt(-2 ln s / s) of the polar method falls as s rises, so over a cell of s
// it lies between its values at the cell's two ends. A draw whose whole part is the same
// at both ends, with room to spare for rounding, is decided without the factor itself.
constexpr int kCells = 1024;
// Far wider than any rounding of the factor or of the value (about 1e-15 of them), far
// narrower than a cell (about 1e-3 of the factor).
constexpr double kRoundingRoom = 1e-9;

// `first ? x : y` by the bits, as the compiler would otherwise branch on a choice that goes
// either way one time in five.
double either(bool first, double x, double y) {
    const std::uint64_t mask = std::uint64_t{0} - static_cast<std::uint64_t>(first);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(x) & mask) |
                                 (std::bit_cast<std::uint64_t>(y) & ~mask));
}

double polarFactor(double s) {
    return std::sqrt(-2.0 * std::log(s) / s);
}

// The factor at the cells' ends: s = i / kCells for i = 1 .. kCells (where it is 0).
struct FactorTable {
    FactorTable() {
        for (int i = 1; i <= kCells; ++i)
            atEnd[static_cast<std::size_t>(i)] = polarFactor(static_cast<double>(i) / kCells);
    }
    // [0] is no bound, as the factor has none there: the first cell always takes the exact
    // way.
    std::array<double, kCells + 1> atEnd{};
};

// Made before main(), so that no draw asks whether it has been made yet.
const FactorTable kFactorTable;

}  // namespace

bool NormalGenerator::acceptPair(RandomSource& random, double& a, double& b, double& s) {
    // Two pairs side by side, the first kept when it lies inside the circle: the same pair
    // the loop below would take, without a branch on it.
    if (const std::uint32_t* values = random.peek(4)) {
        const double a1 = 2.0 * uniformFraction(values[0]) - 1.0;
        const double b1 = 2.0 * uniformFraction(values[1]) - 1.0;
        const double a2 = 2.0 * uniformFraction(values[2]) - 1.0;
        const double b2 = 2.0 * uniformFraction(values[3]) - 1.0;
        const double s1 = a1 * a1 + b1 * b1;
        const double s2 = a2 * a2 + b2 * b2;
        const bool first = (s1 < 1.0) & (s1 != 0.0);
        const bool second = (s2 < 1.0) & (s2 != 0.0);
        if (first | second) {
            a = either(first, a1, a2);
            b = either(first, b1, b2);
            s = either(first, s1, s2);
            random.skip(first ? 2 : 4);
            return true;
        }
        random.skip(4);  // both outside, as the loop would have found
    }
    for (;;) {
        bool failed1 = false;
        bool failed2 = false;
        const std::uint32_t r1 = random.deviceValue(&failed1);
        const std::uint32_t r2 = failed1 ? 0 : random.deviceValue(&failed2);
        // A failing device gives zeros, which never leave the loop: after the report,
        // settle on the mean instead of asking again for ever.
        if (failed1 || failed2) return false;
        a = 2.0 * uniformFraction(r1) - 1.0;
        b = 2.0 * uniformFraction(r2) - 1.0;
        s = a * a + b * b;
        if (s < 1.0 && s != 0.0) return true;
    }
}

double NormalGenerator::valueOf(double coordinate, double s) const {
    const double z = polarFactor(s) * coordinate;
    return z * sigma_ + mean_;
}

std::int32_t NormalGenerator::wholeMagnitudeOf(double coordinate, double s) const {
    // Without a branch that depends on the draw (the processor would guess it wrong half
    // the time), but the one to the exact value, taken a few times in a thousand.
    const auto cell = static_cast<std::int32_t>(s * kCells);  // 0 .. kCells - 1, as 0 < s < 1
    const FactorTable& table = kFactorTable;
    const double atLowEnd = table.atEnd[static_cast<std::size_t>(cell + 1)] * coordinate;
    const double atHighEnd = table.atEnd[static_cast<std::size_t>(cell)] * coordinate;
    const double one = atLowEnd * sigma_ + mean_;
    const double other = atHighEnd * sigma_ + mean_;
    // Room for the rounding of the largest value any decided cell can give (its factor is
    // at most the one at the end of the first cell): the same for every draw, so that it
    // need not wait for the bounds.
    const double largest =
        std::fabs(mean_) + std::fabs(sigma_) * table.atEnd[static_cast<std::size_t>(1)];
    const double room = kRoundingRoom * (1.0 + 2.0 * largest);
    const double low = std::min(one, other) - room;
    const double high = std::max(one, other) + room;
    const auto lowWhole = static_cast<std::int32_t>(std::fabs(low));
    const auto highWhole = static_cast<std::int32_t>(std::fabs(high));
    // Across zero the magnitudes fall to 0 and rise again: decided only when both are
    // below one.
    const bool acrossZero = (low < 0.0) & (high > 0.0);
    const bool decided = (cell > 0) & (lowWhole == highWhole) & (!acrossZero | (lowWhole == 0));
    if (decided) return lowWhole;
    return static_cast<std::int32_t>(std::fabs(valueOf(coordinate, s)));
}

std::int32_t NormalGenerator::wholeMagnitudeOfOne(RandomSource& random, double mean, double sigma) {
    NormalGenerator fresh(mean, sigma);
    if (const std::uint32_t* values = random.peek(2)) {
        const double a = 2.0 * uniformFraction(values[0]) - 1.0;
        const double b = 2.0 * uniformFraction(values[1]) - 1.0;
        const double s = a * a + b * b;
        if (s < 1.0 && s != 0.0) {
            random.skip(2);
            return fresh.wholeMagnitudeOf(a, s);
        }
    }
    // The first pair lies outside (it is looked at again there), or the values come one by
    // one.
    return fresh.drawWholeMagnitude(random);
}

double NormalGenerator::draw(RandomSource& random) {
    if (spareValid_) {
        spareValid_ = false;
        return valueOf(spareCoordinate_, spareS_);
    }
    double a = 0.0;
    double s = 0.0;
    if (!acceptPair(random, a, spareCoordinate_, s)) return 0.0 * sigma_ + mean_;
    spareS_ = s;
    spareValid_ = true;
    return valueOf(a, s);
}

std::int32_t NormalGenerator::drawWholeMagnitude(RandomSource& random) {
    if (spareValid_) {
        spareValid_ = false;
        return wholeMagnitudeOf(spareCoordinate_, spareS_);
    }
    double a = 0.0;
    double s = 0.0;
    if (!acceptPair(random, a, spareCoordinate_, s))
        return static_cast<std::int32_t>(std::fabs(0.0 * sigma_ + mean_));
    spareS_ = s;
    spareValid_ = true;
    return wholeMagnitudeOf(a, s);
}

}  // namespace leadercore
