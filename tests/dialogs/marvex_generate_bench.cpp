// Generate of 409,999 leaders clicked in Marvex's window, progress bar shown, against
// leadergen with the same settings (the OK preset: tag USA, the default pages).
#include "dialog_fixtures/marvex_main_dialog.h"
#include "generate_bench_support.h"

namespace {

using namespace dialogkit::testing::user;
namespace ids = marvex::ids;

class MarvexGenerateBench : public marvex::testing::MarvexMainDialog {};

TEST_F(MarvexGenerateBench, FullRunInTheWindowAgainstLeadergen) {
    generate_bench::printLoad("before");
    main().notify(dialogkit::kIdOk, dialogkit::Event::Clicked);  // the preset
    retype(main(), ids::kLandCount, generate_bench::kLand);
    retype(main(), ids::kAirCount, generate_bench::kAir);
    retype(main(), ids::kSeaCount, generate_bench::kSea);

    const auto leadergen = generate_bench::leadergenRun(folder.path(), "--country USA");
    const auto window = generate_bench::timed(leadersFile(), [&] {
        click(main(), ids::kGenerate);
        return main().text(ids::kOutput) == u"文件生成成功！";
    });
    generate_bench::print("leadergen (own process)", leadergen);
    generate_bench::print("Marvex window (Generate)", window, leadergen);
    generate_bench::printLoad("after");
}

}  // namespace
