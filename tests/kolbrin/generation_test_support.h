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
#include "kolbrin_scripted_random.h"
#include "utf.h"

namespace kolbrin::testing {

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
