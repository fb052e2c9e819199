#pragma once
// Stand-ins for the dialog and the random service, so the compact generation runs with
// exact random values and records everything it shows, without a widget.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "compact_generation.h"
#include "records/utf.h"
#include "scripted_random.h"
#include "temp_folder.h"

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

inline std::string utf8(std::u16string_view text) {
    return leadercore::toUtf8(text);
}

}  // namespace kolbrin::testing
