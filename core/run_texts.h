#pragma once
// The texts a Leaders.txt run shows, the same in every program: the status of each leader
// type, the closing status, and the reports of a run that could not be written.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "code_page.h"
#include "file_failure.h"
#include "leaders_file_writer.h"

namespace leadercore {

inline constexpr std::u16string_view kStatusLand = u"正在生成陆军将领...";
inline constexpr std::u16string_view kStatusAir = u"正在生成空军将领...";
inline constexpr std::u16string_view kStatusSea = u"正在生成海陆军将领...";
inline constexpr std::u16string_view kStatusDone = u"文件生成成功！";

// The status while the leaders of `type` (land, air, sea) are written.
std::u16string_view statusText(std::int32_t type);

// The report of a run the writer did not complete (CannotCreate, Unrepresentable,
// WriteFailed): `createFailed` heads the report of a file that could not be created, each
// program in its own words; the others are the same everywhere.
std::u16string unwrittenRunText(const LeadersWriteOutcome& written,
                                std::u16string_view createFailed, const std::filesystem::path& file,
                                CodePage page);

// A leader whose text holds a character the code page cannot hold.
std::u16string unrepresentableLeaderText(std::int32_t leaderId, char32_t character, CodePage page);

// A typed country tag that would write script into the file (scriptCharacterInTag).
std::u16string tagWritesScriptText(char32_t character);

// A typed country tag that holds a character the code page cannot hold; the run is refused
// before any leader is made.
std::u16string unrepresentableTagText(char32_t character, CodePage page);

}  // namespace leadercore
