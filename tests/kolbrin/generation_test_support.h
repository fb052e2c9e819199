#pragma once
// Stand-ins for the dialog and the random service, so the compact generation runs with
// exact random values and records everything it shows, without a widget.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compact_generation.h"
#include "random_source.h"
#include "utf.h"

namespace kolbrin::testing {

inline constexpr std::uint32_t kMaxValue = 0xFFFFFFFFu;

// The smallest 32-bit value whose scaled draw of `k` gives `index`.
inline std::uint32_t valueFor(std::int64_t index, std::int64_t k) {
    const std::uint64_t numerator = static_cast<std::uint64_t>(index) << 32;
    return static_cast<std::uint32_t>((numerator + static_cast<std::uint64_t>(k) - 1) /
                                      static_cast<std::uint64_t>(k));
}

// Hands out the scripted values in order; an empty optional is a failed draw. Running out
// of script is a test failure: the generation must take exactly the values it is given.
class ScriptedRandom final : public leadercore::RandomService {
  public:
    void push(std::uint32_t value) { script_.emplace_back(value); }
    void pushFailure() { script_.emplace_back(std::nullopt); }
    void pushRepeated(std::uint32_t value, std::size_t times) {
        for (std::size_t i = 0; i < times; ++i) push(value);
    }
    bool draw32(std::uint32_t& value) override {
        ++taken_;
        if (next_ == script_.size()) {
            ADD_FAILURE() << "random value " << taken_ << " was not scripted";
            value = 0;
            return true;
        }
        const std::optional<std::uint32_t> v = script_[next_++];
        if (!v) return false;
        value = *v;
        return true;
    }
    bool device32(std::uint32_t& value) override {
        ADD_FAILURE() << "the compact generator has no normal draw";
        value = 0;
        return false;
    }
    std::size_t taken() const { return taken_; }
    std::size_t left() const { return script_.size() - next_; }

  private:
    std::vector<std::optional<std::uint32_t>> script_;
    std::size_t next_ = 0;
    std::size_t taken_ = 0;
};

// Records what the generation shows; the exchange only counts (the tests set the settings
// directly, as if the controls already held them).
class RecordingDialog final : public ValueExchange, public WarningPrompter, public ProgressView {
  public:
    bool readAll() override {
        ++reads;
        return true;
    }
    void writeAll() override { ++writes; }
    void warning(std::u16string_view text) override { warnings.emplace_back(text); }
    void setProgressRange(std::int32_t lowest, std::int32_t highest) override {
        ranges.emplace_back(lowest, highest);
    }
    void setProgressPosition(std::int32_t position) override {
        ++positionCalls;
        lastPosition = position;
    }

    int reads = 0;
    int writes = 0;
    std::vector<std::u16string> warnings;
    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
    int positionCalls = 0;
    std::int32_t lastPosition = 0;
};

// A fresh folder per test, removed afterwards.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kolbrin-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string utf8(std::u16string_view text) {
    return leadercore::toUtf8(text);
}

}  // namespace kolbrin::testing
