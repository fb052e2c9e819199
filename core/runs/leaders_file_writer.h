#pragma once
// The one writer of Leaders.txt, shared by both programs and leadergen: it walks the ID
// ranges of the leader types, has the entries of each block of leaders appended in the
// run's code page, reports progress, and replaces the file only when every entry was
// written. Blocks of leaders are filled on worker threads while the device writes the
// earlier ones.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "files/file_batch.h"
#include "files/file_failure.h"
#include "random/random_source.h"
#include "records/leader_record.h"
#include "runs/block_pipeline.h"

namespace leadercore {

enum class RunOutcome {
    Completed,
    Refused,          // the settings did not pass the run's checks; nothing written
    CannotCreate,     // Leaders.txt could not be created; the old file is kept
    Unrepresentable,  // a character the code page cannot hold; nothing written
    WriteFailed,      // the write failed in mid-run; the old file is kept
};

// The IDs of one leader type in a run; empty when last < first.
struct TypeRange {
    std::int32_t type;  // land, air, sea
    std::int32_t first;
    std::int32_t last;
};

// The ranges of a run's land, air and sea leaders, one after another from `firstId` on. A
// type with a count of 0 uses up no ID. The IDs wrap as 32-bit integers do, which only
// counts left out of range can reach.
std::array<TypeRange, 3> consecutiveTypeRanges(std::int32_t firstId, std::int32_t landCount,
                                               std::int32_t airCount, std::int32_t seaCount);

// Where one leader sits in its run.
struct LeaderSlot {
    std::int32_t id;
    std::int32_t type;
    std::int64_t indexInType;  // 0 for the first leader of its type
};

// Appends the entries of `count` slots of one type, `first` and those after it (the next
// IDs and places in the type), already in the run's code page, to `out`; every program
// assembles them from bytes encoded once per run (entry_assembler.h). Returns how many it
// appended: fewer than `count` at a leader whose text holds a character the code page
// cannot hold, with that character, and nothing of that leader's entry. One call serves a
// whole stretch of a block rather than a call per leader. It may read only the slots, the
// random source it is handed and what stays put during the run: it runs on worker threads,
// several at once, each with a random source of its own.
using AppendEntries =
    std::function<std::int64_t(const LeaderSlot& first, std::int64_t count, RandomSource&,
                               EntryBytes& out, char32_t* unrepresentable)>;

// The slot `offset` places after `first`, in the same type.
inline LeaderSlot slotAfter(const LeaderSlot& first, std::int64_t offset) {
    return {static_cast<std::int32_t>(first.id + offset), first.type, first.indexInType + offset};
}

// What a run tells whoever follows it (a window, a terminal), always from the thread that
// called writeLeadersFile.
class LeadersRunProgress {
  public:
    virtual ~LeadersRunProgress() = default;
    // Before the first leader of a range, also for an empty one.
    virtual void typeStarted(const TypeRange& range) = 0;
    // After each leader, in ID order.
    virtual void leaderWritten(std::int32_t id) = 0;
    // After the last leader of a range that held any.
    virtual void typeFinished(const TypeRange& range) = 0;
};

struct LeadersFileJob {
    std::filesystem::path file;
    std::span<const TypeRange> ranges;  // written in this order
    AppendEntries append;
    // Threads that fill blocks of leaders while the caller writes; the file is the same
    // with any number.
    unsigned workers = blockWorkersForThisMachine();
    // Asked just before the new file replaces the old one; a failure it returns keeps the
    // old file (WriteFailed with that failure). Empty: always replace.
    std::function<FileFailure()> mayReplace = {};
    // When given, its threads fill the blocks in place of `workers` threads of the run's
    // own, and it is free for the next file before `mayReplace` is asked.
    BlockCrew* crew = nullptr;
    // When given, the file is one of this batch's, which lends it memory and work shared
    // with the batch's other files.
    FileBatch* batch = nullptr;
};

struct LeadersWriteOutcome {
    RunOutcome outcome = RunOutcome::Completed;  // never Refused: the writer checks nothing
    std::int32_t leaderId = 0;                   // Unrepresentable: whose text held it
    char32_t character = 0;                      // Unrepresentable
    FileFailure failure;                         // CannotCreate, WriteFailed
};

LeadersWriteOutcome writeLeadersFile(const LeadersFileJob& job, RandomSource& random,
                                     LeadersRunProgress& progress);

}  // namespace leadercore
