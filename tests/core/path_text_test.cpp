#include "files/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using leadercore::pathAsText;
using leadercore::pathFromText;
using leadercore::pathText;

#ifndef _WIN32
struct BytesCase {
    const char* name;
    std::string bytes;  // a Linux path
    std::string shown;  // as a message names it
};

class PathBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(PathBytes, AreShownEscapedAndKeptWhole) {
    const std::filesystem::path path(GetParam().bytes);
    EXPECT_EQ(pathText(path), GetParam().shown);
    // The escapes are for display; the round trip must give back the original bytes.
    EXPECT_EQ(pathFromText(pathAsText(path)).native(), GetParam().bytes);
}

// Each invalid byte is escaped by itself. C0 AF is an overlong slash and must not turn into a
// separator; ED B3 BF would decode to the surrogate U+DCFF.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathBytes,
    ::testing::Values(BytesCase{"Ascii", "/mods/GER.txt", "/mods/GER.txt"},
                      BytesCase{"Chinese", "/mods/\xE5\xB0\x86.txt", "/mods/\xE5\xB0\x86.txt"},
                      BytesCase{"LoneByte", "/nonexistent\xFF/x.txt", "/nonexistent\\xFF/x.txt"},
                      BytesCase{"Windows1252", "/Andr\xE9", "/Andr\\xE9"},
                      BytesCase{"CutSequence", "/a\xE5\xB0", "/a\\xE5\\xB0"},
                      BytesCase{"Overlong", "/\xC0\xAF", "/\\xC0\\xAF"},
                      BytesCase{"EncodedSurrogate", "/\xED\xB3\xBF", "/\\xED\\xB3\\xBF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathText, ValidTextStaysAsItIs) {
    EXPECT_EQ(pathAsText(std::filesystem::path("/g/Hearts of Iron III")), u"/g/Hearts of Iron III");
    EXPECT_EQ(pathFromText(u"/g/\U0001F3B5").native(), "/g/\xF0\x9F\x8E\xB5");
}
#else
TEST(PathText, ALoneSurrogateIsShownEscaped) {
    const std::filesystem::path path(std::wstring(L"C:\\a") + wchar_t(0xD800) + L".txt");
    EXPECT_EQ(pathText(path), "C:\\a\\uD800.txt");
    EXPECT_EQ(pathFromText(pathAsText(path)), path);
}

// However a path was put together, it is shown as Windows shows paths.
TEST(PathText, SeparatorsAreShownAsBackslashes) {
    const std::filesystem::path path = std::filesystem::path(L"C:/Games/HoI3") / L"history/leaders";
    EXPECT_EQ(pathText(path / L"GER.txt"), "C:\\Games\\HoI3\\history\\leaders\\GER.txt");
}
#endif

}  // namespace
