#pragma once
// A file that comes from outside the program (a registry file, a document anyone may
// have replaced), read as a stream: opened only when it is a regular file and without
// ever blocking, read at most up to a limit, and with every failed read remembered, so
// that a reader can treat a damaged, endless or unreadable file as no file at all.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>

#include "platform/file_ops.h"

namespace leadercore {

class InputFile final : public std::streambuf {
  public:
    InputFile() = default;
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // False when the name is no regular file or cannot be opened for reading.
    bool open(const std::filesystem::path& file, std::uint64_t limit);
    // True once a read failed or the file went on past the limit; the stream then ended
    // early and what it gave is not the whole file.
    bool failed() const { return failure_.failed(); }
    // Why open() or a read failed, with the system's words.
    const FileFailure& failure() const { return failure_; }

  protected:
    int_type underflow() override;

  private:
    static constexpr std::size_t kBlockSize = 64 * 1024;
    std::intptr_t handle_ = platform::kNoFile;
    std::uint64_t limit_ = 0;
    std::uint64_t left_ = 0;
    FileFailure failure_;
    std::array<char, kBlockSize> block_{};
};

// The whole file when it is a regular file of at most `limit` bytes, read without fault;
// otherwise nothing, and `failure` says why.
std::optional<std::string> readWholeInputFile(const std::filesystem::path& file,
                                              std::uint64_t limit, FileFailure& failure);
// The same for readers that treat any such file as none.
std::optional<std::string> readWholeInputFile(const std::filesystem::path& file,
                                              std::uint64_t limit);

}  // namespace leadercore
