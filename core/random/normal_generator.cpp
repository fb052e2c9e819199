#include "normal_generator.h"

#include <algorithm>
#include <array>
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

double polarFactor(double s) {
    return std::sqrt(-2.0 * std::log(s) / s);
}

// The factor at the cells' ends: s = i / kCells for i = 1 .. kCells (where it is 0).
struct FactorTable {
    FactorTable() {
        for (int i = 1; i <= kCells; ++i)
            atEnd[static_cast<std::size_t>(i)] = polarFactor(static_cast<double>(i) / kCells);
    }
    std::array<double, kCells + 1> atEnd{};  // [0] unused: the factor has no bound there
};

const FactorTable& factorTable() {
    static const FactorTable table;
    return table;
}

}  // namespace

bool NormalGenerator::acceptPair(RandomSource& random, double& a, double& b, double& s) {
    // Two pairs side by side, the first kept when it lies inside the circle: the same pair
    // the loop below would take, without the branch on it that goes either way one time in
    // five and makes the processor start over.
    if (const std::uint32_t* values = random.peek(4)) {
        const double a1 = 2.0 * uniformFraction(values[0]) - 1.0;
        const double b1 = 2.0 * uniformFraction(values[1]) - 1.0;
        const double a2 = 2.0 * uniformFraction(values[2]) - 1.0;
        const double b2 = 2.0 * uniformFraction(values[3]) - 1.0;
        const double s1 = a1 * a1 + b1 * b1;
        const double s2 = a2 * a2 + b2 * b2;
        const bool first = s1 < 1.0 && s1 != 0.0;
        const bool second = s2 < 1.0 && s2 != 0.0;
        if (first || second) {
            a = first ? a1 : a2;
            b = first ? b1 : b2;
            s = first ? s1 : s2;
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
    const auto cell = static_cast<std::size_t>(s * kCells);  // 0 .. kCells - 1, as 0 < s < 1
    if (cell > 0) {
        const FactorTable& table = factorTable();
        double low = table.atEnd[cell + 1] * coordinate * sigma_ + mean_;
        double high = table.atEnd[cell] * coordinate * sigma_ + mean_;
        if (low > high) std::swap(low, high);
        const double room = kRoundingRoom * (1.0 + std::fabs(low) + std::fabs(high));
        low -= room;
        high += room;
        if (low >= 0.0 || high <= 0.0) {
            const auto lowWhole = static_cast<std::int32_t>(std::fabs(low));
            if (lowWhole == static_cast<std::int32_t>(std::fabs(high))) return lowWhole;
        } else if (-low < 1.0 && high < 1.0) {
            return 0;
        }
    }
    return static_cast<std::int32_t>(std::fabs(valueOf(coordinate, s)));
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
