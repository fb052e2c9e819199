#include "files/previous_files.h"

#include <cerrno>
#include <system_error>

#include "files/temporary_cleanup.h"
#include "files/temporary_names.h"
#include "platform/file_ops.h"

namespace leadercore {

namespace {

// As many names as the writer tries for its own temporary file beside the same target.
constexpr int kNameAttempts = 100;

}  // namespace

FileFailure PreviousFiles::keep(const std::filesystem::path& target) {
    platform::ReplacedFile replaced;
    if (FileFailure refused = platform::inspectTarget(target, replaced); refused.failed())
        return refused;
    Kept kept{target, replaced.path, {}, Keeping::NoPreviousFile};
    if (replaced.exists)
        if (FileFailure failed = keepAside(kept); failed.failed()) return failed;
    std::lock_guard lock(mutex_);
    kept_.push_back(std::move(kept));
    return {};
}

FileFailure PreviousFiles::keepAside(Kept& kept) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path candidate =
            temporaryName(kept.replaced, platform::processId(), attempt);
        // A second name may go with a signal: the target itself still holds the file.
        temporaries::remember(candidate);
        const bool linked = platform::linkExistingFile(kept.replaced, candidate);
        const bool taken = !linked && errno == EEXIST;
        if (linked) {
            kept.keptAs = candidate;
            kept.keeping = Keeping::Linked;
            return {};
        }
        temporaries::forget(candidate);
        std::error_code error;
        if (taken || std::filesystem::exists(candidate, error) || error) continue;
        // No links here. The moved file is the only copy, so no signal handler may remove it.
        if (!platform::replaceFile(kept.replaced, candidate)) return platform::lastFailure();
        kept.keptAs = candidate;
        kept.keeping = Keeping::MovedAside;
        return {};
    }
    return {FileFailureKind::Other, "no free name beside the file to keep the previous one under"};
}

bool PreviousFiles::putBack(const Kept& kept, bool replaced) {
    switch (kept.keeping) {
        case Keeping::NoPreviousFile:
            if (replaced) platform::removeFile(kept.replaced);
            return true;
        case Keeping::Linked:
            // Not replaced, the target is still the kept file under its first name.
            if (replaced) return platform::replaceFile(kept.keptAs, kept.replaced);
            platform::removeFile(kept.keptAs);
            return true;
        case Keeping::MovedAside:
            return platform::replaceFile(kept.keptAs, kept.replaced);
    }
    return false;
}

std::vector<PreviousFiles::NotPutBack> PreviousFiles::settle(
    bool everyReplaceDone,
    const std::function<bool(const std::filesystem::path& target)>& wasReplaced) {
    std::lock_guard lock(mutex_);
    std::vector<NotPutBack> notPutBack;
    for (const Kept& kept : kept_) {
        if (kept.keeping == Keeping::Linked) temporaries::forget(kept.keptAs);
        if (everyReplaceDone) {
            if (kept.keeping != Keeping::NoPreviousFile) platform::removeFile(kept.keptAs);
        } else if (!putBack(kept, wasReplaced(kept.target))) {
            notPutBack.push_back({kept.target, kept.keptAs});
        }
    }
    kept_.clear();
    return notPutBack;
}

}  // namespace leadercore
