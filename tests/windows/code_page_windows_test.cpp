/*
 * Checks how text is encoded into code pages 936, 1252 and Latin-1, at two levels. A table of
 * texts goes through CodePageEncoder::append, one test for each row, and a row expects either
 * exact bytes or a refusal that names the character. The last test takes the same rule through
 * writeTextFile, where a refused character must leave the file on disk as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "code_pages/code_page.h"
#include "files/text_file.h"
#include "temp_folder.h"

using namespace leadercore;

namespace {

struct WindowsEncodingCase {
    const char* name;
    CodePage page;
    std::u16string text;
    // A byte that follows a hex escape and is itself a hex digit has to be escaped too: 0x44 is
    // written \x44, because \xA8D would be read as one long escape.
    std::string bytes;  // empty: refused
};

// Where Windows would quietly write a look-alike ("best fit") or "?", the encoder must
// refuse; where the code page holds the character, the bytes are Windows' own.
const WindowsEncodingCase kCases[] = {
    {"EAcuteIn936", CodePage::Cp936, u"é", "\xA8\xA6"},
    {"EAcuteIn1252", CodePage::Windows1252, u"é", "\xE9"},
    {"EAcuteInLatin1", CodePage::Latin1, u"é", "\xE9"},
    {"ChineseNameIn936", CodePage::Cp936, u"王建国", "\xCD\xF5\xBD\xA8\xB9\xFA"},
    {"MiddleDotAndDashesIn936", CodePage::Cp936, u"·—―", "\xA1\xA4\xA1\xAA\xA8\x44"},
    {"EuroIn936", CodePage::Cp936, u"€", "\x80"},
    {"WesternExtrasIn1252", CodePage::Windows1252, u"€Œ™—", "\x80\x8C\x99\x97"},
    {"Latin1IsTheIdentity", CodePage::Latin1, u"\u0080\u00FF", "\x80\xFF"},
    {"EuroNotInLatin1", CodePage::Latin1, u"€", ""},
    {"BestFitAMacronIn1252", CodePage::Windows1252, u"Ā", ""},
    {"BestFitLStrokeIn1252", CodePage::Windows1252, u"ł", ""},
    {"BestFitInfinityIn1252", CodePage::Windows1252, u"∞", ""},
    {"ChineseNotIn1252", CodePage::Windows1252, u"王", ""},
    {"BestFitAMacronIn936", CodePage::Cp936, u"Ā", ""},
    {"BestFitAGraveIn936", CodePage::Cp936, u"À", ""},
    {"OSlashNotIn936", CodePage::Cp936, u"ø", ""},
    {"HangulNotIn936", CodePage::Cp936, u"한", ""},
    {"LoneSurrogateIn936", CodePage::Cp936, u"\xD83D", ""},
};

// Test names carry the case; gtest would otherwise print the bytes of the struct.
void PrintTo(const WindowsEncodingCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace

class WideCharToMultiByteCases : public ::testing::TestWithParam<WindowsEncodingCase> {};

TEST_P(WideCharToMultiByteCases, EncodesOrRefusesWithoutSubstitutes) {
    const WindowsEncodingCase& c = GetParam();
    CodePageEncoder encoder(c.page);
    std::string out;
    // No refusal row starts with U+0000, so a zero left here by append cannot pass for the refused
    // character.
    char32_t refused = 0;
    const bool ok = encoder.append(c.text, out, &refused);
    if (c.bytes.empty()) {
        EXPECT_FALSE(ok);
        // The refusal rows hold one UTF-16 unit each, so front() is the whole text; a longer row
        // would have to begin with its refused character.
        EXPECT_EQ(refused, c.text.front());
        EXPECT_TRUE(out.empty());
    } else {
        EXPECT_TRUE(ok);
        EXPECT_EQ(out, c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, WideCharToMultiByteCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsTextFile, RefusedCharacterWritesNothingAndNoQuestionMark) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "previous");
    // Nine characters that the page does hold come before the refused one, so an encoder that
    // wrote as it went would show up in the file.
    const TextFileResult result =
        writeTextFile(target, u"\tname = \"Łukasz\"\r\n", CodePage::Windows1252);
    EXPECT_EQ(result.status, TextFileResult::Status::Unrepresentable);
    EXPECT_EQ(result.character, u'Ł');
    EXPECT_EQ(readBytes(target), "previous");
    EXPECT_EQ(folder.fileCount(), 1);

    // The same target is replaced once the page holds the whole text; é takes two bytes in 936, A8
    // A6.
    ASSERT_TRUE(writeTextFile(target, u"\tname = \"Rémy\"\r\n", CodePage::Cp936).ok());
    EXPECT_EQ(readBytes(target), "\tname = \"R\xA8\xA6my\"\r\n");
}
