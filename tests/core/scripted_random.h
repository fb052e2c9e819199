#pragma once
// A random service that hands out exactly the values a test scripts, and fails on demand.
#include <cstdint>
#include <deque>

#include "random_source.h"

class ScriptedRandom final : public leadercore::RandomService {
  public:
    std::deque<std::uint32_t> draws;
    std::deque<std::uint32_t> device;
    // When a queue runs dry it keeps giving this value (or fails when failWhenEmpty).
    std::uint32_t fallback = 0;
    bool failWhenEmpty = false;
    int drawsTaken = 0;
    int deviceTaken = 0;

    bool draw32(std::uint32_t& value) override {
        ++drawsTaken;
        return take(draws, value);
    }
    bool device32(std::uint32_t& value) override {
        ++deviceTaken;
        if (device.empty() && !failWhenEmpty) {
            // A dry device keeps giving a pair inside the unit circle (deviate 0), so a
            // normal draw always ends.
            value = (deviceTaken % 2) ? (1u << 31) : (1u << 30);
            return true;
        }
        return take(device, value);
    }

  private:
    bool take(std::deque<std::uint32_t>& queue, std::uint32_t& value) {
        if (queue.empty()) {
            value = fallback;
            return !failWhenEmpty;
        }
        value = queue.front();
        queue.pop_front();
        return true;
    }
};
