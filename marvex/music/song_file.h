#pragma once
// Writes song.txt in the code page in force, all or nothing: a name the game could not
// read back, or the code page cannot hold, refuses the whole write, and a failed write
// keeps the previous file.
#include <filesystem>
#include <span>
#include <string>

#include "code_pages/code_page.h"
#include "files/file_failure.h"
#include "records/language.h"

namespace marvex::music {

struct SongFileResult {
    enum class Status {
        Written,
        NameBreaksSyntax,  // a double quote or a line break would end the name early
        Unrepresentable,   // the code page in force cannot hold a character of the name
        CannotWrite,       // the folder refused the file, or the write failed
    };
    Status status = Status::Written;
    std::u16string name;  // the refused name
    char32_t character = 0;
    std::filesystem::path file;                                // the file asked for
    leadercore::FileFailure failure;                           // for CannotWrite
    leadercore::CodePage page = leadercore::CodePage::Latin1;  // the code page in force

    bool ok() const { return status == Status::Written; }
};

SongFileResult writeSongFile(const std::filesystem::path& file,
                             std::span<const std::u16string> names, leadercore::CodePage page);

// The warning for a failed write, naming the file where a name was refused; a file that
// could not be written is named with the reason, under the dialog's own warning. A name
// the code page cannot hold is told with why (song.txt takes the code page of the last
// Generate) and what to do about it.
std::u16string songFileWarning(const SongFileResult& result,
                               leadercore::Language language = leadercore::Language::Chinese);

}  // namespace marvex::music
