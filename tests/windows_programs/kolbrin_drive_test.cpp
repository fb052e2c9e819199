// Kolbrin.exe driven by control number from this process: its preset (the OK command) and
// then Generate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kolbrin_ids.h"
#include "program_driver.h"
#include "temp_folder.h"

namespace {

namespace ids = kolbrin::ids;
using programs::waitUntil;

// The waits compare the whole text of the output control with this, so it has to match to the last
// character.
constexpr std::u16string_view kDone = u"文件生成成功！";
constexpr std::ptrdiff_t kPresetCountPerType = 100;

// Resumes one character past each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
std::ptrdiff_t occurrences(const std::string& text, const std::string& what) {
    std::ptrdiff_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(KolbrinProgram, StartsWithTheFocusOnAnEnabledControlOfItsDialog) {
    TempFolder work;
    programs::RunningProgram kolbrin{std::filesystem::absolute(KOLBRIN_PROGRAM), work.path()};
    HWND focus = nullptr;
    // The lambda leaves the handle in `focus`, so the checks below look at the window that ended
    // the wait.
    EXPECT_TRUE(waitUntil([&] { return (focus = kolbrin.focus()) != nullptr; }));
    EXPECT_TRUE(IsChild(kolbrin.mainDialog(), focus));
    EXPECT_TRUE(IsWindowEnabled(focus));
}

TEST(KolbrinProgram, ThePresetThenGenerateWritesThePresetsLeaders) {
    TempFolder work;
    programs::RunningProgram kolbrin{std::filesystem::absolute(KOLBRIN_PROGRAM), work.path()};
    ASSERT_NE(kolbrin.mainDialog(), nullptr);
    kolbrin.command(kolbrin.mainDialog(), ids::kPreset);
    // The command is posted and returns at once; the filled box is the sign that the preset has
    // been handled.
    EXPECT_TRUE(
        waitUntil([&] { return kolbrin.text(kolbrin.control(ids::kLandCount)) == u"100"; }));
    kolbrin.command(kolbrin.mainDialog(), ids::kGenerate);
    const HWND output = kolbrin.control(ids::kOutput);
    EXPECT_TRUE(waitUntil([&] { return kolbrin.text(output) == kDone; }));

    const std::string leaders = readBytes(work.path() / "Leaders.txt");
    // The line end in the pattern keeps a longer value that merely begins with "land" from
    // counting.
    EXPECT_EQ(occurrences(leaders, "\ttype = land\r\n"), kPresetCountPerType);
    EXPECT_EQ(occurrences(leaders, "\ttype = air\r\n"), kPresetCountPerType);
    EXPECT_EQ(occurrences(leaders, "\ttype = sea\r\n"), kPresetCountPerType);
    // Each leader has one country line, so three types of 100 make 300.
    EXPECT_EQ(occurrences(leaders, "\tcountry = USA\r\n"), 3 * kPresetCountPerType);
}

}  // namespace
