#pragma once
// The texts both windows show of a run, and of a file they could not write, that are no
// catalog entries. One table per language: the presenters word nothing themselves, they
// show the table they are handed, and a template names its values in braces so that each
// language puts them where its sentences need them:
//   {leader} a leader's ID            {character} a character as describeCharacter shows it
//   {codePage} a code page's name     {name} a file's name, {file} the file as asked for
//   {reason} why a write failed       {system} the system's own words
// A new language is one more table with the same templates (chinese_run_texts.cpp).
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "code_page.h"
#include "file_failure.h"
#include "language.h"
#include "leaders_file_writer.h"

namespace runview {

// FileFailureKind's kinds from EmptyName to Other, in the enum's order.
inline constexpr std::size_t kFailureKindCount =
    static_cast<std::size_t>(leadercore::FileFailureKind::Other);

// The compact generator's own messages: its catalog has none (entries 501 on hold trait
// keys there). Spelled exactly as the program shows them: some end with a full-width
// exclamation mark, some with an ASCII one.
struct CompactMessages {
    std::u16string_view firstIdAboveLast;
    // The counts together need more IDs than a run has (the full generator's words for it).
    std::u16string_view countsOutOfRange;
    std::u16string_view tagEmpty;
    std::u16string_view tagUnknown;
    std::u16string_view previewRefused;
    std::u16string_view generateRefused;
    std::u16string_view fileCreateFailed;
    std::u16string_view randomFailed;
};

struct RunTexts {
    // A character as a message names it: {character} itself and its {codePoint}.
    std::u16string_view characterShown;
    // The pane while the leaders of a type are written, and after the last.
    std::u16string_view statusLand;
    std::u16string_view statusAir;
    std::u16string_view statusSea;
    std::u16string_view statusDone;
    // A report of a failed write: the report's own text, then these two lines.
    std::u16string_view fileLine;    // {file}
    std::u16string_view reasonLine;  // {reason}
    // One clause per kind of failure, without a full stop; the last, Other, holds {system}.
    std::array<std::u16string_view, kFailureKindCount> failureReasons;
    std::u16string_view writeFailed;            // {name}
    std::u16string_view unrepresentableLeader;  // {leader} {character} {codePage} {name}
    std::u16string_view tagWritesScript;        // {character} {name}
    std::u16string_view unrepresentableTag;     // {character} {name} {codePage}
    // Generate with all three counts 0: nothing is written, the old file stays.
    std::u16string_view nothingToGenerate;
    CompactMessages compact;
};

// The windows' own language, simplified Chinese.
const RunTexts& chineseRunTexts();
// English, shown when the user asks for it (english_run_texts.cpp).
const RunTexts& englishRunTexts();
// The table of `language`.
const RunTexts& runTexts(leadercore::Language language);

struct TextValue {
    std::u16string_view name;  // without the braces
    std::u16string_view value;
};

// `pattern` with each {name} of `values` replaced by its value.
std::u16string fillText(std::u16string_view pattern, std::initializer_list<TextValue> values);

// A character as a message names it.
std::u16string describeCharacter(const RunTexts& texts, char32_t character);

// The status while the leaders of `type` (land, air, sea) are written.
std::u16string_view statusText(const RunTexts& texts, std::int32_t type);

// The report of a run the writer did not complete (CannotCreate, Unrepresentable,
// WriteFailed) of `file`: `createFailed` heads the report of a file that could not be
// created, each program in its own words; the others are the same everywhere.
std::u16string unwrittenRunText(const RunTexts& texts,
                                const leadercore::LeadersWriteOutcome& written,
                                std::u16string_view createFailed, const std::filesystem::path& file,
                                leadercore::CodePage page);

// A leader whose text holds a character the code page of `file` cannot hold.
std::u16string unrepresentableLeaderText(const RunTexts& texts, std::int32_t leaderId,
                                         char32_t character, leadercore::CodePage page,
                                         const std::filesystem::path& file);

// A typed country tag that would write script into `file` (scriptCharacterInTag).
std::u16string tagWritesScriptText(const RunTexts& texts, char32_t character,
                                   const std::filesystem::path& file);

// A typed country tag that holds a character the code page of `file` cannot hold; the run
// is refused before any leader is made.
std::u16string unrepresentableTagText(const RunTexts& texts, char32_t character,
                                      leadercore::CodePage page, const std::filesystem::path& file);

}  // namespace runview
