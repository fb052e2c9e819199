/*
 * Passes the caller's bytes through a memory buffer into a temporary file, which commit() renames
 * over the target. The order of calls is open(), any number of writes, then commit(). handle_
 * marks a file still open and temporary_ a name still to be removed; discard() goes by both, so it
 * can run at any point and more than once.
 */
#include "atomic_file.h"

#include <cerrno>
#include <string>

#include "platform/file_ops.h"

namespace leadercore {

namespace {
constexpr int kNameAttempts = 100;
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

bool AtomicFileWriter::fail(const char* what) {
    errorCode_ = platform::lastErrorCode();
    error_ = std::string(what) + ": " + platform::lastErrorText();
    return false;
}

bool AtomicFileWriter::open() {
    discard();
    error_.clear();
    errorCode_.clear();
    buffer_.clear();
    // The 4096 bytes beyond a block leave room for the append that crosses the limit, without a
    // reallocation.
    buffer_.reserve(kBlockSize + 4096);
    written_ = 0;
    writeBackFrom_ = 0;
    // Joined as paths, not strings: on Windows a file name's narrow form is UTF-8, and a
    // path made back from a plain string would not read it as such.
    std::filesystem::path stem = target_.parent_path() / ".";
    // For "Leaders.txt" and process 42 the first name tried is ".Leaders.txt.42.0.tmp".
    stem += target_.filename();
    stem += "." + std::to_string(platform::processId()) + ".";
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path candidate = stem;
        candidate += std::to_string(attempt) + ".tmp";
        handle_ = platform::createNewFile(candidate);
        if (handle_ != platform::kNoFile) {
            temporary_ = std::move(candidate);
            return true;
        }
        // Only a name already taken is worth another number; other errors would just repeat.
        if (errno != EEXIST) break;
    }
    return fail("cannot create a file in the target folder");
}

bool AtomicFileWriter::writeOut(const char* data, std::size_t size) {
    if (!platform::writeAll(handle_, data, size)) return fail("write failed");
    written_ += size;
    // The device writes while the caller makes the next block, instead of all at the end.
    if (written_ - writeBackFrom_ >= kBlockSize) {
        platform::startWriteBack(handle_, writeBackFrom_, written_ - writeBackFrom_);
        writeBackFrom_ = written_;
    }
    return true;
}

bool AtomicFileWriter::flush() {
    if (handle_ == platform::kNoFile) return false;
    if (!writeOut(buffer_.data(), buffer_.size())) return false;
    buffer_.clear();
    return true;
}

bool AtomicFileWriter::writeThrough(std::string_view bytes) {
    return flush() && writeOut(bytes.data(), bytes.size());
}

bool AtomicFileWriter::commit() {
    if (handle_ == platform::kNoFile) return false;
    if (!flush()) return false;
    const std::intptr_t file = handle_;
    // Given up before the call, so that after a failed sync discard() removes the file but does
    // not touch the handle again.
    handle_ = platform::kNoFile;
    if (!platform::syncAndClose(file)) return fail("write failed");
    if (!platform::replaceFile(temporary_, target_)) return fail("cannot replace the file");
    // The name now belongs to nothing; left set, it would make the destructor try to remove it.
    temporary_.clear();
    return true;
}

void AtomicFileWriter::discard() {
    if (handle_ != platform::kNoFile) {
        platform::closeFile(handle_);
        handle_ = platform::kNoFile;
    }
    if (!temporary_.empty()) {
        platform::removeFile(temporary_);
        temporary_.clear();
    }
    buffer_.clear();
}

}  // namespace leadercore
