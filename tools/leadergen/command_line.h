#pragma once
// leadergen's command line: the full generator's choices, one option each, read straight
// into the core's request.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "runs/generation_request.h"

namespace leadergen {

struct Invocation {
    leadercore::GenerationRequest request;
    std::filesystem::path output = "Leaders.txt";
    bool preview = false;
    bool progress = false;
    bool verbose = false;  // say each step on standard error
    // Folders whose history/leaders files hold IDs in use (the game's, the mod's).
    std::vector<std::filesystem::path> modFolders;
    bool checkOnly = false;             // list the IDs defined twice, generate nothing
    std::optional<std::uint64_t> seed;  // draws replayable from this number
    std::int32_t firstId = leadercore::kFirstLeaderId;
    bool nextFree = false;            // move the run to the first free range at or above firstId
    std::string planFile;             // --plan: the plan's file, as given
    std::filesystem::path outFolder;  // --out: where a plan's files go (empty: here)
};

struct ParseResult {
    std::optional<Invocation> invocation;  // empty: exit with `exitCode` at once
    int exitCode = 0;
};

// Prints help, version and refusals itself.
ParseResult parseCommandLine(int argc, char** argv);

// Gives a plan's settings of one country to the options the command line left unset: the
// refusal, or empty.
using PlanSettings = std::function<std::string(CLI::App&)>;
// The command line with one country's settings of a plan.
ParseResult parseArguments(int argc, char** argv, const PlanSettings& fromPlan);

}  // namespace leadergen
