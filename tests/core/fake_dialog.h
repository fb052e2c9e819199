/*
 * Implements MainDialogOps without a window: calls are kept in public fields that a test reads
 * afterwards. The settings and the output text are handed out by reference, so a test prepares
 * them in snapshot and output and finds the run's changes in the same place. Saving and gathering
 * are counted and always succeed.
 */
#pragma once
// A main dialog that records what the run does to it.
#include <string>
#include <vector>

#include "main_dialog_ops.h"
#include "utf.h"

class FakeDialog final : public leadercore::MainDialogOps {
  public:
    leadercore::GenerationSettings snapshot;
    std::u16string output;
    // What the pane showed at each load, and the texts of the warning boxes, as UTF-8.
    std::vector<std::string> loads;
    std::vector<std::string> warnings;
    std::vector<int> pagesShown;
    int gathers = 0;
    int saves = 0;
    bool progressShown = false;
    int progressUpdates = 0;
    // Only the latest range and position are kept; progressUpdates counts positions, not range
    // changes.
    std::int32_t progressLow = 0, progressHigh = 0, progressPosition = 0;

    leadercore::GenerationSettings& settings() override { return snapshot; }
    std::u16string& outputText() override { return output; }
    // Stores a converted copy, so later changes to output leave earlier entries alone.
    void load() override { loads.push_back(leadercore::toUtf8(output)); }
    bool save() override {
        ++saves;
        return true;
    }
    bool gatherSettings() override {
        ++gathers;
        return true;
    }
    void showPage(int index) override { pagesShown.push_back(index); }
    void warningBox(std::u16string_view text) override {
        warnings.push_back(leadercore::toUtf8(text));
    }
    void showProgress() override { progressShown = true; }
    void hideProgress() override { progressShown = false; }
    void setProgressRange(std::int32_t low, std::int32_t high) override {
        progressLow = low;
        progressHigh = high;
    }
    void setProgressPosition(std::int32_t position) override {
        progressPosition = position;
        ++progressUpdates;
    }
};
