/*
 * The slow path of the draws, entered once the taken values are used up: it asks the service for a
 * new batch, then for a single value.
 */
#include "random/random_source.h"

namespace leadercore {

bool RandomSource::takeFromService() {
    const std::span<const std::uint32_t> ready = service_.takeReadyValues();
    // An empty batch leaves next_ equal to end_, so the next draw asks the service again.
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

}  // namespace leadercore
