/*
 * Needs no window: ops() hands the presenter the settings, the output text and this object under
 * four interfaces, and the calls that come back are kept in public fields. A test fills snapshot,
 * runs the presenter, then reads the fields, which add up over runs until the test resets them.
 */
#pragma once
// A main dialog that records what the generation presenter does to it.
#include <string>
#include <vector>

#include "main_dialog_ops.h"
#include "records/utf.h"

class FakeMainDialog final : public runview::ValueExchange,
                             public marvex::SettingsPages,
                             public runview::WarningPrompter,
                             public runview::HideableProgressView {
  public:
    leadercore::GenerationSettings snapshot;
    std::u16string output;
    runview::PaneWording outputWording;
    // What the pane showed at each load, and the texts of the warning boxes, as UTF-8.
    std::vector<std::string> loads;
    std::vector<std::string> warnings;
    int countryPageShows = 0;
    int gathers = 0;
    int saves = 0;
    bool progressShown = false;
    int progressUpdates = 0;
    // Only the latest values stay: after 2 land and 3 sea leaders, progressLow is 590002, the
    // start of the sea range.
    std::int32_t progressLow = 0, progressHigh = 0, progressPosition = 0;

    marvex::MainDialogOps ops() {
        return {snapshot, output, outputWording, *this, *this, *this, *this};
    }

    // Copies the output as it is now; text replaced later without a load does not reach loads.
    void writeAll() override { loads.push_back(leadercore::toUtf8(output)); }
    // Moves no values, so snapshot stays as the test set it.
    bool readAll() override {
        ++saves;
        return true;
    }
    bool gatherSettings() override {
        ++gathers;
        return true;
    }
    void showCountryPage() override { ++countryPageShows; }
    void warning(std::u16string_view text) override {
        warnings.push_back(leadercore::toUtf8(text));
    }
    void setProgressShown(bool shown) override { progressShown = shown; }
    void setProgressRange(std::int32_t low, std::int32_t high) override {
        progressLow = low;
        progressHigh = high;
    }
    void setProgressPosition(std::int32_t position) override {
        progressPosition = position;
        ++progressUpdates;
    }
};
