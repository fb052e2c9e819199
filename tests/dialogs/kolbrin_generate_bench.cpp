// Generate of 409,999 leaders clicked in Kolbrin's window, progress bar shown, against
// leadergen with the settings the two share (tag USA, English names). Kolbrin's own rules
// give one trait per leader in ISO 8859-1, so the two files differ a little in size.
#include "dialog_fixtures/kolbrin_dialog_fixture.h"
#include "generate_bench_support.h"
#include "random/system_random.h"

namespace {

using namespace dialogkit::testing::user;
namespace ids = kolbrin::ids;

constexpr int kEnglishRow = 1;  // row 0 is the list's heading

class KolbrinGenerateBench : public kolbrin::testing::KolbrinDialogTest<leadercore::SystemRandom> {
};

TEST_F(KolbrinGenerateBench, FullRunInTheWindowAgainstLeadergen) {
    generate_bench::printLoad("before");
    retype(main(), ids::kCountryTag, u"USA");
    chooseRow(main(), ids::kStyleList, kEnglishRow);
    retype(main(), ids::kLandCount, generate_bench::kLand);
    retype(main(), ids::kAirCount, generate_bench::kAir);
    retype(main(), ids::kSeaCount, generate_bench::kSea);

    const auto leadergen =
        generate_bench::leadergenRun(folder.path(), "--country USA --style english");
    const auto window = generate_bench::timed(leadersFile(), [&] {
        click(main(), ids::kGenerate);
        return main().text(ids::kOutput) == u"文件生成成功！";
    });
    generate_bench::print("leadergen (own process)", leadergen);
    generate_bench::print("Kolbrin window (Generate)", window, leadergen);
    generate_bench::printLoad("after");
}

}  // namespace
