#include "random_source.h"

#include <cmath>

namespace leadercore {

namespace {
constexpr double kTwoToMinus32 = 1.0 / 4294967296.0;
}

std::uint32_t RandomSource::draw() {
    std::uint32_t value = 0;
    if (!service_.draw32(value)) {
        if (onFailure_) onFailure_();
        return 0;
    }
    return value;
}

std::uint32_t RandomSource::deviceValue(bool* failed) {
    std::uint32_t value = 0;
    const bool ok = service_.device32(value);
    if (failed) *failed = !ok;
    if (!ok) {
        if (onFailure_) onFailure_();
        return 0;
    }
    return value;
}

double uniformFraction(std::uint32_t u) {
    return static_cast<double>(u) * kTwoToMinus32;
}

std::int32_t scaledDraw(std::uint32_t u, std::int32_t k) {
    return static_cast<std::int32_t>(uniformFraction(u) * static_cast<double>(k));
}

std::int32_t poolDraw(std::uint32_t u, std::int32_t begin, std::int32_t end) {
    return begin + 1 +
           static_cast<std::int32_t>(
               std::floor(static_cast<double>(end - 1 - begin) * uniformFraction(u)));
}

double NormalGenerator::draw(RandomSource& random) {
    double z = 0.0;
    if (spareValid_) {
        spareValid_ = false;
        z = spare_;
    } else {
        for (;;) {
            bool failed1 = false;
            bool failed2 = false;
            const std::uint32_t r1 = random.deviceValue(&failed1);
            const std::uint32_t r2 = failed1 ? 0 : random.deviceValue(&failed2);
            // A failing device gives zeros, which never leave the loop: after the report,
            // settle on the mean instead of asking again for ever.
            if (failed1 || failed2) {
                z = 0.0;
                break;
            }
            const double a = 2.0 * uniformFraction(r1) - 1.0;
            const double b = 2.0 * uniformFraction(r2) - 1.0;
            const double s = a * a + b * b;
            if (s >= 1.0 || s == 0.0) continue;
            const double f = std::sqrt(-2.0 * std::log(s) / s);
            spare_ = f * b;
            spareValid_ = true;
            z = f * a;
            break;
        }
    }
    return z * sigma_ + mean_;
}

}  // namespace leadercore
