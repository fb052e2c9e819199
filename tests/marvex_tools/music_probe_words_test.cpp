// The music builder's and the XML probe's messages in both languages: each English text
// takes the values of its Chinese one, the English warnings hold no Chinese word, and a file
// name that looks like a value's mark is shown as the user named the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chinese_text.h"
#include "dialogkit/messages.h"
#include "music/song_file.h"
#include "records/utf.h"
#include "template_slots.h"
#include "xml_probe/xml_probe.h"

namespace {

using dialogkit::MessageId;
using leadercore::CodePage;
using leadercore::Language;
using marvex::music::SongFileResult;
using SongStatus = marvex::music::SongFileResult::Status;
using ProbeStatus = leadercore::TextFileResult::Status;

// The block of these messages runs from the first to the last, in the registry's order.
constexpr MessageId kFirstMessage = MessageId::MusicNoFileChosen;
constexpr MessageId kLastMessage = MessageId::ProbeUnrepresentable;

TEST(MusicAndProbeWords, EachEnglishTextTakesTheValuesOfTheChineseOne) {
    for (auto i = static_cast<std::size_t>(kFirstMessage);
         i <= static_cast<std::size_t>(kLastMessage); ++i) {
        const auto id = static_cast<MessageId>(i);
        const std::u16string_view english = dialogkit::message(Language::English, id);
        EXPECT_EQ(valueNames(english), valueNames(dialogkit::message(Language::Chinese, id)))
            << leadercore::toUtf8(english);
    }
}

struct SongWarningCase {
    const char* what;
    SongStatus status;
    CodePage page;
};

SongFileResult refusedSong(const SongWarningCase& c, std::u16string name) {
    SongFileResult result;
    result.status = c.status;
    result.page = c.page;
    result.name = std::move(name);
    result.character = U'\U0001F3B5';  // no code page of ours holds it
    result.file = std::filesystem::path("program") / "song.txt";
    result.failure.kind = leadercore::FileFailureKind::DiskFull;
    return result;
}

const SongWarningCase kSongWarnings[] = {
    {"a double quote", SongStatus::NameBreaksSyntax, CodePage::Latin1},
    {"nothing generated yet", SongStatus::Unrepresentable, CodePage::Latin1},
    {"Western surnames", SongStatus::Unrepresentable, CodePage::Windows1252},
    {"the Chinese code page", SongStatus::Unrepresentable, CodePage::Cp936},
    {"a full disk", SongStatus::CannotWrite, CodePage::Cp936},
};

TEST(MusicAndProbeWords, EverySongWarningInEnglishHoldsNoChineseWord) {
    for (const SongWarningCase& c : kSongWarnings) {
        const std::u16string warning =
            marvex::music::songFileWarning(refusedSong(c, u"battle.mp3"), Language::English);
        EXPECT_FALSE(warning.empty()) << c.what;
        EXPECT_FALSE(holdsChinese(warning)) << c.what << ": " << leadercore::toUtf8(warning);
        EXPECT_NE(warning.find(u"song.txt"), std::u16string::npos) << c.what;
    }
}

// The name goes in once, as it is: a mark inside it is no place for another value.
TEST(MusicAndProbeWords, ANameThatLooksLikeAMarkIsShownAsNamed) {
    const std::u16string name = u"{advice} {character} {name}.mp3";
    for (const Language language : {Language::Chinese, Language::English}) {
        for (const SongWarningCase& c : kSongWarnings) {
            if (c.status == SongStatus::CannotWrite) continue;  // names the file, not the mp3
            const std::u16string warning =
                marvex::music::songFileWarning(refusedSong(c, name), language);
            EXPECT_NE(warning.find(name), std::u16string::npos)
                << c.what << ": " << leadercore::toUtf8(warning);
        }
    }
}

TEST(MusicAndProbeWords, EveryProbeWarningInEnglishHoldsNoChineseWordAndNamesTheDump) {
    const std::filesystem::path folder = "work";
    for (const ProbeStatus status :
         {ProbeStatus::CannotCreate, ProbeStatus::WriteFailed, ProbeStatus::Unrepresentable}) {
        leadercore::TextFileResult result;
        result.status = status;
        result.character = U'\u0416';  // Cyrillic, beyond Latin-1
        result.failure.kind = leadercore::FileFailureKind::NoPermission;
        const std::u16string warning =
            marvex::xml_probe::probeWarning(result, folder, Language::English);
        EXPECT_FALSE(holdsChinese(warning)) << leadercore::toUtf8(warning);
        EXPECT_NE(warning.find((folder / "out.txt").u16string()), std::u16string::npos)
            << leadercore::toUtf8(warning);
    }
}

}  // namespace
