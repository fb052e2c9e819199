// Sets a full run of 409,999 leaders, in English and in Chinese, on all cores and pinned to
// one, side by side with the floor it cannot beat: writing the same number of bytes
// durably, the plain way (a temporary file in the same folder, 1 MiB blocks, fdatasync,
// rename). Both replace the file their previous round wrote, as a user's next Generate
// replaces the last one's. Each figure is the best of several rounds, taken in turn, since
// other work on the machine only ever adds time. Usage: full_run_bench [FOLDER
// [MEMORY_FOLDER]]; FOLDER defaults to the current one, and a MEMORY_FOLDER (a tmpfs) adds
// the runs without a device, to show what the generation alone costs.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "durable_floor.h"
#include "full_runs.h"

namespace {

using namespace full_runs;
using durable_floor::durableWriteSeconds;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kSmallRunLeaders = 40999;  // a tenth, for the memory figure
constexpr int kRounds = 5;
constexpr double kKiBPerMiB = 1024.0;
constexpr double kBestUnset = 1e9;
constexpr double kMicrosPerSecond = 1e6;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Processor time of all the process's threads so far, user and system.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto toSeconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / kMicrosPerSecond;
    };
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

// Runs `run` with this thread, and every thread it starts, pinned to the processor it is
// on now: a machine with one core, as far as the run can tell.
template <class Run>
auto onOneCore(Run run) {
    cpu_set_t all;
    CPU_ZERO(&all);
    sched_getaffinity(0, sizeof all, &all);
    cpu_set_t one;
    CPU_ZERO(&one);
    const int here = sched_getcpu();
    CPU_SET(here >= 0 ? here : 0, &one);
    sched_setaffinity(0, sizeof one, &one);
    auto result = run();
    sched_setaffinity(0, sizeof all, &all);
    return result;
}

struct TimedRun {
    double seconds;
    double processorSeconds;
    std::uintmax_t bytes;
};

// One Generate as the window's button makes it, planned and written over `file`.
std::optional<TimedRun> fullRun(const Scenario& scenario, std::int32_t leaders,
                                const fs::path& file) {
    const double processorStart = processorSeconds();
    const auto start = Clock::now();
    const std::optional<std::uintmax_t> bytes = generate(scenario, leaders, file);
    const double elapsed = seconds(Clock::now() - start);
    const double processor = processorSeconds() - processorStart;
    if (!bytes) return std::nullopt;
    return TimedRun{elapsed, processor, *bytes};
}

// Asks this program, started anew, for one run alone (see main).
constexpr const char* kPeakRunOption = "--peak-run";
constexpr int kDecimalBase = 10;

// The peak memory of one run of `leaders` into `file`, in a process of its own, so that no
// earlier run (nor the allocator's memory of it) is counted: this program started anew, as
// a fork alone would still hold, and count, the pages of the rounds run before.
std::optional<double> peakMiBOfRun(std::size_t scenario, std::int32_t leaders,
                                   const fs::path& file) {
    std::fflush(nullptr);
    const std::string scenarioText = std::to_string(scenario);
    const std::string leadersText = std::to_string(leaders);
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        const char* arguments[] = {"full_run_bench",    kPeakRunOption, scenarioText.c_str(),
                                   leadersText.c_str(), file.c_str(),   nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(arguments));
        ::_exit(1);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return static_cast<double>(usage.ru_maxrss) / kKiBPerMiB;
}

