// leadergen: the full generator's rules on the command line, for scripted mod builds.
#include <cerrno>
#include <cstdint>
#include <iostream>
#include <optional>

#include "catalogs.h"
#include "command_line.h"
#include "exit_codes.h"
#include "generation_run.h"
#include "mod_check.h"
#include "mod_run.h"
#include "path_text.h"
#include "run_placement.h"
#include "seeded_random.h"
#include "standard_output.h"
#include "standard_streams.h"
#include "system_random.h"
#include "temporary_cleanup.h"
#include "terminal_dialog.h"
#include "utf.h"
#include "utf8_console.h"

namespace {

using namespace leadercore;

struct Explanation {
    Refusal refusal;
    const char* english;
};

// What a refused run means, for users who read no Chinese.
constexpr Explanation kExplanations[] = {
    {Refusal::FirstIdAboveLast, "the leader counts add up to less than zero"},
    {Refusal::CountsOutOfRange,
     "counts must not be negative; a run holds at most 409999 leaders from its first ID (590000 "
     "unless --first-id) and ends at 2147483647 at the latest"},
    {Refusal::TagEmpty, "--country must hold more than blanks and the marks trimmed from its ends"},
    {Refusal::TagWritesScript,
     "--country must not hold control characters, quotes, braces, '=', '#' or blanks"},
    {Refusal::TagUnknown,
     "the country tag is not one of the game's; pass --custom-country to accept it"},
    {Refusal::EnterCounts, "give the numbers of leaders with --land, --air and --sea"},
};

void explainRefusal(Refusal refusal) {
    for (const Explanation& explanation : kExplanations)
        if (explanation.refusal == refusal)
            std::cerr << "leadergen: " << explanation.english << "\n";
}

// The English line under the run's own report of an outcome that is no success.
void explainOutcome(const RunResult& result, const std::filesystem::path& file) {
    const std::string name = pathText(file);
    const std::string reason = result.systemError.empty() ? "" : ": " + result.systemError;
    switch (result.outcome) {
        case RunOutcome::Completed:
        case RunOutcome::Refused:
            return;
        case RunOutcome::CannotCreate:
            std::cerr << "leadergen: cannot create " << name << reason
                      << "; nothing was written, the previous file is kept\n";
            return;
        case RunOutcome::WriteFailed:
            std::cerr << "leadergen: writing " << name << " failed" << reason
                      << "; the previous file is kept\n";
            return;
        case RunOutcome::Unrepresentable:
            std::cerr << "leadergen: a leader holds a character that the file's code page "
                         "cannot hold (named above); "
                      << name << " was not written, the previous file is kept\n";
            return;
    }
}

int exitCodeOf(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Completed:
            return leadergen::kExitSuccess;
        case RunOutcome::Refused:
        case RunOutcome::Unrepresentable:
            return leadergen::kExitRefused;
        case RunOutcome::CannotCreate:
        case RunOutcome::WriteFailed:
            return leadergen::kExitIoFailure;
    }
    return leadergen::kExitIoFailure;
}

int printPreview(const std::u16string& preview) {
    errno = 0;
    std::cout << toUtf8(preview);
    return leadergen::flushStandardOutput(std::cout, std::cerr, "the preview")
               ? leadergen::kExitSuccess
               : leadergen::kExitIoFailure;
}

}  // namespace

int main(int argc, char** argv) {
    leadergen::prepareStandardStreams();
    leadercore::temporaries::removeOnTerminationSignals();
    leadergen::Utf8Console console(argc, argv);
    leadergen::ParseResult parsed = leadergen::parseCommandLine(console.argc(), console.argv());
    if (!parsed.invocation) return parsed.exitCode;
    const leadergen::Invocation& inv = *parsed.invocation;

    std::int32_t firstId = inv.firstId;
    // A check replaces nothing, so every file counts.
    leadergen::ModRun modRun(inv.modFolders, inv.checkOnly ? std::filesystem::path() : inv.output);
    std::optional<std::int64_t> placedCount;
    if (!inv.modFolders.empty()) {
        if (!modRun.lockAndRead(std::cerr)) return leadergen::kExitRefused;
        if (inv.checkOnly)
            return leadergen::reportDuplicateIds(modRun.inUse(), modRun.filesRead(), std::cout,
                                                 std::cerr);
        // Counts that the run itself will refuse are left to its own report; placeRun ends the
        // run by the highest ID.
        placedCount = runLeaderCount(inv.settings, kRunRoom);
        if (placedCount) {
            const std::optional<std::int64_t> placed =
                leadergen::placeRun(modRun.inUse(), {inv.firstId, *placedCount}, inv.nextFree,
                                    kHighestLeaderId, std::cerr);
            if (!placed) return leadergen::kExitRefused;
            firstId = static_cast<std::int32_t>(*placed);
        }
    }

    leadergen::TerminalDialog dialog(inv.settings, std::cerr, inv.progress);
    SystemRandom systemRandom;
    std::optional<SeededRandom> seededRandom;
    if (inv.seed) seededRandom.emplace(*inv.seed);
    RandomService& random =
        seededRandom ? static_cast<RandomService&>(*seededRandom) : systemRandom;
    CodePage codePage = CodePage::Latin1;
    GenerationRun run(dialog.ops(), catalog::fullCatalog(), random, codePage, inv.output);
    if (placedCount) run.setMayReplace([&] { return modRun.stillFree(firstId, *placedCount); });

    RunResult result;
    if (inv.preview) {
        dialog.setEchoLoads(false);
        result = run.preview();
        if (result.outcome == RunOutcome::Completed) return printPreview(dialog.outputText());
    } else {
        result = run.generate(firstId);
    }
    if (result.outcome == RunOutcome::Refused) {
        // Preview does not echo its loads; the refusal must still be seen.
        if (inv.preview) dialog.showLastLoad();
        explainRefusal(result.refusal);
    }
    explainOutcome(result, inv.output);
    return exitCodeOf(result.outcome);
}
