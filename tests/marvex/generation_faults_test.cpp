// Generate in the Marvex window when Leaders.txt cannot be written: the box keeps the
// program's own message as its first line, names the file and gives the reason in
// Chinese, the previous file (or what stands under its name) stays, and no temporary file
// is left in the folder.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "machine_faults.h"
#include "window_fixture.h"

namespace marvex::testing {
namespace {

namespace fs = std::filesystem;

// Larger than nothing, smaller than the 40 leaders of a run.
constexpr rlim_t kSmallFileLimit = 2048;

struct GenerateFault {
    const char* name;
    std::function<void(const fs::path& leaders)> arrange;
    std::u16string firstLine;
    std::u16string reason;
    bool sizeLimited = false;
};

void PrintTo(const GenerateFault& fault, std::ostream* os) {
    *os << fault.name;
}

class GenerateFaults : public MarvexWindow, public ::testing::WithParamInterface<GenerateFault> {};

TEST_P(GenerateFaults, AreShownWithTheFileAndTheReasonAndLeaveNothing) {
    GetParam().arrange(leadersFile());
    choosePage(2);
    retype(pageWidget(2, ids::kCountryTag), QStringLiteral("GER"));
    retype(widget(ids::kLandCount), QStringLiteral("40"));
    {
        std::optional<machine_faults::FileSizeLimit> limit;
        if (GetParam().sizeLimited) limit.emplace(kSmallFileLimit);
        click(ids::kGenerate);
    }
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_EQ(fakes.prompter.boxes[0].text, GetParam().firstLine + u"\r\n文件：" +
                                                leadersFile().u16string() + u"\r\n原因：" +
                                                GetParam().reason + u"。");
    EXPECT_EQ(folder.fileCount(), 1);  // the file, the folder or the pipe; no temporary
}

INSTANTIATE_TEST_SUITE_P(
    Generation, GenerateFaults,
    ::testing::Values(GenerateFault{"Folder", [](const fs::path& f) { fs::create_directory(f); },
                                    u"Leaders.txt文件创建失败！", u"这是一个文件夹，不是文件"},
                      GenerateFault{"Fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0666); },
                                    u"Leaders.txt文件创建失败！",
                                    u"这不是普通文件（设备或管道），不能被替换"},
                      GenerateFault{"FileSizeLimit",
                                    [](const fs::path& f) { writeBytes(f, "previous"); },
                                    u"写入 Leaders.txt 失败，原文件保持不变。", u"文件太大", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvex::testing
