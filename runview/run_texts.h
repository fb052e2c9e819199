#pragma once
// The texts both windows show of a run, and of a file they could not write, that are no
// catalog entries. Their words are the registry's (dialogkit/messages.h), one table per
// language: the presenters word nothing themselves, they show the table they are handed,
// and a template names its values in braces so that each language puts them where its
// sentences need them:
//   {leader} a leader's ID            {character} a character as describeCharacter shows it
//   {codePage} a code page's name     {name} a file's name, {file} the file as asked for
//   {reason} why a write failed       {system} the system's own words
// A new language is one more table of the registry (run_text_tables.cpp).
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "code_pages/code_page.h"
#include "files/file_failure.h"
#include "records/language.h"
#include "runs/leaders_file_writer.h"

namespace runview {

// One clause per kind of failed write, without a full stop; `other` holds {system}. Named
// rather than counted, so a new kind is a new field every table must fill (a table that
// leaves one out fails the build) and fileFailureReason's switch must name.
struct FailureReasons {
    std::u16string_view emptyName;
    std::u16string_view folder;
    std::u16string_view notRegularFile;
    std::u16string_view noPermission;
    std::u16string_view readOnlyFileSystem;
    std::u16string_view diskFull;
    std::u16string_view fileTooLarge;
    std::u16string_view ioError;
    std::u16string_view folderMissing;
    std::u16string_view nameTooLong;
    std::u16string_view inUse;
    std::u16string_view noWorkingFolder;
    std::u16string_view refusedBeforeReplace;
    std::u16string_view other;
};

// The compact generator's own messages: its catalog has none (entries 501 on hold trait
// keys there). Spelled exactly as the program shows them: some end with a full-width
// exclamation mark, some with an ASCII one.
struct CompactMessages {
    // The counts run past the highest ID from the first: {first} {total} {highest}, the
    // highest first ID they fit from (the Chinese names none).
    std::u16string_view firstIdAboveLast;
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
    FailureReasons failureReasons;
    std::u16string_view writeFailed;            // {name}
    std::u16string_view unrepresentableLeader;  // {leader} {character} {codePage} {name}
    std::u16string_view tagWritesScript;        // {character} {name}
    std::u16string_view unrepresentableTag;     // {character} {name} {codePage}
    // Generate with all three counts 0: nothing is written, the old file stays.
    std::u16string_view nothingToGenerate;
    // The counts need more IDs than a run has: more than any run holds ({total} asked, at most
    // {most}), or more than the run has from its first ID ({first} {total}, {highest} the
    // highest first ID they fit from). The Chinese is the one fixed text for both.
    std::u16string_view tooManyLeaders;
    std::u16string_view firstIdTooHigh;
    CompactMessages compact;
};

// The windows' own language, simplified Chinese.
const RunTexts& chineseRunTexts();
// English, shown when the user asks for it.
const RunTexts& englishRunTexts();
// The table of `language`.
const RunTexts& runTexts(leadercore::Language language);

struct TextValue {
    std::u16string_view name;  // without the braces
    std::u16string_view value;
};

// `pattern` with each {name} of `values` replaced by its value.
std::u16string fillText(std::u16string_view pattern, std::initializer_list<TextValue> values);

// The counts make `total` leaders, more than the `room` IDs a run from `firstId` has.
std::u16string countsPastRoomText(const RunTexts& texts, std::int64_t total, std::int64_t room,
                                  std::int64_t firstId);
// Kolbrin's: the last ID of `total` leaders from `firstId` wraps past the highest ID.
std::u16string firstIdAboveLastText(const RunTexts& texts, std::int64_t total,
                                    std::int64_t firstId);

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
