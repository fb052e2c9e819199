#pragma once
// Writes a file so that it is either wholly replaced or left as it was: the bytes go to a
// temporary file in the same folder, which is renamed over the target only when every
// byte is on disk. A failed or abandoned write never leaves a half-written file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace leadercore {

class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();  // discards the temporary file unless committed
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file. False (with error()) when the folder refuses it.
    bool open();

    // Callers append bytes to the buffer and call flushIfFull(), so output goes out in
    // large blocks without a copy per line.
    std::string& buffer() { return buffer_; }
    bool flushIfFull() { return buffer_.size() < kBlockSize || flush(); }
    bool write(std::string_view bytes) {
        buffer_.append(bytes);
        return flushIfFull();
    }
    // Writes what is buffered and then `bytes`, without copying them into the buffer: for
    // callers that fill large blocks of their own.
    bool writeThrough(std::string_view bytes);

    // Writes what is buffered, makes it durable and renames the file over the target.
    bool commit();
    // Removes the temporary file; the target stays as it was.
    void discard();

    const std::filesystem::path& target() const { return target_; }
    // What went wrong, in the system's words (UTF-8).
    const std::string& error() const { return error_; }
    // The same as a code, for callers that say it in their own words.
    const std::error_code& errorCode() const { return errorCode_; }

  private:
    static constexpr std::size_t kBlockSize = 1 << 20;
    bool flush();
    bool writeOut(const char* data, std::size_t size);
    bool fail(const char* what);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::intptr_t handle_ = -1;
    std::string buffer_;
    std::uint64_t written_ = 0;
    std::uint64_t writeBackFrom_ = 0;  // where the range not yet handed to write-back starts
    std::string error_;
    std::error_code errorCode_;
};

}  // namespace leadercore
