#pragma once
// The mod folders of one run, held still for its length: runs over the same leaders
// folders wait for each other from the reading of the IDs in use to the replacing of the
// file, and the run reads the folders once more just before its file replaces the old
// one, for writers that take no lock.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "file_failure.h"
#include "folder_locks.h"
#include "id_index.h"

namespace leadergen {

class ModRun {
  public:
    // `replaced` is the file the run replaces (empty for a check): its IDs are about to go.
    ModRun(std::vector<std::filesystem::path> folders, std::filesystem::path replaced);

    // Locks the leaders folders read, and the one the file goes to, then reads the IDs in
    // use. False when it could not; the reason is then written to `err`.
    bool lockAndRead(std::ostream& err);
    const modids::IdIndex& inUse() const { return *inUse_; }
    int filesRead() const { return filesRead_; }

    // Whether the IDs first..first+count-1 are still free, by the folders as they are now;
    // a failure names the ID and where it is defined.
    leadercore::FileFailure stillFree(std::int64_t first, std::int64_t count) const;

  private:
    std::vector<std::filesystem::path> lockedFolders() const;

    std::vector<std::filesystem::path> folders_;
    std::filesystem::path replaced_;
    modids::FolderLocks locks_;
    std::optional<modids::IdIndex> inUse_;
    int filesRead_ = 0;
};

}  // namespace leadergen
