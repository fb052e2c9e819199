#pragma once
// Normal draws by Marsaglia's polar method with one spare value. One generator belongs to
// one leader, so a leader never sees a spare left over from another.
#include <cstdint>

#include "random/random_source.h"

namespace leadercore {

class NormalGenerator {
  public:
    NormalGenerator(double mean, double sigma) : mean_(mean), sigma_(sigma) {}

    double draw(RandomSource& random);
    // The whole part of |draw()|, from the same values, leaving the generator as draw()
    // would: nearly always found without the logarithm, division and square root that the
    // value itself needs, which the caller would only throw away.
    std::int32_t drawWholeMagnitude(RandomSource& random);
    // What drawWholeMagnitude() gives from a generator fresh from (mean, sigma), for a caller
    // that draws once and drops the generator with its spare: the same values taken, and
    // in the common case (the first pair inside the circle) a few dozen instructions.
    static std::int32_t wholeMagnitudeOfOne(RandomSource& random, double mean, double sigma);

  private:
    // The next pair inside the unit circle, as the polar method takes it; false when the
    // device failed, after its report.
    static bool acceptPair(RandomSource& random, double& a, double& b, double& s);
    double valueOf(double coordinate, double s) const;
    std::int32_t wholeMagnitudeOf(double coordinate, double s) const;

    double mean_;
    double sigma_;
    // The spare is the pair's second coordinate, kept with the pair's s until its value is
    // wanted.
    bool spareValid_ = false;
    double spareCoordinate_ = 0.0;
    double spareS_ = 0.0;
};

}  // namespace leadercore
