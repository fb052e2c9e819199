#pragma once
// Removes what killed runs left beside the files of a batch (a plan's countries), reading
// each folder once for the whole batch instead of once per file written into it.
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace leadercore {

class LeftoverSweep {
  public:
    // Removes the temporary files for `file` whose process has ended, as
    // removeLeftoverTemporaries does; the folder is read only for the first file of it.
    // Any thread.
    void sweepFor(const std::filesystem::path& file);

  private:
    std::mutex mutex_;
    // Per folder read: its entries named like temporary files.
    std::map<std::filesystem::path, std::vector<std::filesystem::directory_entry>> folders_;
};

}  // namespace leadercore
