#pragma once
// leadergen's command line: the full generator's choices, one option each, read straight
// into the core's request.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "generation_request.h"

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
    bool nextFree = false;  // move the run to the first free range at or above firstId
};

struct ParseResult {
    std::optional<Invocation> invocation;  // empty: exit with `exitCode` at once
    int exitCode = 0;
};

// Prints help, version and refusals itself.
ParseResult parseCommandLine(int argc, char** argv);

}  // namespace leadergen
