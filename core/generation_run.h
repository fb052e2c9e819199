#pragma once
// Generate and Preview of the full generator: validation, the batch of land, air and sea
// leaders with consecutive IDs into Leaders.txt, and the one-leader preview.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "code_page.h"
#include "leaders_file_writer.h"
#include "main_dialog_ops.h"
#include "random_source.h"
#include "string_catalog.h"

namespace leadercore {

// Which check of the validation refused the settings.
enum class Refusal {
    None,
    FirstIdAboveLast,  // the counts add up to less than zero
    CountsOutOfRange,  // a negative count, or more leaders than fit below the last ID
    TagEmpty,
    TagUnknown,   // not one of the catalog's tags, and custom tags are not allowed
    EnterCounts,  // generation by ID range has no counts of its own
    // Generate only, after the trim: a tag that would write script into the file (a
    // control character, quote, brace, '=', '#', a blank); a tag that trims to nothing is
    // TagEmpty.
    TagWritesScript,
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Completed;
    Refusal refusal = Refusal::None;  // set when outcome is Refused
    std::string systemError;          // CannotCreate, WriteFailed: the system's words, UTF-8
};

class GenerationRun {
  public:
    // `codePageInForce` is the program's own: Generate sets it, later writers read it.
    GenerationRun(MainDialogOps dialog, const StringCatalog& catalog, RandomService& random,
                  CodePage& codePageInForce, std::filesystem::path leadersFile);

    // Refusal::None means the input is good; otherwise the report has been made.
    Refusal validate();
    // The run's IDs follow on from `firstId`; the room of a run moves with it.
    RunResult generate(std::int32_t firstId = kFirstLeaderId);
    RunResult preview();
    // Asked by every later Generate just before its file replaces the old one (see
    // LeadersFileJob::mayReplace).
    void setMayReplace(std::function<FileFailure()> mayReplace) {
        mayReplace_ = std::move(mayReplace);
    }

  private:
    void load() { dialog_.exchange.writeAll(); }
    // `text` for the refusals whose text is worked out from the input.
    Refusal refuse(Refusal refusal, std::u16string_view text = {});
    RunResult refusedRun(Refusal refusal);
    void report(std::uint16_t message);
    void reportFailure(const std::u16string& text);

    MainDialogOps dialog_;
    const StringCatalog& catalog_;
    RandomSource random_;
    CodePage& codePageInForce_;
    std::filesystem::path leadersFile_;
    std::function<FileFailure()> mayReplace_;
    // Where validation's room ends: set by the last Generate, so that a Preview after it
    // checks against the same end.
    std::int64_t lastIdLimit_ = kLastIdLimit;
};

// How many leaders the counts make, when a run with room for `room` IDs holds them: no count
// negative (it would make the next type's range overlap IDs already written), and all of
// them together at most `room`. Summed in 64 bits, so that huge counts are refused instead
// of wrapping round into a run that looks valid.
std::optional<std::int64_t> runLeaderCount(const GenerationSettings& settings, std::int64_t room);

// The code page a run selects: Chinese (936) for Chinese names, and whenever the given name
// is part of the name; the Western code page (1252) for Western surnames alone. A Chinese
// surname alone needs 936 as much as a whole Chinese name does.
CodePage codePageForRun(const GenerationSettings& settings);

}  // namespace leadercore
