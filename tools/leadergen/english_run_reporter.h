#pragma once
// What leadergen says on standard error of the run session over the mod folders: which
// folder it waits for, where the run's range went, and why a run over them writes nothing.
#include <cstdint>
#include <iosfwd>

#include "runs/run_session.h"

namespace leadergen {

class EnglishRunReporter final : public leadercore::RunReporter {
  public:
    // `nextFree`: the run may move, and says which range it took.
    EnglishRunReporter(std::ostream& err, bool nextFree) : err_(err), nextFree_(nextFree) {}

    void waitingFor(const std::filesystem::path& folder) override;
    void folderBusy(const std::string& folder) override;
    void lockFailed(const modids::LockFailure& failure) override;
    void readFailed(const modids::ReadFailure& failure) override;
    void placed(const modids::RangePlacement& placement, std::int64_t askedFirst,
                std::int64_t count) override;
    leadercore::FileFailure definedMeanwhile(const modids::IdPlace& used) override;
    leadercore::FileFailure rereadFailed(const modids::ReadFailure& failure) override;

  private:
    std::ostream& err_;
    bool nextFree_;
};

}  // namespace leadergen
