#pragma once
// Every random choice comes from a ChaCha20 stream keyed from the operating system's
// cryptographic service, or from a seed the user gives to replay a run. The draws are
// plain functions of the 32-bit values, which lets tests feed exact values.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace leadercore {

// A 256-bit ChaCha20 key, from which numbered streams are made (chacha_stream.h).
using StreamKey = std::array<std::uint32_t, 8>;

// Where the 32-bit values come from. Both doors may fail; the caller decides what a
// failure means for the user.
class RandomService {
  public:
    virtual ~RandomService() = default;
    // The value for every uniform choice.
    virtual bool draw32(std::uint32_t& value) = 0;
    // The value for the normal draws (the standard library's random device on Windows).
    virtual bool device32(std::uint32_t& value) = 0;
    // A key whose numbered streams a run may draw from in place of this service's values,
    // so that blocks of leaders need not wait for one another. A service that is no such
    // stream (values given by a test) has none.
    virtual bool runKey(StreamKey& /*key*/) { return false; }
    // The values this service has ready, handed over at once, for a service whose two
    // doors give one stream that never fails: its user then draws them without a call per
    // value. Empty for any other service. Valid until the service is next used.
    virtual std::span<const std::uint32_t> takeReadyValues() { return {}; }
};

class RandomSource {
  public:
    using FailureReport = std::function<void()>;

    RandomSource(RandomService& service, FailureReport onFailure)
        : service_(service), onFailure_(std::move(onFailure)) {}

    // A failed value is reported once and yields 0; the caller carries on.
    std::uint32_t draw() { return next_ != end_ ? *next_++ : drawFromService(); }
    std::uint32_t deviceValue(bool* failed = nullptr) {
        if (next_ == end_) return deviceValueFromService(failed);
        if (failed) *failed = false;
        return *next_++;
    }
    // The next `count` values, not drawn yet, where the service has handed over that many
    // at once; nullptr otherwise. skip() then draws them.
    const std::uint32_t* peek(std::size_t count) const {
        return static_cast<std::size_t>(end_ - next_) >= count ? next_ : nullptr;
    }
    void skip(std::size_t count) { next_ += count; }
    // The service's key for a run's block streams, if it has one.
    bool runKey(StreamKey& key) { return service_.runKey(key); }
    // Forgets the values taken from the service and not drawn yet: for a service that has
    // started over (a stream selected anew).
    void dropTakenValues() { next_ = end_ = nullptr; }

  private:
    bool takeFromService();
    std::uint32_t drawFromService();
    std::uint32_t deviceValueFromService(bool* failed);

    RandomService& service_;
    FailureReport onFailure_;
    const std::uint32_t* next_ = nullptr;  // values taken from the service, not drawn yet
    const std::uint32_t* end_ = nullptr;
};

// u * 2^-32: 0 <= f < 1.
inline double uniformFraction(std::uint32_t u) {
    constexpr double kTwoToMinus32 = 1.0 / 4294967296.0;
    return static_cast<double>(u) * kTwoToMinus32;
}
// f * k truncated toward zero: 0..k-1 for k >= 1, 0 for k = 0.
inline std::int32_t scaledDraw(std::uint32_t u, std::int32_t k) {
    return static_cast<std::int32_t>(uniformFraction(u) * static_cast<double>(k));
}
// begin + 1 + floor((end - 1 - begin) * f): strictly between the two markers.
inline std::int32_t poolDraw(std::uint32_t u, std::int32_t begin, std::int32_t end) {
    const double scaled = static_cast<double>(end - 1 - begin) * uniformFraction(u);
    // floor() without a library call: truncation, one lower for a negative fraction.
    auto whole = static_cast<std::int32_t>(scaled);
    if (static_cast<double>(whole) > scaled) --whole;
    return begin + 1 + whole;
}

}  // namespace leadercore
