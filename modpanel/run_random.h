#pragma once
// The random service of the window's runs: the program's own, or for a run with a seed a
// stream keyed from that seed, fresh for each run, so that the same seed and settings give
// the same bytes as leadergen --seed.
#include <cstdint>
#include <optional>

#include "random/random_source.h"
#include "random/seeded_random.h"

namespace modpanel {

class RunRandom final : public leadercore::RandomService {
  public:
    explicit RunRandom(leadercore::RandomService& system) : system_(system) {}

    // Set before each run: a seed starts its stream again from the beginning.
    void useSeed(std::optional<std::uint64_t> seed) {
        seeded_.reset();
        if (seed) seeded_.emplace(*seed);
    }

    bool draw32(std::uint32_t& value) override { return current().draw32(value); }
    bool device32(std::uint32_t& value) override { return current().device32(value); }
    bool runKey(leadercore::StreamKey& key) override { return current().runKey(key); }

  private:
    leadercore::RandomService& current() {
        return seeded_ ? static_cast<leadercore::RandomService&>(*seeded_) : system_;
    }

    leadercore::RandomService& system_;
    std::optional<leadercore::SeededRandom> seeded_;
};

}  // namespace modpanel
