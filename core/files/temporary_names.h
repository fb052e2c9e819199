#pragma once
// The names of the writer's named temporary files: ".<file name>.<process id>.<n>.tmp"
// beside the file. The process id tells whose a file is, so the next write to the same
// file can remove what a killed run left behind, and nothing else.
#include <filesystem>
#include <optional>

namespace leadercore {

std::filesystem::path temporaryName(const std::filesystem::path& file, unsigned long process,
                                    int attempt);
// The process that made `candidate`, when it is a temporary file of ours for `file`.
std::optional<unsigned long> temporaryOwner(const std::filesystem::path& candidate,
                                            const std::filesystem::path& file);
// Removes the temporary files for `file` whose process has ended.
void removeLeftoverTemporaries(const std::filesystem::path& file);
// Whether `candidate` has the shape of a temporary file's name, for any file.
bool namedLikeATemporary(const std::filesystem::path& candidate);
// Removes `entry` when it is a temporary file for `file` whose process has ended.
void removeIfLeftover(const std::filesystem::directory_entry& entry,
                      const std::filesystem::path& file);
// The folder that holds `file`, and its temporary files: its parent, or the current folder
// for a bare name.
std::filesystem::path folderOfFile(const std::filesystem::path& file);

}  // namespace leadercore
