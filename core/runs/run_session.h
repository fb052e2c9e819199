#pragma once
// A run as every program runs it over the game's and the mods' folders: lock the leaders
// folders, read the IDs they define, place the run's range (as asked, or the first free
// range at or above it), plan, write, and just before the new file replaces the old one
// read the folders once more. What the programs do their own way comes in as their steps
// (run_steps.h); leadergen and both windows run the same session. It shows nothing and
// words nothing: what happens among the folders goes to the program's reporter, which says
// it in the program's own words, and the written outcome goes back to the program.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/file_failure.h"
#include "mods/folder_locks.h"
#include "mods/id_index.h"
#include "mods/range_placement.h"
#include "random/random_source.h"
#include "runs/run_steps.h"

namespace leadercore {

// The folders a run must keep its IDs apart from, and how it may place itself among them.
struct ModScope {
    std::vector<std::filesystem::path> folders;  // the game's, then the mods'
    std::filesystem::path replaced;              // the file the run replaces (empty for a check)
    bool nextFree = false;                       // the run may move to the first free range
    std::vector<std::filesystem::path> moreReplaced{};  // a plan's further files
};

// What the session tells the program that runs it.
class RunReporter {
  public:
    virtual ~RunReporter() = default;
    // Another run holds the lock of `folder`; this run waits for it.
    virtual void waitingFor(const std::filesystem::path& folder) = 0;
    // Between two tries of a wait with a limit.
    virtual void stillWaiting() {}
    // Another run kept `folder` past the wait's limit: the run writes nothing.
    virtual void folderBusy(const std::string& folder) = 0;
    // A lock that could not be taken (no lock file in the folder written, another user's
    // that this user may not read, a lock the system refuses): its kind, the lock file and
    // the system's words. The run writes nothing.
    virtual void lockFailed(const modids::LockFailure& failure) = 0;
    // The folders could not be read: which one and why. The run writes nothing.
    virtual void readFailed(const modids::ReadFailure& failure) = 0;
    // Where the range `count` IDs from `askedFirst` went; Taken and NoFreeRange refuse
    // the run.
    virtual void placed(const modids::RangePlacement& placement, std::int64_t askedFirst,
                        std::int64_t count) = 0;
    // The re-check found one of the run's IDs defined at `used` since the reading: the
    // failure that keeps the old file, in the program's words.
    virtual FileFailure definedMeanwhile(const modids::IdPlace& used) = 0;
    // The re-check could not read the folders again: the failure that keeps the old file,
    // in the program's words.
    virtual FileFailure rereadFailed(const modids::ReadFailure& failure) = 0;
};

// What a program's Generate gets from placing its run: the first ID the run takes and the
// check its writer asks just before the replace (empty: always replace).
struct PlacedRun {
    std::int32_t firstId;
    std::function<FileFailure()> mayReplace;
};
// Places a run whose IDs are `span` (none: counts the plan refuses itself); none when the
// run is refused, which has then been reported.
using PlaceRun = std::function<std::optional<PlacedRun>(std::optional<RunSpan> span)>;

// The whole run after the program's own checks: the steps' span placed by `place` (none:
// the run stays at `firstId` and every file is replaced), planned from where it was placed
// and written by the one writer of Leaders.txt, which asks the placing's check just before
// the replace. None when the placing or the plan refused the run (each has said why).
std::optional<LeadersWriteOutcome> runLeaders(std::int32_t firstId, const PlaceRun& place,
                                              RunSteps& steps, RandomSource& random);

class RunSession {
  public:
    RunSession(ModScope scope, RunReporter& reporter, modids::LockPatience patience = {});
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    bool hasFolders() const { return !scope_.folders.empty(); }

    // Locks the leaders folders read, and the one the file goes to, then reads the IDs in
    // use; a check, which replaces nothing, only reads. False when it could not (the reporter has
    // heard why). Nothing to do, and true, without folders.
    bool lockAndRead();
    const modids::IdIndex& inUse() const { return *inUse_; }
    int filesRead() const { return filesRead_; }

    // Places `span` from `firstId` among the IDs in use once the folders are read: the
    // first ID the run takes (the span's offset taken off again), none when refused (the
    // reporter has heard why). A span of none (counts the plan will refuse itself) and a
    // run without folders keep `firstId`.
    std::optional<std::int64_t> place(std::int64_t firstId, std::optional<RunSpan> span);

    // What the writer asks just before the new file replaces the old one: whether the
    // placed IDs are still free by the folders as they are now, for writers that take no
    // lock. Empty without folders or before a range was placed.
    std::function<FileFailure()> replaceCheck() const;

    // The same for any IDs first..first+count-1.
    FileFailure stillFree(std::int64_t first, std::int64_t count) const;
    // The same for several runs' IDs, with one reading of the folders.
    struct IdSpan {
        std::int64_t first;
        std::int64_t count;
    };
    FileFailure stillFree(const std::vector<IdSpan>& spans) const;

    // Locks and reads the folders unless that was done, then places `span` from `firstId`,
    // with the check the writer asks before the replace. A span of none (counts the plan
    // refuses itself) reads no folder: the plan's refusal is the one the user hears.
    std::optional<PlacedRun> placeRun(std::int32_t firstId, std::optional<RunSpan> span);

    // The whole run from `firstId` over this session's folders (see runLeaders).
    std::optional<LeadersWriteOutcome> run(std::int32_t firstId, RunSteps& steps,
                                           RandomSource& random);

  private:
    std::vector<modids::LockedFolder> lockedFolders() const;
    bool readInUse();
    std::vector<std::filesystem::path> replacedFiles() const;

    ModScope scope_;
    RunReporter& reporter_;
    modids::LockPatience patience_;
    modids::FolderLocks locks_;
    std::optional<modids::IdIndex> inUse_;
    int filesRead_ = 0;
    std::optional<RunSpan> placed_;  // the IDs the run took, from placedFirst_ on
    std::int64_t placedFirst_ = 0;
};

}  // namespace leadercore
