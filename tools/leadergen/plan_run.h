#pragma once
// leadergen --plan FILE: one file per country of a settings file's tables, their ranges one
// after another, under one lock over every listed folder, and every file replaced only
// once all of them were written.
#include "command_line.h"

namespace leadergen {

// The exit status; says its refusals and failures on standard error and one line per
// country written on standard output.
int runPlan(int argc, char** argv, const Invocation& top);

// The seed of a country that has none of its own: made from the plan's seed and the tag,
// the same on every platform, so that countries of one style do not share their draws.
std::uint64_t derivedSeed(std::uint64_t planSeed, std::string_view tag);

}  // namespace leadergen
