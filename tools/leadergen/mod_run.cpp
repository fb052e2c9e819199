/*
 * Guards a run's IDs against other writers to the same mod folders. lockAndRead must succeed
 * before inUse is called, because it fills that optional. The locks are taken before the IDs are
 * read, so that a run that had to wait sees what the one before it wrote. stillFree reads the
 * folders afresh and leaves the stored index as it was.
 */
#include "mod_run.h"

#include <ostream>
#include <string>
#include <system_error>

#include "mod_folders.h"
#include "path_text.h"

namespace leadergen {

namespace fs = std::filesystem;

ModRun::ModRun(std::vector<fs::path> folders, fs::path replaced)
    : folders_(std::move(folders)), replaced_(std::move(replaced)) {}

std::vector<fs::path> ModRun::lockedFolders() const {
    std::vector<fs::path> locked;
    for (const fs::path& folder : folders_) {
        // A folder that cannot be listed is named by the reading that follows.
        std::string ignored;
        modids::leaderFolders(folder, locked, ignored);
    }
    // A file written into some mod's history/leaders is read by the runs over that mod,
    // even when this run does not read it.
    if (!replaced_.empty()) {
        // canonical needs an existing folder and resolves links and "..", so the real names are
        // compared. For mod/history/leaders/a.txt the folder is added; for out/Leaders.txt, or
        // when the path cannot be resolved, it is not.
        std::error_code failure;
        const fs::path folder =
            fs::canonical(fs::absolute(replaced_, failure).parent_path(), failure);
        if (!failure && modids::namedIgnoringCase(folder, "leaders") &&
            modids::namedIgnoringCase(folder.parent_path(), "history"))
            locked.push_back(folder);
    }
    return locked;
}

bool ModRun::lockAndRead(std::ostream& err) {
    std::string error;
    const auto waiting = [&err](const fs::path& folder) {
        err << "leadergen: waiting for another run over " << leadercore::pathText(folder) << "\n";
        err.flush();
    };
    if (!locks_.lock(lockedFolders(), waiting, error)) {
        err << "leadergen: cannot lock " << error << "\n";
        return false;
    }
    modids::ModIds read = modids::readModIds(folders_, replaced_);
    if (!read.error.empty()) {
        err << "leadergen: " << read.error << "\n";
        return false;
    }
    filesRead_ = read.filesRead;
    inUse_.emplace(std::move(read.places));
    return true;
}

leadercore::FileFailure ModRun::stillFree(std::int64_t first, std::int64_t count) const {
    modids::ModIds read = modids::readModIds(folders_, replaced_);
    // A failed reading is returned as a failure too, so folders that could not be read do not pass
    // as free.
    if (!read.error.empty()) return {leadercore::FileFailureKind::Other, read.error};
    const modids::IdIndex now(std::move(read.places));
    // The last ID is part of the range: first 1000 and count 30 ask for 1000 to 1029.
    const modids::IdPlace* used = now.firstUsedIn(first, first + count - 1);
    if (!used) return {};
    return {leadercore::FileFailureKind::Other, std::to_string(used->id) +
                                                    " of the run's IDs was defined meanwhile, at " +
                                                    modids::describePlace(*used)};
}

}  // namespace leadergen
