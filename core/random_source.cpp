/*
 * Hands out a service's values and turns pairs of them into normal draws by the polar method.
 * Values come from a run taken at once, or singly where the service has none ready. An accepted
 * pair gives two draws, the second kept for the next call, which then takes nothing from the
 * source.
 */
#include "random_source.h"

#include <cmath>

namespace leadercore {

bool RandomSource::takeFromService() {
    const std::span<const std::uint32_t> ready = service_.takeReadyValues();
    next_ = ready.data();
    end_ = ready.data() + ready.size();
    return !ready.empty();
}

std::uint32_t RandomSource::drawFromService() {
    if (takeFromService()) return *next_++;
    std::uint32_t value = 0;
    if (!service_.draw32(value)) {
        if (onFailure_) onFailure_();
        return 0;
    }
    return value;
}

std::uint32_t RandomSource::deviceValueFromService(bool* failed) {
    if (takeFromService()) {
        if (failed) *failed = false;
        return *next_++;
    }
    std::uint32_t value = 0;
    const bool ok = service_.device32(value);
    if (failed) *failed = !ok;
    if (!ok) {
        if (onFailure_) onFailure_();
        return 0;
    }
    return value;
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
            // A failed first value skips the second, so a failed pair is reported once.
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
            // Two zero words give a = b = -1 and s = 2, which is rejected here; s = 0 has no
            // finite logarithm.
            if (s >= 1.0 || s == 0.0) continue;
            const double f = std::sqrt(-2.0 * std::log(s) / s);
            // Kept unscaled, as the return applies sigma_ and mean_ to it on the next call.
            spare_ = f * b;
            spareValid_ = true;
            z = f * a;
            break;
        }
    }
    return z * sigma_ + mean_;
}

}  // namespace leadercore
