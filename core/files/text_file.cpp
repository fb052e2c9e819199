/*
 * Encodes the whole text in memory before the file is opened, so a character the code page lacks
 * stops the work before the disk is touched.
 */
#include "files/text_file.h"

#include "files/atomic_file.h"
#include "records/utf.h"

namespace leadercore {

namespace {

// Finds the first place of the character the encoder named; the text's length means it was not
// found.
std::size_t offsetOf(std::u16string_view text, char32_t character) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (codePointAt(text, i) == character) return i;
    return text.size();
}

}  // namespace

TextFileResult writeTextFile(const std::filesystem::path& path, std::u16string_view text,
                             CodePage page) {
    TextFileResult result;
    CodePageEncoder encoder(page);
    std::string bytes;
    if (!encoder.append(text, bytes, &result.character)) {
        result.status = TextFileResult::Status::Unrepresentable;
        result.offset = offsetOf(text, result.character);
        return result;
    }
    AtomicFileWriter file(path);
    if (!file.open()) {
        result.status = TextFileResult::Status::CannotCreate;
        result.failure = file.failure();
        return result;
    }
    // commit() is reached only after a full write; either failure gives the same status.
    if (!file.write(bytes) || !file.commit()) {
        result.status = TextFileResult::Status::WriteFailed;
        result.failure = file.failure();
    }
    return result;
}

}  // namespace leadercore
