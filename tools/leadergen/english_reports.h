#pragma once
// What leadergen says when it refuses a run or cannot write it: English, one line each,
// from the values the core's plan and writer hand back.
#include <cstdint>
#include <filesystem>
#include <string>

#include "files/file_failure.h"
#include "runs/generation_request.h"
#include "runs/leaders_file_writer.h"
#include "runs/run_plan.h"

namespace leadergen {

// Why the request was refused, naming the check and its values; without the program's
// name in front.
std::string refusalText(const leadercore::RunRefusal& refusal,
                        const leadercore::GenerationRequest& request);

// The report of a run the writer did not complete, naming `file` as it was given.
std::string unwrittenText(const leadercore::LeadersWriteOutcome& written,
                          const std::filesystem::path& file, leadercore::CodePage page);

// A catalog message the builder reports while it draws (a failed random value).
std::string builderMessageText(std::uint16_t message);

// Why a file could not be read or written: the system's words where it gave any.
std::string fileFailureText(const leadercore::FileFailure& failure);

// The file as the user gave it, in UTF-8.
std::string displayName(const std::filesystem::path& path);

}  // namespace leadergen
