// leadergen: the full generator's rules on the command line, for scripted mod builds. It
// hands its run to the run session (locks, the IDs in use, the range) and the core's plan
// and writer, and says nothing on success but what was asked for.
#include <cerrno>
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>

#include "catalog_numbers.h"
#include "catalogs.h"
#include "command_line.h"
#include "defined_tags.h"
#include "english_reports.h"
#include "english_run_reporter.h"
#include "exit_codes.h"
#include "generation_run.h"
#include "mod_check.h"
#include "plan_run.h"
#include "run_session.h"
#include "seeded_random.h"
#include "standard_output.h"
#include "standard_streams.h"
#include "system_random.h"
#include "temporary_cleanup.h"
#include "terminal_progress.h"
#include "utf.h"
#include "utf8_console.h"

namespace {

using namespace leadercore;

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
    std::cerr << "leadergen: " << text << "\n";
}

int refuse(const RunRefusal& refusal, const GenerationRequest& request) {
    say(leadergen::refusalText(refusal, request));
    return leadergen::kExitRefused;
}

void reportBuilderMessage(std::uint16_t message) {
    say(leadergen::builderMessageText(message));
}

int preview(const GenerationRequest& request, RandomSource& random) {
    const RunCheck check = checkRunRequest(request, catalog::fullCatalog(), kLastIdLimit);
    if (check.refused()) return refuse(check.refusal, request);
    errno = 0;
    std::cout << toUtf8(previewText(request, catalog::fullCatalog(), random, reportBuilderMessage));
    return leadergen::flushStandardOutput(std::cout, std::cerr, "the preview")
               ? leadergen::kExitSuccess
               : leadergen::kExitIoFailure;
}

// `mayReplace` is asked just before the file replaces the old one.
int generate(const leadergen::Invocation& inv, const GenerationRequest& request,
             RandomSource& random, const std::function<FileFailure()>& mayReplace) {
    const PlannedRun planned = planRun(request, catalog::fullCatalog());
    if (!planned.plan) return refuse(planned.check.refusal, request);
    const RunPlan& plan = *planned.plan;
    leadergen::TerminalProgress progress(std::cerr, inv.progress, inv.verbose);
    const LeadersWriteOutcome written = writeRun(plan, catalog::fullCatalog(), random, progress,
                                                 inv.output, reportBuilderMessage, mayReplace);
    if (written.outcome != RunOutcome::Completed) {
        say(leadergen::unwrittenText(written, inv.output, plan.codePage));
        return exitCodeOf(written.outcome);
    }
    if (inv.verbose)
        say("wrote " + leadergen::displayName(inv.output) + " in code page " +
            codePageName(plan.codePage));
    return leadergen::kExitSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    leadergen::prepareStandardStreams();
    leadercore::temporaries::removeOnTerminationSignals();
    leadergen::Utf8Console console(argc, argv);
    leadergen::ParseResult parsed = leadergen::parseCommandLine(console.argc(), console.argv());
    if (!parsed.invocation) return parsed.exitCode;
    const leadergen::Invocation& inv = *parsed.invocation;
    if (!inv.planFile.empty()) return leadergen::runPlan(console.argc(), console.argv(), inv);

    SystemRandom systemRandom;
    std::optional<SeededRandom> seededRandom;
    if (inv.seed) seededRandom.emplace(*inv.seed);
    RandomService& service =
        seededRandom ? static_cast<RandomService&>(*seededRandom) : systemRandom;
    RandomSource random(service, [] { reportBuilderMessage(catalog::full::kMsgRandomFailed); });
    if (inv.preview) return preview(inv.request, random);

    GenerationRequest request = inv.request;
    // A check replaces nothing, so every file counts.
    leadergen::EnglishRunReporter reporter(std::cerr, inv.nextFree);
    RunSession session(
        {inv.modFolders, inv.checkOnly ? std::filesystem::path() : inv.output, inv.nextFree, {}},
        reporter);
    if (!session.lockAndRead()) return leadergen::kExitRefused;
    if (inv.checkOnly && session.hasFolders())
        return leadergen::reportDuplicateIds(session.inUse(), session.filesRead(), std::cout,
                                             std::cerr);
    // Counts that the plan will refuse are left to its own report; the session ends the run
    // by the highest ID.
    std::optional<RunSpan> span;
    if (const std::optional<std::int64_t> count = runLeaderCount(request, kRunRoom))
        span = RunSpan{0, *count};
    // The tags the listed folders define are the game's own to the plan.
    request.modTags = modids::readModTags(inv.modFolders);
    const std::optional<std::int64_t> placed = session.place(inv.firstId, span);
    if (!placed) return leadergen::kExitRefused;
    request.firstId = static_cast<std::int32_t>(*placed);
    return generate(inv, request, random, session.replaceCheck());
}
