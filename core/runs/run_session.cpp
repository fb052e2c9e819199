#include "run_session.h"

#include <system_error>

#include "generation_settings.h"
#include "mod_folders.h"

namespace leadercore {

namespace fs = std::filesystem;

RunSession::RunSession(ModScope scope, RunReporter& reporter, modids::LockPatience patience)
    : scope_(std::move(scope)), reporter_(reporter), patience_(std::move(patience)) {}

std::vector<fs::path> RunSession::lockedFolders() const {
    std::vector<fs::path> locked;
    for (const fs::path& folder : scope_.folders) {
        // A folder that cannot be listed is named by the reading that follows.
        std::string ignored;
        modids::leaderFolders(folder, locked, ignored);
    }
    // A file written into some mod's history/leaders is read by the runs over that mod,
    // even when this run does not read it.
    for (const fs::path& replaced : replacedFiles()) {
        std::error_code failure;
        const fs::path folder =
            fs::canonical(fs::absolute(replaced, failure).parent_path(), failure);
        if (!failure && modids::namedIgnoringCase(folder, "leaders") &&
            modids::namedIgnoringCase(folder.parent_path(), "history"))
            locked.push_back(folder);
    }
    return locked;
}

std::vector<fs::path> RunSession::replacedFiles() const {
    std::vector<fs::path> files;
    if (!scope_.replaced.empty()) files.push_back(scope_.replaced);
    files.insert(files.end(), scope_.moreReplaced.begin(), scope_.moreReplaced.end());
    return files;
}

bool RunSession::lockAndRead() {
    if (!hasFolders()) return true;
    std::string error;
    const modids::LockResult locked = locks_.lock(
        lockedFolders(), [this](const fs::path& folder) { reporter_.waitingFor(folder); },
        {patience_.limit, patience_.retryEvery, [this] { reporter_.stillWaiting(); }}, error);
    if (locked == modids::LockResult::Busy) {
        reporter_.folderBusy(error);
        return false;
    }
    if (locked == modids::LockResult::Failed) {
        reporter_.lockFailed(error);
        return false;
    }
    modids::ModIds read = modids::readModIdsReplacing(scope_.folders, replacedFiles());
    if (!read.error.empty()) {
        reporter_.readFailed(read.error);
        return false;
    }
    filesRead_ = read.filesRead;
    inUse_.emplace(std::move(read.places));
    return true;
}

std::optional<std::int64_t> RunSession::place(std::int64_t firstId, std::optional<RunSpan> span) {
    if (!hasFolders() || !span) return firstId;
    using Kind = modids::RangePlacement::Kind;
    const std::int64_t asked = firstId + span->offset;
    const modids::RangePlacement placement =
        modids::placeRange(*inUse_, asked, span->count, scope_.nextFree, kHighestLeaderId);
    reporter_.placed(placement, asked, span->count);
    if (placement.kind == Kind::Taken || placement.kind == Kind::NoFreeRange) return std::nullopt;
    placed_ = span;
    placedFirst_ = placement.firstId;
    return placement.firstId - span->offset;
}

std::function<FileFailure()> RunSession::replaceCheck() const {
    if (!hasFolders() || !placed_) return {};
    return [this] { return stillFree(placedFirst_, placed_->count); };
}

FileFailure RunSession::stillFree(std::int64_t first, std::int64_t count) const {
    return stillFree(std::vector<IdSpan>{{first, count}});
}

FileFailure RunSession::stillFree(const std::vector<IdSpan>& spans) const {
    modids::ModIds read = modids::readModIdsReplacing(scope_.folders, replacedFiles());
    if (!read.error.empty()) return {FileFailureKind::Other, read.error};
    const modids::IdIndex now(std::move(read.places));
    for (const IdSpan& span : spans)
        if (const modids::IdPlace* used = now.firstUsedIn(span.first, span.first + span.count - 1))
            return reporter_.definedMeanwhile(*used);
    return {};
}

std::optional<PlacedRun> RunSession::placeRun(std::int32_t firstId, std::optional<RunSpan> span) {
    if (!span) return PlacedRun{firstId, {}};
    if (hasFolders() && !inUse_ && !lockAndRead()) return std::nullopt;
    const std::optional<std::int64_t> first = place(firstId, span);
    if (!first) return std::nullopt;
    return PlacedRun{static_cast<std::int32_t>(*first), replaceCheck()};
}

std::optional<LeadersWriteOutcome> RunSession::run(std::int32_t firstId, RunSteps& steps,
                                                   RandomSource& random) {
    return runLeaders(
        firstId, [this, firstId](std::optional<RunSpan> span) { return placeRun(firstId, span); },
        steps, random);
}

std::optional<LeadersWriteOutcome> runLeaders(std::int32_t firstId, const PlaceRun& place,
                                              RunSteps& steps, RandomSource& random) {
    const std::optional<RunSpan> span = steps.askedSpan();
    std::optional<PlacedRun> placed = place ? place(span) : PlacedRun{firstId, {}};
    if (!placed) return std::nullopt;
    const std::optional<PlannedLeaders> planned = steps.plan(placed->firstId);
    if (!planned) return std::nullopt;
    const LeadersFileJob job{planned->file, planned->ranges, planned->append,
                             blockWorkersForThisMachine(), std::move(placed->mayReplace)};
    return writeLeadersFile(job, random, *planned->progress);
}

}  // namespace leadercore
