// Sets a plan of 50 countries totalling 409,999 leaders (leadergen --plan) beside one run of
// 409,999 leaders and the scan of the listed mod alone (leadergen --check), each over the
// same mod of 100,000 defined IDs, each the best of several rounds of the built leadergen.
// A plan should cost about one full run plus the scan; beside them stands the durable floor
// of the same bytes as one file and as the plan's files, which no run beats: a file's
// creation, sync and replace cost the same whatever it holds. Usage: plan_bench [FOLDER];
// FOLDER (default the current one) receives the mod, the plan and the files.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalogs.h"
#include "durable_floor.h"
#include "records/catalog_numbers.h"
#include "records/utf.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kCountries = 50;
constexpr int kLeaders = 409999;
constexpr int kModIds = 100000;
constexpr int kModFirstId = 100000;  // far below the runs' IDs, as a game's own are
constexpr int kRounds = 3;
constexpr double kBestUnset = 1e9;

// The mod: one history/leaders file of kModIds short entries.
void writeMod(const fs::path& mod) {
    fs::create_directories(mod / "history" / "leaders");
    std::ofstream file(mod / "history" / "leaders" / "MOD.txt", std::ios::binary);
    for (int id = kModFirstId; id < kModFirstId + kModIds; ++id)
        file << id << " = {\r\n\tname = \"x\"\r\n}\r\n";
}

// 50 of the game's tags, the leaders shared out as evenly as whole leaders go.
void writePlan(const fs::path& plan) {
    std::ofstream file(plan, std::ios::binary);
    file << "seed = 1\n";
    for (int i = 0; i < kCountries; ++i) {
        std::u16string tag;
        catalog::fullCatalog().lookup(
            static_cast<std::uint16_t>(catalog::full::kCountryTagFirst + i), tag);
        const int land = kLeaders / kCountries + (i < kLeaders % kCountries ? 1 : 0);
        file << "\n[" << leadercore::toUtf8(tag) << "]\nland = " << land << "\n";
    }
}

// The best of kRounds of `command`, run in `folder`; negative when it failed.
double bestSeconds(const fs::path& folder, const std::string& command) {
    double best = kBestUnset;
    for (int round = 0; round < kRounds; ++round) {
        const std::string line = "cd '" + folder.string() + "' && " + command;
        const auto start = Clock::now();
        if (std::system(line.c_str()) != 0) return -1;
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

// The best of kRounds of writing files of `sizes` durably into `folder`, one after another;
// negative when a write failed.
double bestFloorSeconds(const fs::path& folder, const std::vector<std::uintmax_t>& sizes) {
    double best = kBestUnset;
    for (int round = 0; round < kRounds; ++round) {
        double total = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::optional<double> took = durable_floor::durableWriteSeconds(
                folder / ("floor-" + std::to_string(i) + ".txt"), sizes[i]);
            if (!took) return -1;
            total += *took;
        }
        best = std::min(best, total);
    }
    return best;
}

// The sizes of the files in `folder`.
std::vector<std::uintmax_t> fileSizes(const fs::path& folder) {
    std::vector<std::uintmax_t> sizes;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        sizes.push_back(file.file_size());
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder = fs::absolute(argc > 1 ? fs::path(argv[1]) : fs::current_path());
    const fs::path work = folder / "plan-bench";
    fs::remove_all(work);
    fs::create_directories(work / "out");
    writeMod(work / "mod");
    writePlan(work / "plan.toml");
    const std::string leadergen = "'" LEADERGEN_PATH "'";
    const double scan = bestSeconds(work, leadergen + " --mod mod --check >/dev/null 2>&1");
    const double run = bestSeconds(work, leadergen + " --mod mod --country GER --land " +
                                             std::to_string(kLeaders) + " --seed 1 -o one.txt");
    const double plan = bestSeconds(work, leadergen +
                                              " --plan plan.toml --mod mod --out out"
                                              " >/dev/null");
    if (scan < 0 || run < 0 || plan < 0) {
        fs::remove_all(work);
        std::fprintf(stderr, "plan_bench: a leadergen run failed\n");
        return 1;
    }
    const std::vector<std::uintmax_t> planSizes = fileSizes(work / "out");
    fs::create_directories(work / "floor");
    const double oneFloor = bestFloorSeconds(work / "floor", {fs::file_size(work / "one.txt")});
    const double planFloor = bestFloorSeconds(work / "floor", planSizes);
    fs::remove_all(work);
    if (oneFloor < 0 || planFloor < 0) {
        std::fprintf(stderr, "plan_bench: a durable write failed\n");
        return 1;
    }
    std::printf("scan of a mod of %d IDs (--check):  %.3f s\n", kModIds, scan);
    std::printf("one run of %d leaders over it:    %.3f s\n", kLeaders, run);
    std::printf("plan of %d countries, %d leaders: %.3f s (%.2f x the one run)\n", kCountries,
                kLeaders, plan, plan / run);
    std::printf("durable floor, the one run's file:  %.3f s\n", oneFloor);
    std::printf("durable floor, the plan's %zu files: %.3f s (%.2f x the one file)\n",
                planSizes.size(), planFloor, planFloor / oneFloor);
    return 0;
}
