// Writes full runs of 409,999 leaders and compares their time with writing the same
// number of bytes in plain large blocks. Usage: full_run_bench [FOLDER] (default: current)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogs.h"
#include "generation_run.h"
#include "silent_dialog.h"
#include "system_random.h"

namespace {

using namespace leadercore;
using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The same number of bytes written in 1 MiB blocks, with the same flush to the device.
double plainWriteSeconds(const std::filesystem::path& path, std::uintmax_t bytes, bool sync) {
    std::vector<char> block(1 << 20, 'x');
    const auto start = Clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::uintmax_t left = bytes; left > 0;) {
        const std::size_t n = left < block.size() ? static_cast<std::size_t>(left) : block.size();
        if (::write(fd, block.data(), n) < 0) break;
        left -= n;
    }
    if (sync) ::fdatasync(fd);
    ::close(fd);
    const double elapsed = seconds(Clock::now() - start);
    std::filesystem::remove(path);
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    const std::filesystem::path leaders = folder / "bench-Leaders.txt";
    constexpr int kLeaders = 409999;
    constexpr int kRounds = 3;
    struct Scenario {
        const char* name;
        std::int32_t style;
    };
    for (const Scenario scenario :
         {Scenario{"english", kStyleEnglish}, Scenario{"chinese", kStyleChinese}}) {
        GenerationSettings s;
        s.countryTag = u"GER";
        s.nameStyle = scenario.style;
        s.landCount = 100000;
        s.airCount = 150000;
        s.seaCount = kLeaders - 250000;
        SilentDialog dialog(s);
        SystemRandom random;
        CodePage page = CodePage::Latin1;
        GenerationRun run(dialog, catalog::fullCatalog(), random, page, leaders);

        // The best of a few rounds: other work on the machine only ever adds time.
        double runSeconds = 1e9, plain = 1e9, plainSynced = 1e9;
        std::uintmax_t bytes = 0;
        for (int round = 0; round < kRounds; ++round) {
            const auto start = Clock::now();
            const RunOutcome outcome = run.generate();
            runSeconds = std::min(runSeconds, seconds(Clock::now() - start));
            if (outcome != RunOutcome::Completed) {
                std::fprintf(stderr, "run failed\n");
                return 1;
            }
            bytes = std::filesystem::file_size(leaders);
            std::filesystem::remove(leaders);
            plainSynced =
                std::min(plainSynced, plainWriteSeconds(folder / "bench-plain.bin", bytes, true));
            plain = std::min(plain, plainWriteSeconds(folder / "bench-plain.bin", bytes, false));
        }
        std::printf(
            "%-8s %d leaders, %.1f MB in %.3f s: %.0f leaders/s; plain writes %.3f s (synced %.3f "
            "s); "
            "ratio %.2f (to synced plain writes %.2f); peak memory %.1f MiB\n",
            scenario.name, kLeaders, static_cast<double>(bytes) / 1e6, runSeconds,
            kLeaders / runSeconds, plain, plainSynced, runSeconds / plain, runSeconds / plainSynced,
            peakKiB() / 1024.0);
    }
    return 0;
}
