#pragma once
// What the window benches share: the full run of 409,999 leaders, best and median of a few
// rounds, each replacing the file the round before wrote, as a user's next Generate does,
// and leadergen with the same settings in a process of its own as the yardstick, started
// directly (on Windows not through cmd.exe, whose own start would count). They print
// figures and assert nothing about time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "leadergen_runner.h"

namespace generate_bench {

inline constexpr int kRounds = 5;
inline constexpr const char16_t* kLand = u"100000";
inline constexpr const char16_t* kAir = u"150000";
inline constexpr const char16_t* kSea = u"159999";
inline constexpr const char* kCounts = " --land 100000 --air 150000 --sea 159999";

struct Figures {
    double bestMs = 0;
    double medianMs = 0;
    std::uintmax_t bytes = 0;
};

// Times `run` (true when it wrote `file`) over the rounds, after one untimed run that leaves
// the file each round replaces; nothing when a run failed.
template <class Run>
std::optional<Figures> timed(const std::filesystem::path& file, Run run) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    std::uintmax_t bytes = 0;
    if (!run()) return std::nullopt;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        if (!run()) return std::nullopt;
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        bytes = std::filesystem::file_size(file);
    }
    std::sort(ms.begin(), ms.end());
    return Figures{ms.front(), ms[ms.size() / 2], bytes};
}

// leadergen in `folder`, writing Leaders.txt there.
inline std::optional<Figures> leadergenRun(const std::filesystem::path& folder,
                                           const std::string& settings) {
#ifdef _WIN32
    return timed(folder / "Leaders.txt",
                 [&] { return startLeadergen(folder, wide(settings + kCounts)) == 0; });
#else
    return timed(folder / "Leaders.txt",
                 [&] { return runLeadergen(folder, settings + kCounts).exitCode == 0; });
#endif
}

inline void print(const char* what, const std::optional<Figures>& figures,
                  const std::optional<Figures>& yardstick = std::nullopt) {
    if (!figures) {
        std::printf("%-30s failed\n", what);
        ADD_FAILURE() << what << " failed";
        return;
    }
    std::printf("%-30s best %8.1f ms  median %8.1f ms  %6.1f MB", what, figures->bestMs,
                figures->medianMs, static_cast<double>(figures->bytes) / 1e6);
    if (yardstick) std::printf("  %.2f x leadergen", figures->bestMs / yardstick->bestMs);
    std::printf("\n");
}

// The machine's load, which weighs on every figure.
inline void printLoad(const char* when) {
#ifdef _WIN32
    std::printf("%s\n", when);
#else
    double load[1] = {0};
    getloadavg(load, 1);
    std::printf("%s: load %.1f\n", when, load[0]);
#endif
    std::fflush(stdout);
}

}  // namespace generate_bench
