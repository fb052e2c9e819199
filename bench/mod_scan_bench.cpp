// Reads a mod with 100,000 existing leaders, as leadergen --mod does, and prints how long
// it takes. Usage: mod_scan_bench [FOLDER] (default: a fresh folder in the temp folder)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "code_pages/code_page.h"
#include "mods/id_index.h"
#include "mods/mod_folders.h"
#include "mods/read_failure_words.h"
#include "records/leader_record.h"
#include "records/leader_text.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLeaders = 100000;
// Must divide kLeaders evenly: writeMod puts kLeaders / kFiles = 1000 entries in each file, and a
// dropped remainder would fail the count check in main.
constexpr int kFiles = 100;  // one country's file each, as a big mod has them
constexpr int kFirstId = 590000;
// Odd, so that a single round is the middle one: index 7 / 2 = 3 of the sorted times.
constexpr int kRounds = 7;
constexpr int kRunSize = 17000;  // the preset's 4000 + 6000 + 7000

// One entry as leadergen writes it, in GBK: a Chinese name, three traits.
void appendEntry(int id, leadercore::CodePageEncoder& encoder, std::string& out) {
    leadercore::LeaderRecord record;
    record.id = id;
    record.name = u"3古德里安 王";
    record.country = u"GER";
    record.skill = 2;
    record.picture = id;
    record.traits = {u"brilliant", u"offensive_doctrine", u"winter_specialist"};
    leadercore::appendEncodedEntry(record, encoder, out, nullptr);
}

// Fills the mod with consecutive IDs, 590000 to 689999, without a gap or a repeat, which main's
// check of the free range relies on. Returns the size of all the text, for the MB/s figure.
std::uintmax_t writeMod(const fs::path& mod) {
    const fs::path leaders = mod / "history" / "leaders";
    fs::create_directories(leaders);
    std::uintmax_t bytes = 0;
    constexpr int kPerFile = kLeaders / kFiles;
    leadercore::CodePageEncoder encoder(leadercore::CodePage::Cp936);
    for (int file = 0; file < kFiles; ++file) {
        std::string text = "# country " + std::to_string(file) + "\r\n";
        // File 0 holds 590000 to 590999, file 1 starts at 590000 + 1 * 1000 = 591000, and so on.
        for (int i = 0; i < kPerFile; ++i)
            appendEntry(kFirstId + file * kPerFile + i, encoder, text);
        // The unnamed stream closes at the end of this statement, so each file is complete before
        // the scan reads it. Binary mode keeps the bytes as counted.
        std::ofstream(leaders / ("C" + std::to_string(file) + ".txt"), std::ios::binary) << text;
        bytes += text.size();
    }
    return bytes;
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path mod =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "leaders-mod-scan-bench";
    const std::uintmax_t bytes = writeMod(mod);

    // The best and the middle of a few rounds: other work on the machine only adds time.
    std::vector<double> readTimes, placeTimes;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        modids::ModIds read = modids::readModIds({mod}, {});
        const auto readDone = Clock::now();
        if (read.failure || static_cast<int>(read.places.size()) != kLeaders) {
            const std::string why = read.failure ? modids::englishReadFailure(*read.failure)
                                                 : "not every leader was read";
            std::fprintf(stderr, "mod_scan_bench: %s\n", why.c_str());
            return 1;
        }
        // Takes the places over by move, so their count has to be checked before this. Building
        // the index counts towards the place time, not the read time.
        const modids::IdIndex index(std::move(read.places));
        const auto first = index.lowestFreeFirst(kFirstId, kRunSize, INT32_MAX);
        const auto duplicates = index.duplicates();
        const auto placed = Clock::now();
        // With 590000 to 689999 taken, the lowest 17,000 free IDs in a row start at 690000.
        if (first != kFirstId + kLeaders || !duplicates.empty()) {
            std::fprintf(stderr, "mod_scan_bench: wrong free range\n");
            return 1;
        }
        readTimes.push_back(milliseconds(readDone - start));
        placeTimes.push_back(milliseconds(placed - readDone));
    }
    // Each list is sorted by itself, so the two best times may come from different rounds.
    std::sort(readTimes.begin(), readTimes.end());
    std::sort(placeTimes.begin(), placeTimes.end());
    // Bytes / 1000 / milliseconds gives MB/s: 10,000,000 bytes in 20 ms are 500 MB/s.
    std::printf(
        "%d leaders in %d files, %.1f MB (files in the page cache): read and scanned in %.1f ms "
        "best, %.1f ms middle (%.0f MB/s); index, free range and duplicates %.1f ms best, %.1f "
        "ms middle\n",
        kLeaders, kFiles, static_cast<double>(bytes) / 1e6, readTimes.front(),
        readTimes[kRounds / 2], static_cast<double>(bytes) / 1e3 / readTimes.front(),
        placeTimes.front(), placeTimes[kRounds / 2]);
    // Only the default folder is removed; one named on the command line keeps the generated mod.
    if (argc <= 1) fs::remove_all(mod);
    return 0;
}
