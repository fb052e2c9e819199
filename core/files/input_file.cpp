/*
 * Reads a file through a stream buffer that stops at a byte limit, and builds whole-file reads on
 * it. open() sets the limit, then underflow() refills the block and counts down what may still
 * come. A read error and an overlong file both look like the end to the reader, so the failure
 * must be checked after reading.
 */
#include "files/input_file.h"

#include <algorithm>
#include <array>
#include <string>

namespace leadercore {

namespace {
constexpr std::size_t kReadPiece = 16 * 1024;
}  // namespace

InputFile::~InputFile() {
    if (handle_ != platform::kNoFile) platform::closeFile(handle_);
}

bool InputFile::open(const std::filesystem::path& file, std::uint64_t limit) {
    failure_ = {};
    handle_ = platform::openRegularFileForReading(file, failure_);
    limit_ = limit;
    left_ = limit;
    return handle_ != platform::kNoFile;
}

InputFile::int_type InputFile::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (handle_ == platform::kNoFile || failed()) return traits_type::eof();
    // One byte past the limit tells a file of exactly the limit from a longer one.
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(block_.size(), left_ + 1));
    const std::int64_t got = platform::readSome(handle_, block_.data(), wanted);
    if (got < 0) failure_ = platform::lastFailure();
    if (got <= 0) return traits_type::eof();
    // With a limit of 10 and a larger block, 11 bytes are asked for. If 10 arrive, left_ drops to
    // 0 and the next read, of 1 byte, finds the end; if 11 arrive, the read fails here and nothing
    // of this block is handed out.
    if (static_cast<std::uint64_t>(got) > left_) {
        failure_ = {FileFailureKind::FileTooLarge,
                    "longer than " + std::to_string(limit_) + " bytes"};
        return traits_type::eof();
    }
    left_ -= static_cast<std::uint64_t>(got);
    setg(block_.data(), block_.data(), block_.data() + got);
    return traits_type::to_int_type(*gptr());
}

std::optional<std::string> readWholeInputFile(const std::filesystem::path& file,
                                              std::uint64_t limit, FileFailure& failure) {
    InputFile input;
    std::optional<std::string> bytes;
    if (input.open(file, limit)) {
        // Block by block: a character at a time costs a large file more than its read.
        bytes.emplace();
        std::array<char, kReadPiece> piece;
        for (std::streamsize got; (got = input.sgetn(piece.data(), piece.size())) > 0;)
            bytes->append(piece.data(), static_cast<std::size_t>(got));
    }
    // A failure also ends the loop, so what was gathered before it is dropped; an empty file gives
    // an empty string, not nullopt.
    failure = input.failure();
    if (failure.failed()) return std::nullopt;
    return bytes;
}

std::optional<std::string> readWholeInputFile(const std::filesystem::path& file,
                                              std::uint64_t limit) {
    FileFailure ignored;
    return readWholeInputFile(file, limit, ignored);
}

}  // namespace leadercore
