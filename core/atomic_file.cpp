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
    error_ = std::string(what) + ": " + platform::lastErrorText();
    return false;
}

bool AtomicFileWriter::open() {
    discard();
    error_.clear();
    buffer_.clear();
    buffer_.reserve(kBlockSize + 4096);
    // Joined as paths, not strings: on Windows a file name's narrow form is UTF-8, and a
    // path made back from a plain string would not read it as such.
    std::filesystem::path stem = target_.parent_path() / ".";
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
        if (errno != EEXIST) break;
    }
    return fail("cannot create a file in the target folder");
}

bool AtomicFileWriter::flush() {
    if (handle_ == platform::kNoFile) return false;
    if (!platform::writeAll(handle_, buffer_.data(), buffer_.size())) return fail("write failed");
    buffer_.clear();
    return true;
}

bool AtomicFileWriter::commit() {
    if (handle_ == platform::kNoFile) return false;
    if (!flush()) return false;
    const std::intptr_t file = handle_;
    handle_ = platform::kNoFile;
    if (!platform::syncAndClose(file)) return fail("write failed");
    if (!platform::replaceFile(temporary_, target_)) return fail("cannot replace the file");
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
