#pragma once
// A window's Generate over the game's and the mods' folders: the run session, with the
// window as its reporter. While another run writes to a folder the pane says so and the
// window waits a few seconds, repainting; then the run is refused in a box naming the
// folder. A range that holds an ID already defined is refused in a box; the next free range
// the run took is a line for the pane under the success.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogkit/prompter.h"
#include "dialogkit/surface.h"
#include "modpanel/mod_texts.h"
#include "runs/run_session.h"

namespace modpanel {

// How long a window waits for a folder that another run writes to.
inline constexpr std::chrono::milliseconds kOtherRunPatience{3000};
inline constexpr std::chrono::milliseconds kOtherRunRetry{100};

// Words for the pane, worded in the language the window speaks when they are called, so that
// they follow a switch; empty when there is nothing to say.
using PaneNote = std::function<std::u16string()>;
// The pane of the window's main dialog: shows what `words` say at once.
using ShowInPane = std::function<void(PaneNote words)>;

class WindowRunReporter final : public leadercore::RunReporter {
  public:
    WindowRunReporter(const leadercore::Language& language, dialogkit::Prompter& prompter,
                      dialogkit::Surface& window, ShowInPane pane, bool nextFree)
        : language_(language),
          prompter_(prompter),
          window_(window),
          pane_(std::move(pane)),
          nextFreeNote_(nextFree) {}

    void waitingFor(const std::filesystem::path& folder) override;
    void stillWaiting() override { window_.paintPending(); }
    void folderBusy(const std::string& folder) override;
    void lockFailed(const modids::LockFailure& failure) override;
    void readFailed(const modids::ReadFailure& failure) override;
    void placed(const modids::RangePlacement& placement, std::int64_t askedFirst,
                std::int64_t count) override;
    leadercore::FileFailure definedMeanwhile(const modids::IdPlace& used) override;
    leadercore::FileFailure rereadFailed(const modids::ReadFailure& failure) override;

    // With the next free range: which range the run took, for the pane after a success.
    const PaneNote& paneNote() const { return paneNote_; }

  private:
    void refuse(const PaneNote& words);
    const text::ModTexts& texts() const { return text::modTexts(language_); }

    const leadercore::Language& language_;  // the window's, following its switches
    dialogkit::Prompter& prompter_;
    dialogkit::Surface& window_;
    ShowInPane pane_;
    bool nextFreeNote_;  // a range found free as asked is worth a line too
    PaneNote paneNote_;
};

// One Generate's hold on the folders, from the placing of its range to the end of its
// write: the locks go when it goes.
class WindowRun {
  public:
    WindowRun(std::int32_t firstId, leadercore::ModScope scope,
              const leadercore::Language& language, dialogkit::Prompter& prompter,
              dialogkit::Surface& window, ShowInPane pane);

    // The run's first ID as the controls give it.
    std::int32_t firstId() const { return firstId_; }
    // The session's placing for the window's run: locks the folders, reads their IDs and
    // places a span from the first ID (a span of none reads no folder).
    leadercore::PlaceRun placing() {
        return [this](std::optional<leadercore::RunSpan> span) {
            return session_.placeRun(firstId_, span);
        };
    }
    // Where a run with the next free range says which range it took; empty otherwise.
    const PaneNote& paneNote() const { return reporter_.paneNote(); }
    // The tags the listed folders define (common/countries.txt), as they are now.
    std::vector<std::u16string> modTags() const;

  private:
    std::int32_t firstId_;
    std::vector<std::filesystem::path> folders_;
    WindowRunReporter reporter_;
    leadercore::RunSession session_;
};

}  // namespace modpanel
