// leadergen: the full generator's rules on the command line, for scripted mod builds. It
// hands its run to the run session (locks, the IDs in use, the range, the plan, the write,
// the re-check) with the full generator's steps, and says nothing on success but what was
// asked for.
#include <cerrno>
#include <cstdint>
#include <iostream>
#include <optional>

#include "catalog/catalogs.h"
#include "command_line.h"
#include "english_reports.h"
#include "english_run_reporter.h"
#include "exit_codes.h"
#include "files/temporary_cleanup.h"
#include "message_line.h"
#include "mod_check.h"
#include "mods/defined_tags.h"
#include "plan_run.h"
#include "random/seeded_random.h"
#include "random/system_random.h"
#include "records/catalog_numbers.h"
#include "records/utf.h"
#include "runs/full_run_planner.h"
#include "runs/generation_run.h"
#include "runs/run_session.h"
#include "standard_output.h"
#include "standard_streams.h"
#include "terminal_progress.h"
#include "utf8_console.h"

namespace {

using namespace leadercore;

// Refused and Unrepresentable share status 2, CannotCreate and WriteFailed share 1. The switch has
// no default, so the return after it catches a value outside the listed ones and treats it as an
// I/O failure.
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

void say(const std::string& text) {
    leadergen::writeMessageLine(std::cerr, text);
}

// Returns the status so that a caller can say the refusal and leave in one statement, as preview
// does; CommandLineSteps::plan wants only the message and drops the value.
int refuse(const RunRefusal& refusal, const GenerationRequest& request) {
    say(leadergen::refusalText(refusal, request));
    return leadergen::kExitRefused;
}

void reportBuilderMessage(std::uint16_t message) {
    say(leadergen::builderMessageText(message));
}

// Works without a run session, so it takes no lock and reads no mod folder. The request is checked
// first because a refused one must put nothing on standard output.
int preview(const GenerationRequest& request, RandomSource& random) {
    const RunCheck check = checkRunRequest(request, catalog::fullCatalog(), kLastIdLimit);
    if (check.refused()) return refuse(check.refusal, request);
    // Cleared before the first write, so that an error left by an earlier call is not still in
    // errno when the flush reports on the stream.
    errno = 0;
    std::cout << toUtf8(previewText(request, catalog::fullCatalog(), random, reportBuilderMessage));
    return leadergen::flushStandardOutput(std::cout, std::cerr, "the preview")
               ? leadergen::kExitSuccess
               : leadergen::kExitIoFailure;
}

// leadergen's own steps of the run: the full generator's plan, its refusal said on standard
// error, and the run followed there as the command line asked.
class CommandLineSteps final : public RunSteps {
  public:
    // Keeps a reference to `inv`, which must therefore outlive the steps; in main it lives in
    // `parsed` until the end.
    CommandLineSteps(const leadergen::Invocation& inv, const GenerationRequest& request)
        : inv_(inv), planner_(request, catalog::fullCatalog(), reportBuilderMessage) {}

    std::optional<RunSpan> askedSpan() override { return planner_.askedSpan(); }
    // Returns nothing once the refusal has been said here, so main adds no second message. The
    // planned run stays in planner_, where codePage() finds it later.
    std::optional<PlannedLeaders> plan(std::int32_t firstId) override {
        const PlannedRun& planned = planner_.plan(firstId);
        if (!planned.plan) {
            refuse(planned.check.refusal, planner_.request());
            return std::nullopt;
        }
        // Each call starts a fresh progress display in place of the last. It is a member, not a
        // local, so it still exists after this call returns.
        progress_.emplace(std::cerr, inv_.progress, inv_.verbose);
        return planner_.leaders(inv_.output, *progress_);
    }
    // Needs an earlier plan() call that was not refused, since it dereferences the plan unchecked;
    // main asks only after session.run has returned an outcome.
    CodePage codePage() const { return planner_.planned().plan->codePage; }

  private:
    const leadergen::Invocation& inv_;
    FullRunPlanner planner_;
    std::optional<leadergen::TerminalProgress> progress_;
};

}  // namespace

int main(int argc, char** argv) {
    leadergen::prepareStandardStreams();
    leadercore::temporaries::removeOnTerminationSignals();
    leadergen::Utf8Console console(argc, argv);
    leadergen::ParseResult parsed = leadergen::parseCommandLine(console.argc(), console.argv());
    if (!parsed.invocation) return parsed.exitCode;
    const leadergen::Invocation& inv = *parsed.invocation;
    // The arguments go along with the parsed invocation because runPlan parses them again for each
    // country, with that country's settings added.
    if (!inv.planFile.empty()) return leadergen::runPlan(console.argc(), console.argv(), inv);

    SystemRandom systemRandom;
    std::optional<SeededRandom> seededRandom;
    if (inv.seed) seededRandom.emplace(*inv.seed);
    // The cast gives both arms one base type, so the reference binds to the chosen object itself.
    // Both sources are declared in main's scope because `random` goes on using the chosen one.
    RandomService& service =
        seededRandom ? static_cast<RandomService&>(*seededRandom) : systemRandom;
    RandomSource random(service, [] { reportBuilderMessage(catalog::full::kMsgRandomFailed); });
    if (inv.preview) return preview(inv.request, random);

    // A check replaces nothing, so every file counts.
    leadergen::EnglishRunReporter reporter(std::cerr, inv.nextFree);
    RunSession session(
        {inv.modFolders, inv.checkOnly ? std::filesystem::path() : inv.output, inv.nextFree, {}},
        reporter);
    // Must come before the check, the reading of the tags and the run, which all work on the
    // folders as this call leaves them.
    if (!session.lockAndRead()) return leadergen::kExitRefused;
    if (inv.checkOnly && session.hasFolders())
        return leadergen::reportDuplicateIds(session.inUse(), session.filesRead(), std::cout,
                                             std::cerr);
    // A copy, because the parsed invocation is const and the tags still have to be added.
    GenerationRequest request = inv.request;
    // The tags the listed folders define are the game's own to the plan.
    request.modTags = modids::readModTags(inv.modFolders);
    CommandLineSteps steps(inv, request);
    const std::optional<LeadersWriteOutcome> written = session.run(inv.firstId, steps, random);
    if (!written) return leadergen::kExitRefused;
    // An outcome other than Completed has not been explained yet, unlike an empty result, so its
    // text is said here.
    if (written->outcome != RunOutcome::Completed) {
        say(leadergen::unwrittenText(*written, inv.output, steps.codePage()));
        return exitCodeOf(written->outcome);
    }
    if (inv.verbose)
        say("wrote " + leadergen::displayName(inv.output) + " in code page " +
            codePageName(steps.codePage()));
    return leadergen::kExitSuccess;
}
