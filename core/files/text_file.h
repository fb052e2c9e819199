#pragma once
// One way to write a whole text file: UTF-16 in, the bytes of the code page in force out,
// replaced atomically. Line ends are part of the text ("\r\n").
#include <filesystem>
#include <string>
#include <string_view>

#include "code_pages/code_page.h"
#include "files/file_failure.h"

namespace leadercore {

struct TextFileResult {
    enum class Status { Written, CannotCreate, WriteFailed, Unrepresentable };
    Status status = Status::Written;
    char32_t character = 0;  // for Unrepresentable
    std::size_t offset = 0;  // for Unrepresentable: position in the text
    FileFailure failure;     // for CannotCreate and WriteFailed

    bool ok() const { return status == Status::Written; }
};

// Nothing is written unless the whole text can be encoded and written; the previous file
// is then kept as it was.
TextFileResult writeTextFile(const std::filesystem::path& path, std::u16string_view text,
                             CodePage page);

}  // namespace leadercore
