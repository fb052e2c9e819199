/*
 * Lists a folder the first time a file in it is swept, and checks that kept list for each further
 * file of the folder.
 */
#include "files/leftover_sweep.h"

#include <system_error>

#include "files/temporary_names.h"

namespace leadercore {

void LeftoverSweep::sweepFor(const std::filesystem::path& file) {
    const std::filesystem::path folder = folderOfFile(file);
    const std::lock_guard lock(mutex_);
    auto [read, unread] = folders_.try_emplace(folder);
    // A folder that cannot be opened keeps an empty list and is not tried again.
    if (unread) {
        std::error_code error;
        std::filesystem::directory_iterator entries(folder, error);
        if (!error)
            for (const std::filesystem::directory_entry& entry : entries)
                if (namedLikeATemporary(entry.path())) read->second.push_back(entry);
    }
    for (const std::filesystem::directory_entry& entry : read->second)
        removeIfLeftover(entry, file);
}

}  // namespace leadercore