struct Best {
    double run = kBestUnset;
    double oneCore = kBestUnset;
    double processor = kBestUnset;
    double durable = kBestUnset;
    double inMemory = kBestUnset;
    std::uintmax_t bytes = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == kPeakRunOption) {
        const auto scenario =
            static_cast<std::size_t>(std::strtoul(argv[2], nullptr, kDecimalBase));
        const auto leaders = static_cast<std::int32_t>(std::strtol(argv[3], nullptr, kDecimalBase));
        if (scenario >= std::size(kScenarios)) return 1;
        return fullRun(kScenarios[scenario], leaders, argv[4]) ? 0 : 1;
    }
    const fs::path folder = argc > 1 ? argv[1] : ".";
    const std::optional<fs::path> memoryFolder =
        argc > 2 ? std::optional<fs::path>(argv[2]) : std::nullopt;

    // The previous Generate of each scenario, untimed, so that every timed run and write
    // replaces a file of its size.
    for (const Scenario& scenario : kScenarios) {
        const Targets targets = targetsFor(folder, scenario);
        const std::optional<TimedRun> previous = fullRun(scenario, kLeaders, targets.run);
        if (!previous || !durableWriteSeconds(targets.durable, previous->bytes) ||
            (memoryFolder &&
             !fullRun(scenario, kLeaders, targetsFor(*memoryFolder, scenario).run))) {
            std::fprintf(stderr, "the first run in %s failed\n", folder.c_str());
            return 1;
        }
    }
    double loadBefore[1] = {0};
    getloadavg(loadBefore, 1);
    Best best[std::size(kScenarios)];
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < std::size(kScenarios); ++i) {
            const Targets targets = targetsFor(folder, kScenarios[i]);
            const std::optional<TimedRun> run = fullRun(kScenarios[i], kLeaders, targets.run);
            const std::optional<TimedRun> pinned =
                onOneCore([&] { return fullRun(kScenarios[i], kLeaders, targets.run); });
            if (!run || !pinned) {
                std::fprintf(stderr, "the run in %s failed\n", folder.c_str());
                return 1;
            }
            best[i].run = std::min(best[i].run, run->seconds);
            best[i].oneCore = std::min(best[i].oneCore, pinned->seconds);
            best[i].processor = std::min(best[i].processor, run->processorSeconds);
            best[i].bytes = run->bytes;
            const std::optional<double> durable = durableWriteSeconds(targets.durable, run->bytes);
            if (!durable) {
                std::fprintf(stderr, "the durable write in %s failed\n", folder.c_str());
                return 1;
            }
            best[i].durable = std::min(best[i].durable, *durable);
            if (memoryFolder)
                if (const std::optional<TimedRun> fast = fullRun(
                        kScenarios[i], kLeaders, targetsFor(*memoryFolder, kScenarios[i]).run))
                    best[i].inMemory = std::min(best[i].inMemory, fast->seconds);
        }
    }
    for (const Scenario& scenario : kScenarios) {
        const Targets targets = targetsFor(folder, scenario);
        fs::remove(targets.run);
        fs::remove(targets.durable);
        if (memoryFolder) fs::remove(targetsFor(*memoryFolder, scenario).run);
    }

    // The run needs processors, the durable write mostly waits for the device: other work
    // on the machine weighs on the ratios, so the load is part of the figures.
    double loadAfter[1] = {0};
    getloadavg(loadAfter, 1);
    std::printf(
        "%d leaders in %s, best of %d rounds; load %.1f before, %.1f after, on %u "
        "processors\n",
        kLeaders, folder.c_str(), kRounds, loadBefore[0], loadAfter[0],
        std::thread::hardware_concurrency());
    std::printf("%-8s %9s %14s %10s %6s %10s %6s %15s %15s\n", "", "bytes", "durable write",
                "all cores", "ratio", "one core", "ratio", "processor time", "without device");
    for (std::size_t i = 0; i < std::size(kScenarios); ++i) {
        const Best& b = best[i];
        std::printf("%-8s %6.1f MB %12.3f s %8.3f s %6.2f %8.3f s %6.2f %13.3f s",
                    kScenarios[i].name, static_cast<double>(b.bytes) / kBytesPerMB, b.durable,
                    b.run, b.run / b.durable, b.oneCore, b.oneCore / b.durable, b.processor);
        if (b.inMemory < kBestUnset) std::printf(" %13.3f s", b.inMemory);
        std::printf("\n");
    }
    // A tenth of the leaders against all of them shows whether memory grows with the count.
    const fs::path peakFile = folder / "bench-peak-Leaders.txt";
    for (std::size_t i = 0; i < std::size(kScenarios); ++i) {
        const std::optional<double> tenth = peakMiBOfRun(i, kSmallRunLeaders, peakFile);
        const std::optional<double> whole = peakMiBOfRun(i, kLeaders, peakFile);
        fs::remove(peakFile);
        if (!tenth || !whole) {
            std::fprintf(stderr, "the run in %s failed\n", folder.c_str());
            return 1;
        }
        std::printf("%-8s peak memory %.1f MiB for %d leaders, %.1f MiB for %d\n",
                    kScenarios[i].name, *tenth, kSmallRunLeaders, *whole, kLeaders);
    }
    return 0;
}
