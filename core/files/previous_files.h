#pragma once
// The previous files of targets that are replaced together, all or none: just before its
// replace, each target's previous file is kept beside it under a temporary name, so that
// when any replace of the group fails, every target already replaced gets its previous file
// back and one that had none is removed again. Nothing is copied: where the file system has
// links the kept name is a second name of the previous file, and the target is never
// missing; elsewhere the previous file is moved aside until its replace.
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

#include "files/file_failure.h"

namespace leadercore {

class PreviousFiles {
  public:
    // Keeps `target`'s previous file, if it has one; a failure keeps `target` from being
    // replaced. Writers of several targets may call it at once.
    FileFailure keep(const std::filesystem::path& target);

    // A previous file that could not be put back, and the name it is kept under.
    struct NotPutBack {
        std::filesystem::path target;
        std::filesystem::path keptAs;
    };
    // Once every replace of the group was tried; `wasReplaced` says whether a target's took
    // place. When `everyReplaceDone`, the kept files are removed; otherwise every target
    // gets its previous file back. What could not be put back stays under its kept name.
    std::vector<NotPutBack> settle(
        bool everyReplaceDone,
        const std::function<bool(const std::filesystem::path& target)>& wasReplaced);

  private:
    enum class Keeping { NoPreviousFile, Linked, MovedAside };
    struct Kept {
        std::filesystem::path target;    // as the caller names it
        std::filesystem::path replaced;  // the file itself, symbolic links followed
        std::filesystem::path keptAs;
        Keeping keeping = Keeping::NoPreviousFile;
    };
    static FileFailure keepAside(Kept& kept);
    // The target back as it was before its replace; false when the system refused.
    static bool putBack(const Kept& kept, bool replaced);

    std::mutex mutex_;
    std::vector<Kept> kept_;
};

}  // namespace leadercore
