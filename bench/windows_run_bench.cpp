// Sets leadergen.exe's full run of 409,999 leaders, in English and in Chinese, on all cores
// and on one, side by side with the floor it cannot beat on Windows: the same number of
// bytes written durably the plain Win32 way (a temporary file in the same folder, 1 MiB
// WriteFile calls, FlushFileBuffers, MoveFileExW replacing the file). Both replace the file
// their previous round wrote, as a user's next Generate replaces the last one's. Each
// figure is the best of several rounds, taken in turn, since other work on the machine only
// ever adds time.
// Usage: windows_run_bench [FOLDER]          FOLDER defaults to the current one
//        windows_run_bench --floor FILE BYTES   the floor alone, once, over FILE: timed from
//                                               outside beside `leadergen.exe -o FILE`, with
//                                               BYTES 0 for the floor's own start
#include <windows.h>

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

#include "full_runs.h"

namespace {

using namespace full_runs;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kRounds = 5;
constexpr DWORD kPlainBlock = 1 << 20;
constexpr double kBestUnset = 1e9;
constexpr double kFileTimeTicksPerSecond = 1e7;
constexpr const char* kFloorOption = "--floor";
constexpr int kDecimalBase = 10;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The floor: the same number of bytes, durably, with no work between the writes, over
// `target`.
bool writeDurably(const fs::path& target, std::uintmax_t bytes) {
    const fs::path temporary = target.parent_path() / ".bench-durable.tmp";
    const std::vector<char> block(kPlainBlock, 'x');
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool written = true;
    for (std::uintmax_t left = bytes; left > 0 && written;) {
        const DWORD n = static_cast<DWORD>(std::min<std::uintmax_t>(left, kPlainBlock));
        DWORD done = 0;
        written = WriteFile(file, block.data(), n, &done, nullptr) && done == n;
        left -= n;
    }
    written = written && FlushFileBuffers(file);
    written = CloseHandle(file) && written;
    written = written && MoveFileExW(temporary.c_str(), target.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!written) DeleteFileW(temporary.c_str());
    return written;
}

std::optional<double> durableWriteSeconds(const fs::path& target, std::uintmax_t bytes) {
    const auto start = Clock::now();
    if (!writeDurably(target, bytes)) return std::nullopt;
    return seconds(Clock::now() - start);
}

// Processor time of all the process's threads so far, user and system.
double processorSeconds() {
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto toSeconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) /
               kFileTimeTicksPerSecond;
    };
    return toSeconds(kernel) + toSeconds(user);
}

// Runs `run` with the process, and every thread it starts, on one processor: a machine
// with one core, as far as the run can tell.
template <class Run>
auto onOneCore(Run run) {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    GetProcessAffinityMask(GetCurrentProcess(), &process, &system);
    SetProcessAffinityMask(GetCurrentProcess(), process & (~process + 1));  // its lowest
    auto result = run();
    SetProcessAffinityMask(GetCurrentProcess(), process);
    return result;
}

struct TimedRun {
    double seconds;
    double processorSeconds;
    std::uintmax_t bytes;
};

std::optional<TimedRun> fullRun(const Scenario& scenario, const fs::path& file) {
    const double processorStart = processorSeconds();
    const auto start = Clock::now();
    const std::optional<std::uintmax_t> bytes = generate(scenario, kLeaders, file);
    const double elapsed = seconds(Clock::now() - start);
    if (!bytes) return std::nullopt;
    return TimedRun{elapsed, processorSeconds() - processorStart, *bytes};
}

struct Best {
    double run = kBestUnset;
    double oneCore = kBestUnset;
    double processor = kBestUnset;
    double durable = kBestUnset;
    std::uintmax_t bytes = 0;
};

int fail(const char* what, const fs::path& folder) {
    std::fprintf(stderr, "%s in %s failed\n", what, folder.string().c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == kFloorOption)
        return writeDurably(argv[2], std::strtoull(argv[3], nullptr, kDecimalBase)) ? 0 : 1;
    const fs::path folder = argc > 1 ? argv[1] : ".";

    // The previous Generate of each scenario, untimed, so that every timed run and write
    // replaces a file of its size.
    for (const Scenario& scenario : kScenarios) {
        const Targets targets = targetsFor(folder, scenario);
        const std::optional<TimedRun> previous = fullRun(scenario, targets.run);
        if (!previous || !writeDurably(targets.durable, previous->bytes))
            return fail("the first run", folder);
    }
    Best best[std::size(kScenarios)];
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < std::size(kScenarios); ++i) {
            const Targets targets = targetsFor(folder, kScenarios[i]);
            const std::optional<TimedRun> run = fullRun(kScenarios[i], targets.run);
            const std::optional<TimedRun> pinned =
                onOneCore([&] { return fullRun(kScenarios[i], targets.run); });
            if (!run || !pinned) return fail("the run", folder);
            const std::optional<double> durable = durableWriteSeconds(targets.durable, run->bytes);
            if (!durable) return fail("the durable write", folder);
            best[i].run = std::min(best[i].run, run->seconds);
            best[i].oneCore = std::min(best[i].oneCore, pinned->seconds);
            best[i].processor = std::min(best[i].processor, run->processorSeconds);
            best[i].durable = std::min(best[i].durable, *durable);
            best[i].bytes = run->bytes;
        }
    }
    for (const Scenario& scenario : kScenarios) {
        const Targets targets = targetsFor(folder, scenario);
        fs::remove(targets.run);
        fs::remove(targets.durable);
    }

    std::printf("%d leaders in %s, best of %d rounds, on %u processors\n", kLeaders,
                folder.string().c_str(), kRounds, std::thread::hardware_concurrency());
    std::printf("%-8s %9s %14s %10s %6s %10s %6s %15s\n", "", "bytes", "durable write", "all cores",
                "ratio", "one core", "ratio", "processor time");
    for (std::size_t i = 0; i < std::size(kScenarios); ++i) {
        const Best& b = best[i];
        std::printf("%-8s %6.1f MB %12.3f s %8.3f s %6.2f %8.3f s %6.2f %13.3f s\n",
                    kScenarios[i].name, static_cast<double>(b.bytes) / kBytesPerMB, b.durable,
                    b.run, b.run / b.durable, b.oneCore, b.oneCore / b.durable, b.processor);
    }
    return 0;
}
