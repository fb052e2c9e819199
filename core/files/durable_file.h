#pragma once
// What a run needs of the file it writes: its bytes in order, then one commit that makes
// them durable and puts them in the target's place; or, when the run ends any other way,
// nothing at all. In its plain form that is write, fdatasync and rename of a temporary file
// in the target's folder. The form every run gets (atomic_file.h) writes the same bytes
// beside the caller, in large chunks, and keeps the user's file as the user's.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "files/file_failure.h"

namespace leadercore {

class DurableFile {
  public:
    virtual ~DurableFile() = default;  // without a commit, the target stays as it was

    // Checks the target and creates the file the bytes go to.
    virtual bool open() = 0;
    // Appends `bytes` after those written before.
    virtual bool write(std::string_view bytes) = 0;
    // Makes every byte durable and replaces the target with them. `mayReplace`, when given,
    // is asked last, just before the replace: a failure it returns keeps the old file and is
    // this call's failure.
    virtual bool commit(const std::function<FileFailure()>& mayReplace = {}) = 0;
    // Why the last call failed.
    virtual const FileFailure& failure() const = 0;
};

struct FileBatch;

// The durable file a run writes `target` through; with `batch`, one of the batch's files,
// which must outlive it.
std::unique_ptr<DurableFile> durableFileFor(std::filesystem::path target,
                                            FileBatch* batch = nullptr);

}  // namespace leadercore
