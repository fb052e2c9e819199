#pragma once
// A random service that hands out exactly the values a test scripts, and fails on demand.
// Lenient, a dry script keeps giving a fallback value (or fails when failWhenEmpty); strict,
// every value must be scripted and any other asked for is a test failure, so a test also
// shows how many values the code takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>

#include "random/random_source.h"

class ScriptedRandom : public leadercore::RandomService {
  public:
    enum class Mode { Lenient, Strict };
    explicit ScriptedRandom(Mode mode = Mode::Lenient) : mode_(mode) {}

    // An empty value is a failed draw.
    std::deque<std::optional<std::uint32_t>> draws;
    std::deque<std::uint32_t> device;
    // Lenient: when a queue runs dry it keeps giving this value (or fails when failWhenEmpty).
    std::uint32_t fallback = 0;
    bool failWhenEmpty = false;
    int drawsTaken = 0;
    int deviceTaken = 0;

    void push(std::uint32_t value) { draws.emplace_back(value); }
    void pushFailure() { draws.emplace_back(std::nullopt); }
    void pushRepeated(std::uint32_t value, std::size_t times) {
        for (std::size_t i = 0; i < times; ++i) push(value);
    }
    std::size_t taken() const { return static_cast<std::size_t>(drawsTaken); }
    std::size_t left() const { return draws.size(); }

    bool draw32(std::uint32_t& value) override {
        ++drawsTaken;
        if (draws.empty()) return dry("random value", drawsTaken, value);
        const std::optional<std::uint32_t> next = draws.front();
        draws.pop_front();
        value = next.value_or(0);
        return next.has_value();
    }
    bool device32(std::uint32_t& value) override {
        ++deviceTaken;
        if (device.empty()) {
            if (mode_ == Mode::Strict || failWhenEmpty)
                return dry("device value", deviceTaken, value);
            // A dry device keeps giving a pair inside the unit circle (deviate 0), so a
            // normal draw always ends.
            value = (deviceTaken % 2) ? (1u << 31) : (1u << 30);
            return true;
        }
        value = device.front();
        device.pop_front();
        return true;
    }

  private:
    bool dry(const char* what, int number, std::uint32_t& value) {
        value = fallback;
        if (mode_ == Mode::Strict) {
            ADD_FAILURE() << what << " " << number << " was not scripted";
            return true;
        }
        return !failWhenEmpty;
    }

    Mode mode_;
};

// The largest value a draw gives.
inline constexpr std::uint32_t kMaxValue = 0xFFFFFFFFu;

// The smallest value whose scaled draw over `k` choices gives `index`.
inline std::uint32_t valueFor(std::int64_t index, std::int64_t k) {
    const std::uint64_t numerator = static_cast<std::uint64_t>(index) << 32;
    return static_cast<std::uint32_t>((numerator + static_cast<std::uint64_t>(k) - 1) /
                                      static_cast<std::uint64_t>(k));
}

// The strict mode as a type of its own, for fixtures that build their random service
// without arguments.
class StrictScriptedRandom : public ScriptedRandom {
  public:
    StrictScriptedRandom() : ScriptedRandom(Mode::Strict) {}
};
