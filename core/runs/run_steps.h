#pragma once
// What each program does its own way in a run (run_session.h runs the rest): the IDs its
// counts ask for before any folder is read, and once the range is placed, its plan and the
// entries it writes. The full generator's steps are FullRunPlanner's; Kolbrin picks its
// leaders by rules of its own.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "runs/leaders_file_writer.h"

namespace leadercore {

// The IDs a run takes: `count` IDs from its first ID + `offset` on. The offset is below 0
// only where a negative count lets a later type's range start below the first ID.
struct RunSpan {
    std::int64_t offset = 0;
    std::int64_t count = 0;
};

// A planned run, ready to be written: the file, the ranges in the order written, where
// their entries come from and what follows the writing. All of it stays valid until the
// steps that planned it plan again or go.
struct PlannedLeaders {
    std::filesystem::path file;
    std::span<const TypeRange> ranges;
    AppendEntries append;
    LeadersRunProgress* progress = nullptr;
};

class RunSteps {
  public:
    virtual ~RunSteps() = default;
    // The IDs the run asks for from its first ID; none for counts the plan refuses itself,
    // which need no folder.
    virtual std::optional<RunSpan> askedSpan() = 0;
    // The run from `firstId`, where the range was placed; none when the plan refuses it,
    // which the program has then said.
    virtual std::optional<PlannedLeaders> plan(std::int32_t firstId) = 0;
};

}  // namespace leadercore
