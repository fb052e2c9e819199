#pragma once
// The full generator's run before anything is written: the checks of Generate and Preview
// in their order, and for Generate the request the leaders are built from, the code page
// and the ID ranges the writer walks. Planning reads the request and the catalog and
// nothing else; it shows nothing and words nothing. A refusal names its check and carries
// the values it refused, and each program words it in its own texts.
#include <array>
#include <cstdint>
#include <optional>

#include "code_pages/code_page.h"
#include "records/string_catalog.h"
#include "runs/generation_request.h"
#include "runs/leaders_file_writer.h"

namespace leadercore {

// Which check refused the settings, in the order the checks run.
enum class Refusal {
    None,
    TotalBelowZero,    // the counts add up to less than zero: the last ID falls below the first
    CountsOutOfRange,  // a negative count, or more leaders than fit below the last ID
    TagEmpty,
    TagUnknown,   // not one of the catalog's tags, and custom tags are not allowed
    EnterCounts,  // generation by ID range has no counts of its own
    // Generate only, after the trim: a tag that would write script into the file (a
    // control character, quote, brace, '=', '#', a blank); a tag that trims to nothing is
    // TagEmpty.
    TagWritesScript,
    // Generate only, last: all three counts are 0, and a run would only empty the file.
    NothingToGenerate,
};

struct RunRefusal {
    Refusal check = Refusal::None;
    // The leaders the three counts make together, summed in 64 bits.
    std::int64_t total = 0;
    // CountsOutOfRange: whether a count is below zero, and how many IDs the run had room for.
    bool negativeCount = false;
    std::int64_t room = 0;
    char32_t character = 0;  // TagWritesScript: the first character that would write script
};

// What validation leaves: the lastId it computes (one past the run's last ID, as 32-bit
// integers wrap) and, for bad input, the check that refused it.
struct RunCheck {
    std::int32_t lastId = 0;
    RunRefusal refusal;

    bool refused() const { return refusal.check != Refusal::None; }
};

// Where the room of a run from `runFirstId` ends: lastId at most runFirstId + kRunRoom and
// one past the highest ID.
std::int64_t lastIdLimitFrom(std::int32_t runFirstId);

// Validation, from `request.firstId` on, against a room that ends at `lastIdLimit`.
RunCheck checkRunRequest(const GenerationRequest& request, const StringCatalog& catalog,
                         std::int64_t lastIdLimit);

// A run that passed every check: the request its leaders are built from (the country tag
// trimmed), the code page of its file and its land, air and sea ranges in this order.
struct RunPlan {
    GenerationRequest request;
    CodePage codePage = CodePage::Cp936;
    std::array<TypeRange, 3> ranges{};
};

struct PlannedRun {
    RunCheck check;
    std::optional<RunPlan> plan;  // empty when refused
};

// Generate's planning: validation from `request.firstId` with the room of a run from
// there, then the trimmed tag's own check.
PlannedRun planRun(const GenerationRequest& request, const StringCatalog& catalog);

// How many leaders the counts make, when a run with room for `room` IDs holds them: no count
// negative (it would make the next type's range overlap IDs already written), and all of
// them together at most `room`. Summed in 64 bits, so that huge counts are refused instead
// of wrapping round into a run that looks valid.
std::optional<std::int64_t> runLeaderCount(const GenerationRequest& request, std::int64_t room);
std::optional<std::int64_t> runLeaderCount(std::int32_t landCount, std::int32_t airCount,
                                           std::int32_t seaCount, std::int64_t room);

// The code page a run selects: Chinese (936) for Chinese names, and whenever the given name
// is part of the name; the Western code page (1252) for Western surnames alone. A Chinese
// surname alone needs 936 as much as a whole Chinese name does.
CodePage codePageForRun(const GenerationRequest& request);

}  // namespace leadercore
