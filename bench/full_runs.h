#pragma once
// What the full-run benches share: the run a window's Generate makes of 409,999 leaders, in
// English and in Chinese, written over the file the previous Generate left there, as a
// user's next Generate is.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "catalog/catalogs.h"
#include "random/system_random.h"
#include "runs/generation_request.h"
#include "runs/generation_run.h"

namespace full_runs {

inline constexpr int kLeaders = 409999;
inline constexpr int kLandLeaders = 100000;
inline constexpr int kAirLeaders = 150000;
inline constexpr double kBytesPerMB = 1e6;

struct Scenario {
    const char* name;
    leadercore::NameStyle style;
    bool givenNameChecked;  // selects CP936
};

inline constexpr Scenario kScenarios[] = {{"english", leadercore::NameStyle::English, false},
                                          {"chinese", leadercore::NameStyle::Chinese, true}};

inline leadercore::GenerationRequest requestFor(const Scenario& scenario, std::int32_t leaders) {
    leadercore::GenerationRequest s;
    s.countryTag = u"GER";
    s.nameStyle = scenario.style;
    s.givenNameChecked = scenario.givenNameChecked;
    s.landCount = std::min(leaders, kLandLeaders);
    s.airCount = std::min(leaders - s.landCount, kAirLeaders);
    s.seaCount = leaders - s.landCount - s.airCount;
    return s;
}

// Where each scenario's run and floor write, round after round.
struct Targets {
    std::filesystem::path run;
    std::filesystem::path durable;
};

inline Targets targetsFor(const std::filesystem::path& folder, const Scenario& scenario) {
    const std::string name = scenario.name;
    return {folder / ("bench-" + name + "-Leaders.txt"),
            folder / ("bench-" + name + "-durable.bin")};
}

// A run nobody follows.
struct UnwatchedRun final : leadercore::LeadersRunProgress {
    void typeStarted(const leadercore::TypeRange&) override {}
    void leaderWritten(std::int32_t) override {}
    void typeFinished(const leadercore::TypeRange&) override {}
};

// One Generate into `file`, planned and written: the file's size, or nothing when the run
// failed.
inline std::optional<std::uintmax_t> generate(const Scenario& scenario, std::int32_t leaders,
                                              const std::filesystem::path& file) {
    const leadercore::GenerationRequest request = requestFor(scenario, leaders);
    leadercore::SystemRandom service;
    leadercore::RandomSource random(service, [] {});
    UnwatchedRun progress;
    const leadercore::PlannedRun planned = leadercore::planRun(request, catalog::fullCatalog());
    if (!planned.plan) return std::nullopt;
    const leadercore::RunOutcome outcome =
        leadercore::writeRun(*planned.plan, catalog::fullCatalog(), random, progress, file,
                             [](std::uint16_t) {})
            .outcome;
    if (outcome != leadercore::RunOutcome::Completed) return std::nullopt;
    return std::filesystem::file_size(file);
}

}  // namespace full_runs
