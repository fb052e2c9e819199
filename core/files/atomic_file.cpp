/*
 * Builds the new content in a temporary file and puts it over the target only at the end of
 * commit. After open, write hands bytes to a ChunkWriter, and commit drains it, syncs, closes and
 * renames. The temporary has no name until commit where the platform supports that, and is named
 * from the start elsewhere; an empty temporary_ marks the first case. Any failure passes through
 * fail, which discards everything, so another attempt must begin with open.
 */
#include "files/atomic_file.h"

#include <cerrno>
#include <string>
#include <system_error>

#include "files/temporary_cleanup.h"
#include "files/temporary_names.h"

namespace leadercore {

namespace {
constexpr int kNameAttempts = 100;
}  // namespace

// The batch is kept as a plain pointer and may be null; otherwise it must outlive the writer.
std::unique_ptr<DurableFile> durableFileFor(std::filesystem::path target, FileBatch* batch) {
    return std::make_unique<AtomicFileWriter>(std::move(target), batch);
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, FileBatch* batch)
    : target_(std::move(target)), batch_(batch) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

// The failure is taken by value because callers pass chunks_->failure(), and discard destroys
// chunks_.
bool AtomicFileWriter::fail(const char* what, FileFailure failure) {
    failure_ = std::move(failure);
    error_ = std::string(what) + ": " + failure_.systemText;
    discard();
    return false;
}

bool AtomicFileWriter::open() {
    discard();
    failure_ = {};
    error_.clear();
    platform::failWritesPastTheSizeLimit();
    if (target_.empty())
        return fail("cannot replace the file", {FileFailureKind::EmptyName, "no file name"});
    if (FileFailure refused = platform::inspectTarget(target_, replaced_); refused.failed())
        return fail("cannot replace the file", std::move(refused));
    if (batch_)
        batch_->sweep.sweepFor(replaced_.path);
    else
        removeLeftoverTemporaries(replaced_.path);

    bool unsupported = false;
    handle_ = platform::createUnnamedFile(folderOfFile(replaced_.path), unsupported);
    // Only a platform that lacks unnamed files leads to the named fallback; any other error ends
    // the attempt here.
    if (handle_ == platform::kNoFile && !unsupported)
        return fail("cannot create a file in the target folder", platform::lastFailure());
    if (handle_ == platform::kNoFile && !createNamedTemporary()) return false;
    if (!platform::adoptAttributes(handle_, replaced_))
        return fail("cannot keep the file's permissions", platform::lastFailure());
    chunks_ = std::make_unique<ChunkWriter>(handle_, batch_ ? &batch_->rings : nullptr);
    return true;
}

bool AtomicFileWriter::nameTemporary(
    const char* what, const std::function<bool(const std::filesystem::path&)>& tryName) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path candidate =
            temporaryName(replaced_.path, platform::processId(), attempt);
        // Recorded before the name exists, so that no signal between the two leaves it; a
        // name of this process that is taken is a leftover of an ended run, which the
        // handler may remove.
        temporaries::remember(candidate);
        if (tryName(candidate)) {
            temporary_ = std::move(candidate);
            return true;
        }
        temporaries::forget(candidate);
        // Only a taken name is worth another number. errno is read after forget, which must
        // therefore leave it unchanged.
        if (errno != EEXIST) break;
    }
    return fail(what, platform::lastFailure());
}

bool AtomicFileWriter::createNamedTemporary() {
    return nameTemporary("cannot create a file in the target folder",
                         [this](const std::filesystem::path& candidate) {
                             handle_ = platform::createNewFile(candidate);
                             return handle_ != platform::kNoFile;
                         });
}

bool AtomicFileWriter::nameUnnamedTemporary() {
    return nameTemporary("cannot name the new file",
                         [this](const std::filesystem::path& candidate) {
                             return platform::linkUnnamedFile(handle_, candidate);
                         });
}

bool AtomicFileWriter::flush() {
    return write({});
}

// Without a successful open, or after a failure, there is no ChunkWriter and this returns false,
// leaving error_ as it was. Buffered bytes go first to keep the order of the output.
bool AtomicFileWriter::write(std::string_view bytes) {
    if (!chunks_) return false;
    if (!chunks_->append(buffer_) || !chunks_->append(bytes))
        return fail("write failed", chunks_->failure());
    buffer_.clear();
    return true;
}

bool AtomicFileWriter::commit(const std::function<FileFailure()>& mayReplace) {
    if (!flush()) return false;
    if (!chunks_->finish()) return fail("write failed", chunks_->failure());
    chunks_.reset();
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (!platform::syncFile(handle_)) return fail("write failed", platform::lastFailure());
    // Linking works on the open handle, so it has to come before the close.
    if (temporary_.empty() && !nameUnnamedTemporary()) return false;
    const std::intptr_t file = handle_;
    // Cleared before closing, so that discard does not close the same handle again when closeFile
    // fails.
    handle_ = platform::kNoFile;
    if (!platform::closeFile(file)) return fail("write failed", platform::lastFailure());
    // Asked as late as possible, after the slow writes; a refusal removes the temporary and leaves
    // the target alone.
    if (mayReplace)
        if (FileFailure refused = mayReplace(); refused.failed())
            return fail("cannot replace the file", std::move(refused));
    if (!platform::replaceFile(temporary_, replaced_.path))
        return fail("cannot replace the file", platform::lastFailure());
    temporaries::forget(temporary_);
    // The name now belongs to nothing of ours; clearing it keeps the destructor's discard from
    // removing anything.
    temporary_.clear();
    return true;
}

void AtomicFileWriter::discard() {
    chunks_.reset();  // its writes and syncs must end before the file is closed
    if (handle_ != platform::kNoFile) {
        platform::closeFile(handle_);
        handle_ = platform::kNoFile;
    }
    // Removed first and forgotten second, so a signal in between still finds the name recorded.
    if (!temporary_.empty()) {
        platform::removeFile(temporary_);
        temporaries::forget(temporary_);
        temporary_.clear();
    }
    buffer_.clear();
}

}  // namespace leadercore
