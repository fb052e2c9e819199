// Generate of the preset (4000 land, 6000 air, 7000 sea leaders, tag USA) three ways:
// clicked in the Marvex window (offscreen, progress bar shown), the same run with a silent
// dialog (leadergen's path in-process) and, when its path is given, the leadergen program.
// Usage: marvex_generate_bench [LEADERGEN] [FOLDER]. Prints figures, asserts nothing.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogs.h"
#include "dialogkit_qt/test_access.h"
#include "generation_run.h"
#include "icon_resources.h"
#include "marvex_dlg.h"
#include "marvex_ids.h"
#include "qt_input.h"
#include "system_random.h"
#include "test_services.h"

namespace {

using Clock = std::chrono::steady_clock;
// Odd, so the median is a measured value: 7 / 2 gives index 3, the fourth of seven sorted times.
constexpr int kRounds = 7;

// Returns the times of kRounds calls in ascending order, which print() needs for its median and
// best. One failed round discards the rest, and the empty result is what print() reports as
// failed.
template <class Run>
std::vector<double> timed(Run run) {
    std::vector<double> ms;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        if (!run()) return {};
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

void print(const char* what, const std::vector<double>& ms) {
    if (ms.empty()) {
        std::printf("%-28s failed\n", what);
        return;
    }
    // The 17000 is the sum of the preset's 4000, 6000 and 7000 and is written out here, so it has
    // to change together with those counts.
    std::printf("%-28s median %7.1f ms  best %7.1f ms  (%d rounds, 17000 leaders)\n", what,
                ms[ms.size() / 2], ms.front(), kRounds);
}

// A run nobody follows.
struct UnwatchedRun final : leadercore::LeadersRunProgress {
    // These hooks stay empty so that the second measurement contains no display work.
    void typeStarted(const leadercore::TypeRange&) override {}
    void leaderWritten(std::int32_t) override {}
    void typeFinished(const leadercore::TypeRange&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform when constructed. The final 0 keeps
    // a value already set in the environment, so the bench can still be run on a real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const std::string leadergen = argc > 1 ? argv[1] : "";
    const std::filesystem::path folder =
        argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path();
    const std::filesystem::path leaders = folder / "bench-marvex-Leaders.txt";

    dialogkit::testing::TestServices kit{marvex::iconTable()};
    leadercore::SystemRandom random;
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    const marvex::MarvexContext context{kit.services(catalog::fullCatalog()), random, codePage,
                                        leaders};
    // Declared after the context and the objects behind it, so it is destroyed before them.
    marvex::CMarvexDlg dialog(context);
    dialog.create();
    auto& s = dialog.surface();
    s.showWindow(true);
    dialogkit::testing::settle();
    s.notify(dialogkit::kIdOk, dialogkit::Event::Clicked);  // the preset: USA, 4000/6000/7000

    // The pane is read as soon as the click returns, so a round covers the whole run and counts
    // only if the success text is there.
    print("window (Generate clicked)", timed([&] {
              dialogkit::testing::clickCenter(dialogkit::qt::widget(s, marvex::ids::kGenerate));
              return s.text(marvex::ids::kOutput) == u"文件生成成功！";
          }));

    // Must come before the timed run, which plans from dialog.settings() and not from the
    // controls.
    dialog.gatherSettings();
    dialog.save();
    print("run without a window", timed([&] {
              leadercore::RandomSource source(random, [] {});
              UnwatchedRun progress;
              const leadercore::PlannedRun planned =
                  leadercore::planRun(dialog.settings(), catalog::fullCatalog());
              // The plan is tested before it is dereferenced; a refused plan makes the round fail,
              // as does any outcome other than Completed.
              return planned.plan && leadercore::writeRun(
                                         *planned.plan, catalog::fullCatalog(), source, progress,
                                         leaders, [](std::uint16_t) {
                                         }).outcome == leadercore::RunOutcome::Completed;
          }));

    if (!leadergen.empty()) {
        // Repeats the preset's counts and tag by hand, so the three figures stay comparable only
        // while both agree. The quotes keep blanks in the paths intact, and error output is
        // dropped so that it does not mix with the figures.
        const std::string command = "\"" + leadergen + "\" --country USA --custom-country" +
                                    " --land 4000 --air 6000 --sea 7000 -o \"" + leaders.string() +
                                    "\" 2>/dev/null";
        // This time includes starting the shell and the program, which the in-process runs do not
        // pay for.
        print("leadergen (own process)", timed([&] { return std::system(command.c_str()) == 0; }));
    }
    // Comes last because the runs share this one file. Removing a file that does not exist is no
    // error.
    std::filesystem::remove(leaders);
    return EXIT_SUCCESS;
}
