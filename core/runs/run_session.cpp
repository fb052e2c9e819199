#include "runs/run_session.h"

#include <system_error>

#include "files/path_text.h"
#include "mods/folder_entries.h"
#include "mods/mod_folders.h"
#include "runs/generation_settings.h"

namespace leadercore {

namespace fs = std::filesystem;

RunSession::RunSession(ModScope scope, RunReporter& reporter, modids::LockPatience patience)
    : scope_(std::move(scope)), reporter_(reporter), patience_(std::move(patience)) {}

namespace {

// Whether `folder` is some mod's history/leaders, by its true name where the system gives
// one, else by its spelling (a path too long to resolve is still a folder one can write).
bool isLeadersFolder(const fs::path& folder) {
    std::error_code failure;
    fs::path named = fs::canonical(folder, failure);
    if (failure) named = fs::absolute(folder, failure).lexically_normal();
    if (!named.has_filename()) named = named.parent_path();
    return modids::namedIgnoringCase(named, "leaders") &&
           modids::namedIgnoringCase(named.parent_path(), "history");
}

}  // namespace

std::vector<modids::LockedFolder> RunSession::lockedFolders() const {
    std::vector<fs::path> read;
    for (const fs::path& folder : scope_.folders) {
        // A folder that cannot be listed is named by the reading that follows.
        modids::ReadFailure ignored;
        modids::leaderFolders(folder, read, ignored);
    }
    std::vector<modids::LockedFolder> locked(read.begin(), read.end());
    // A file written into some mod's history/leaders is read by the runs over that mod,
    // even when this run does not read it. The folder is locked as spelt: relative, it
    // stays within the system's limit on a path however deep the working folder is.
    for (const fs::path& replaced : replacedFiles()) {
        const fs::path folder = replaced.has_parent_path() ? replaced.parent_path() : fs::path(".");
        // A folder not there yet holds nothing to read, and the file cannot go there: the
        // write says so in its own words.
        if (modids::platform::isFolder(folder) && isLeadersFolder(folder))
            locked.emplace_back(folder, true);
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
    // A check writes nothing, and the files it reads are replaced whole: it needs no lock.
    if (replacedFiles().empty()) return readInUse();
    modids::LockFailure failure;
    const modids::LockResult locked = locks_.lock(
        lockedFolders(), [this](const fs::path& folder) { reporter_.waitingFor(folder); },
        {patience_.limit, patience_.retryEvery, [this] { reporter_.stillWaiting(); }}, failure);
    if (locked == modids::LockResult::Busy) {
        reporter_.folderBusy(pathText(failure.where));
        return false;
    }
    if (locked == modids::LockResult::Failed) {
        reporter_.lockFailed(failure);
        return false;
    }
    return readInUse();
}

bool RunSession::readInUse() {
    modids::ModIds read = modids::readModIdsReplacing(scope_.folders, replacedFiles());
    if (read.failure) {
        reporter_.readFailed(*read.failure);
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
    // A range that ends past the highest ID is no range: the plan refuses it in its own
    // words, and no placement is said before that.
    if (span->count > 0 && asked + span->count - 1 > kHighestLeaderId) return firstId;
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
    if (read.failure) return reporter_.rereadFailed(*read.failure);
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
