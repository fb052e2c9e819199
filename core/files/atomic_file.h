#pragma once
// Writes a file so that it is either wholly replaced or left as it was: the bytes go to a
// temporary file in the same folder, which is renamed over the target only when every
// byte is on disk. A failed or abandoned write never leaves a half-written file.
//
// The replacement is still the user's file: a file the user may not write is refused
// like one that cannot be created, the permission bits are kept, a symbolic link is
// followed (the file it names is replaced, the link stays), and anything but a regular
// file is refused before a byte is written. Where the system allows, the temporary file
// has no name until the commit, so a killed run leaves nothing; a named one is removed on
// every failure, on the signals leadergen handles, and by the next write to the same file
// when its run has ended.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "files/chunk_writer.h"
#include "files/durable_file.h"
#include "files/file_batch.h"
#include "files/file_failure.h"
#include "platform/file_ops.h"

namespace leadercore {

class AtomicFileWriter final : public DurableFile {
  public:
    // With `batch`, which must outlive it, the writer shares the batch's rings and its one
    // reading of each folder for leftovers.
    explicit AtomicFileWriter(std::filesystem::path target, FileBatch* batch = nullptr);
    ~AtomicFileWriter() override;  // discards the temporary file unless committed
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Checks the target and creates the temporary file. False (with failure()) when the
    // target may not be replaced or the folder refuses the temporary file.
    bool open() override;

    // Callers append bytes to the buffer and call flushIfFull(), so output goes out in
    // large blocks without a call per line.
    std::string& buffer() { return buffer_; }
    bool flushIfFull() { return buffer_.size() < kBlockSize || flush(); }
    // Writes what is buffered and then `bytes`: for callers with large blocks of their own.
    bool write(std::string_view bytes) override;

    // Writes what is buffered, makes it durable and renames the file over the target.
    // `mayReplace`, when given, is asked last, just before the rename: a failure it
    // returns keeps the old file and is this call's failure.
    bool commit(const std::function<FileFailure()>& mayReplace = {}) override;
    // Removes the temporary file; the target stays as it was. A failed call has already
    // done so, before its caller can show any message.
    void discard();

    const std::filesystem::path& target() const { return target_; }
    // Why the last call failed.
    const FileFailure& failure() const override { return failure_; }
    // The same, as a step and the system's words (UTF-8), for logs and tests.
    const std::string& error() const { return error_; }

  private:
    static constexpr std::size_t kBlockSize = 1 << 20;
    // Tries this process's temporary names in turn until `tryName` takes one; any failure
    // but a name already taken ends the search with `what`.
    bool nameTemporary(const char* what,
                       const std::function<bool(const std::filesystem::path&)>& tryName);
    bool createNamedTemporary();
    bool nameUnnamedTemporary();
    bool flush();
    bool fail(const char* what, FileFailure failure);

    std::filesystem::path target_;
    FileBatch* batch_;
    platform::ReplacedFile replaced_;
    std::filesystem::path temporary_;  // empty while the temporary file has no name
    std::intptr_t handle_ = platform::kNoFile;
    std::string buffer_;
    std::unique_ptr<ChunkWriter> chunks_;  // while the file is open
    FileFailure failure_;
    std::string error_;
};

}  // namespace leadercore
