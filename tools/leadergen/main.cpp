// leadergen: the full generator's rules on the command line, for scripted mod builds.
#include <cstdint>
#include <iostream>
#include <map>

#include "catalog_numbers.h"
#include "catalogs.h"
#include "command_line.h"
#include "exit_codes.h"
#include "generation_run.h"
#include "system_random.h"
#include "terminal_dialog.h"
#include "utf.h"
#include "utf8_console.h"

namespace {

using namespace leadercore;
namespace full = catalog::full;

// What a refused run means, for users who read no Chinese.
const std::map<std::uint16_t, const char*> kExplanations{
    {full::kMsgFirstIdAboveLast, "the leader counts add up to less than zero"},
    {full::kMsgCountsOutOfRange,
     "counts must not be negative, and at most 409999 leaders fit between 590000 and 999999"},
    {full::kMsgTagEmpty, "--country must not be empty"},
    {full::kMsgTagUnknown,
     "the country tag is not one of the game's; pass --custom-country to accept it"},
    {full::kMsgEnterCounts, "give the numbers of leaders with --land, --air and --sea"},
};

void explainRefusal(const leadergen::TerminalDialog& dialog) {
    for (const auto& [number, english] : kExplanations) {
        std::u16string text;
        if (catalog::fullCatalog().lookup(number, text) && text == dialog.lastShown()) {
            std::cerr << "leadergen: " << english << "\n";
            return;
        }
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

}  // namespace

int main(int argc, char** argv) {
    leadergen::Utf8Console console(argc, argv);
    leadergen::ParseResult parsed = leadergen::parseCommandLine(console.argc(), console.argv());
    if (!parsed.invocation) return parsed.exitCode;
    const leadergen::Invocation& inv = *parsed.invocation;

    leadergen::TerminalDialog dialog(inv.settings, std::cerr, inv.progress);
    SystemRandom random;
    CodePage codePage = CodePage::Latin1;
    GenerationRun run(dialog, catalog::fullCatalog(), random, codePage, inv.output);

    RunOutcome outcome;
    if (inv.preview) {
        dialog.setEchoLoads(false);
        outcome = run.preview();
        if (outcome == RunOutcome::Completed)
            std::cout << toUtf8(dialog.outputText()) << std::flush;
    } else {
        outcome = run.generate();
    }
    if (outcome == RunOutcome::Refused) {
        // Preview does not echo its loads; the refusal must still be seen.
        if (inv.preview)
            std::cerr << toUtf8(dialog.lastShown().empty() ? dialog.outputText()
                                                           : dialog.lastShown())
                      << "\n";
        explainRefusal(dialog);
    }
    return exitCodeOf(outcome);
}
