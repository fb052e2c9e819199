/*
 * Checks how the game's install folder is found in a Wine prefix, from the registry text up to the
 * folder handed to the program. The first tests decode values from registry text held in memory.
 * The next map Windows paths onto a prefix built in a temporary folder. The last ones join both
 * steps, down to choosing a prefix from WINEPREFIX and HOME. The reader and the mapper report
 * failure as nullopt, while the functions that return an install folder report it as an empty
 * string.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "files/path_text.h"
#include "game_install/game_install.h"
#include "game_install/wine_install.h"
#include "game_install/wine_registry.h"
#include "music/initial_folder.h"
#include "temp_folder.h"

using marvex::wine::installFolderInPrefix;
using marvex::wine::mapWindowsPath;
using marvex::wine::readStringValue;

namespace {

// Key, value name and budget come from the program's own constants, so these cases follow any
// change to them. The literal key in kHeader does not, and has to be kept equal to kGameInstallKey
// by hand.
constexpr std::u16string_view kKey = marvex::platform::kGameInstallKey;
constexpr std::u16string_view kValue = marvex::platform::kGameInstallValue;
constexpr std::size_t kBudget = marvex::platform::kGameInstallBudget;

// Ends just after the key line, so whatever a test appends falls inside the game's section. The
// file itself writes each backslash of a key name twice, hence four in the literal.
const std::string kHeader =
    "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
    "[Software\\\\Paradox Interactive\\\\Hearts of Iron III] 1700000001\n";

std::optional<std::u16string> read(const std::string& content) {
    std::istringstream file(content);
    return readStringValue(file, kKey, kValue, kBudget);
}

// One line of the section and what it decodes to; nullopt means that the reader must give nothing
// rather than a repaired or shortened value.
struct ValueCase {
    const char* what;
    std::string valueLine;  // after the key line
    std::optional<std::u16string> expected;
};

// googletest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.what;
}

class ValueLines : public testing::TestWithParam<ValueCase> {};

// The line feed is added here, so a case ending in "\r" becomes a CRLF line, and a case without
// its closing quote is cut off by the line's end.
TEST_P(ValueLines, DecodeExactlyOrGiveNothing) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(read(kHeader + c.valueLine + "\n"), c.expected) << c.what;
}

// "C:\" takes 3 units, so kBudget - 3 letters fill the budget exactly.
const std::u16string kBudgetFull = u"C:\\" + std::u16string(kBudget - 3, u'x');

// Raw literals show the text as it stands in the file, where "\\" is one backslash. Thus C:\\\x41
// is a backslash followed by the escape for 0x41, giving C:\A, and octal 101 is the same letter.
// The pair d83c dfb5 joins to 0x10000 + 0xF000 + 0x3B5 = U+1F3B5, while d83c alone is refused. The
// budget counts decoded units: the longest accepted value takes one more character in the file,
// for its doubled backslash.
INSTANTIATE_TEST_SUITE_P(
    WineRegistry, ValueLines,
    testing::Values(
        ValueCase{"plain", R"("CD"="C:\\Games\\HoI3")", u"C:\\Games\\HoI3"},
        ValueCase{"name in other case, CRLF line", "\"cd\"=\"C:\\\\HoI3\"\r", u"C:\\HoI3"},
        ValueCase{"str: form", R"("CD"=str:"C:\\HoI3")", u"C:\\HoI3"},
        ValueCase{"expandable string", R"("CD"=str(2):"C:\\HoI3")", u"C:\\HoI3"},
        ValueCase{"hex escape", R"("CD"="C:\\Caf\x00e9")", u"C:\\Caf\u00e9"},
        ValueCase{"short hex escape", R"("CD"="C:\\\x41")", u"C:\\A"},
        ValueCase{"octal escape", R"("CD"="C:\\\101")", u"C:\\A"},
        ValueCase{"unknown escape is the letter", R"("CD"="C:\\\q")", u"C:\\q"},
        ValueCase{"quote escape", R"("CD"="a\"b")", u"a\"b"},
        ValueCase{"raw UTF-8", "\"CD\"=\"C:\\\\\xe6\xb8\xb8\xe6\x88\x8f\"", u"C:\\游戏"},
        ValueCase{"pair from UTF-8", "\"CD\"=\"\xf0\x9f\x8e\xb5\"", u"\U0001F3B5"},
        ValueCase{"pair from escapes", R"("CD"="\xd83c\xdfb5")", u"\U0001F3B5"},
        ValueCase{"exactly the budget", "\"CD\"=\"C:\\\\" + std::string(kBudget - 3, 'x') + "\"",
                  kBudgetFull},
        ValueCase{"one over the budget", "\"CD\"=\"C:\\\\" + std::string(kBudget - 2, 'x') + "\"",
                  std::nullopt},
        ValueCase{"hex escape without digits", R"("CD"="C:\\\x")", std::nullopt},
        ValueCase{"backslash at the line end", R"("CD"="C:\)", std::nullopt},
        ValueCase{"unterminated", R"("CD"="C:\\Games)", std::nullopt},
        ValueCase{"junk after the string", R"("CD"="C:\\HoI3" junk)", std::nullopt},
        ValueCase{"lone surrogate", R"("CD"="\xd83c")", std::nullopt},
        ValueCase{"invalid UTF-8", "\"CD\"=\"C:\\\\\xff\xfe\"", std::nullopt},
        ValueCase{"overlong UTF-8", "\"CD\"=\"\xc0\xaf\"", std::nullopt},
        ValueCase{"cut UTF-8", "\"CD\"=\"\xe6\xb8", std::nullopt},
        ValueCase{"number value", R"("CD"=dword:00000001)", std::nullopt},
        ValueCase{"binary value", R"("CD"=hex:43,00,3a,00)", std::nullopt},
        ValueCase{"no equals sign", R"("CD" "C:\\HoI3")", std::nullopt},
        ValueCase{"longer name", R"("CDROM"="C:\\HoI3")", std::nullopt},
        ValueCase{"default value", R"(@="C:\\HoI3")", std::nullopt}));

TEST(WineRegistry, LooksOnlyInsideTheKeyItWasAskedFor) {
    const std::string other = "WINE REGISTRY Version 2\n[Software\\\\Other] 1\n\"CD\"=\"X:\\\\\"\n";
    EXPECT_EQ(read(other), std::nullopt);
    // A later key ends the section of ours.
    EXPECT_EQ(read(kHeader + "[Software\\\\Other] 1\n\"CD\"=\"X:\\\\\"\n"), std::nullopt);
    // The key name compares without regard to ASCII case.
    EXPECT_EQ(read("WINE REGISTRY Version 2\n[software\\\\PARADOX INTERACTIVE\\\\hearts of iron "
                   "iii] 1\n\"CD\"=\"C:\\\\x\"\n"),
              u"C:\\x");
}

// An empty stream has no signature line at all.
TEST(WineRegistry, RefusesWhatIsNoWineRegistryFile) {
    EXPECT_EQ(read(""), std::nullopt);
    // Cutting kHeader at its first "[" drops the Wine signature but keeps a valid section and
    // value, so the foreign first line alone must cause the refusal.
    EXPECT_EQ(read("REGEDIT4\n" + kHeader.substr(kHeader.find('[')) + "\"CD\"=\"C:\\\\x\"\n"),
              std::nullopt);
}

// Three times the limit makes sure that the rest of an overlong line is skipped too and not taken
// for a line of its own.
TEST(WineRegistry, SkipsOverlongLinesWithoutKeepingThem) {
    const std::string huge(marvex::wine::kMaxLineBytes * 3, 'z');
    EXPECT_EQ(read(kHeader + "\"Junk\"=\"" + huge + "\"\n\"CD\"=\"C:\\\\x\"\n"), u"C:\\x");
    // An overlong line that holds the wanted value gives nothing, not its first part.
    EXPECT_EQ(read(kHeader + "\"CD\"=\"" + huge + "\"\n"), std::nullopt);
    // An overlong key line still ends the section before it. Otherwise the CD value below, which
    // belongs to that other key, would be taken for the game's.
    EXPECT_EQ(read(kHeader + "[" + huge + "] 1\n\"CD\"=\"C:\\\\x\"\n"), std::nullopt);
}

// A Wine prefix in a temporary folder: the drive link as Wine makes it, the fixture as
// its system.reg.
class WinePrefix {
  public:
    // Without a fixture the prefix has no system.reg, and a test may write its own. Games is the
    // one folder made below drive_c; tests that need more create it themselves.
    explicit WinePrefix(const char* fixture = nullptr) {
        std::filesystem::create_directories(prefix() / "drive_c" / "Games");
        std::filesystem::create_directories(prefix() / "dosdevices");
        // The target is relative to dosdevices, where the link lies, not to the working directory.
        std::filesystem::create_directory_symlink("../drive_c", prefix() / "dosdevices" / "c:");
        if (fixture != nullptr)
            std::filesystem::copy_file(std::filesystem::path(MARVEX_TOOLS_FIXTURES) / fixture,
                                       prefix() / "system.reg");
    }
    std::filesystem::path prefix() const { return folder_.path() / ".wine"; }
    // Canonical because the mapped paths are compared with links resolved; the temporary folder
    // may itself be reached through a link.
    std::filesystem::path driveC() const {
        return std::filesystem::canonical(prefix() / "drive_c");
    }

  private:
    TempFolder folder_;
};

// HoI3 does not exist in this prefix, so the mapping must not depend on the last folder being
// there.
TEST(WineInstall, MapsDriveLettersThroughTheDriveLinks) {
    const WinePrefix wine;
    const auto c = wine.driveC();
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"C:\\Games\\HoI3"), c / "Games" / "HoI3");
    // The drive letter may have either case, and doubled or trailing separators add no part.
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"c:\\Games\\\\HoI3\\"), c / "Games" / "HoI3");
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"C:"), c);
    // Both slashes separate; no part can turn into an absolute path.
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"C:\\/etc"), c / "etc");
    // Windows stops ".." at the drive's root, and "." names the folder it stands in.
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"C:\\..\\..\\..\\outside"), c / "outside");
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"C:/../.."), c);
    // Games is entered and left again, "." changes nothing, and HoI3 ends up directly below the
    // drive.
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"C:\\Games\\..\\.\\HoI3"), c / "HoI3");
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"D:\\HoI3"), std::nullopt);  // no such drive
    // A share has no drive letter to look up in dosdevices.
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"\\\\server\\share"), std::nullopt);
    // Without a separator after the colon, Windows takes the path from the drive's current folder,
    // which a prefix cannot tell.
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"C:Games"), std::nullopt);
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u"Games"), std::nullopt);
    EXPECT_EQ(mapWindowsPath(wine.prefix(), u""), std::nullopt);
}

struct FixtureCase {
    const char* fixture;
    const char* expectedBelowDriveC;  // nullptr: nothing found
};

void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.fixture;
}

class InstallFixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(InstallFixtures, GiveTheMappedFolderOrNothing) {
    const FixtureCase& c = GetParam();
    const WinePrefix wine(c.fixture);
    // The expected folder is not created below drive_c/Games, so a path read from the registry is
    // given back even when the disk lacks its last part.
    const std::u16string expected =
        c.expectedBelowDriveC ? (wine.driveC() / c.expectedBelowDriveC).u16string() : u"";
    EXPECT_EQ(installFolderInPrefix(wine.prefix()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    WineInstall, InstallFixtures,
    testing::Values(FixtureCase{"present.reg", "Games/Hearts of Iron III"},
                    FixtureCase{"odd_escapes.reg", "Jeux/\u00c9dition qA/Hearts of Iron III"},
                    FixtureCase{"missing_key.reg", nullptr},
                    FixtureCase{"missing_value.reg", nullptr},
                    FixtureCase{"cut_escape.reg", nullptr}, FixtureCase{"overlong.reg", nullptr},
                    FixtureCase{"not_wine.reg", nullptr},
                    // The value names drive D:, which this prefix does not have.
                    FixtureCase{"wow64.reg", nullptr}),
    [](const testing::TestParamInfo<FixtureCase>& info) {
        // Test names may not contain a dot, so "present.reg" becomes "present". The part before
        // the dot must therefore be unique among the fixtures.
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

// The same fixture gives nothing in the cases above; adding the d: link and its folder is what
// makes its value resolve. The folder must exist before canonical is called, which throws on a
// missing path.
TEST(WineInstall, ReadsThe32BitViewOfA64BitPrefix) {
    const WinePrefix wine("wow64.reg");
    std::filesystem::create_directories(wine.prefix() / "drive_d" / "HoI3");
    std::filesystem::create_directory_symlink("../drive_d", wine.prefix() / "dosdevices" / "d:");
    EXPECT_EQ(installFolderInPrefix(wine.prefix()),
              std::filesystem::canonical(wine.prefix() / "drive_d" / "HoI3").u16string());
}

#ifndef _WIN32
// HOME or WINEPREFIX, the entries of drive_c and the game's own folders may hold bytes that
// are no UTF-8: the folder is still found, and the text it is kept in gives it back.
TEST(WineInstall, FindsTheGameBelowFoldersNamedWithNoUtf8) {
    const TempFolder home;
    const std::filesystem::path prefix = home.path() / "user\xFF" / ".wine";
    const std::filesystem::path game = prefix / "drive_c" / "Games" / "Hearts of Iron III";
    std::filesystem::create_directories(game / "Music");
    // An entry beside the game whose name is no UTF-8, which a listing of Games has to get past.
    std::filesystem::create_directories(prefix / "drive_c" / "Games" / "\xFE\xFF");
    std::filesystem::create_directories(prefix / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
    // The value says "games" where the disk says "Games", so an exact lookup is not enough and the
    // entries of drive_c must be compared.
    writeBytes(prefix / "system.reg", kHeader + "\"CD\"=\"C:\\\\games\\\\Hearts of Iron III\"\n");

    const std::u16string found = marvex::wine::installFolderInPrefixes(
        marvex::wine::candidatePrefixes(nullptr, (home.path() / "user\xFF").c_str()));
    ASSERT_FALSE(found.empty());
    // Compared as paths, since the text has to restore the byte 0xFF exactly.
    EXPECT_EQ(leadercore::pathFromText(found), std::filesystem::canonical(game));
    // The lookup is passed in as a function, so the folder found above stands in for a search of
    // the real machine.
    const std::u16string music =
        marvex::music::initialMusicFolder(u"/opt/marvex/", [&] { return found; });
    EXPECT_EQ(leadercore::pathFromText(music), std::filesystem::canonical(game) / "Music");
}
#endif

TEST(WineInstall, NoRegistryFileOrNoPrefixGivesNothing) {
    const WinePrefix wine;
    EXPECT_EQ(installFolderInPrefix(wine.prefix()), u"");
    EXPECT_EQ(installFolderInPrefix(wine.prefix() / "missing"), u"");
}

// The file holds a backslash and an "n", not a line break. The control character appears only once
// the escape is decoded, so the check has to come after decoding.
TEST(WineInstall, RefusesControlCharactersInTheFolder) {
    const WinePrefix wine;
    writeBytes(wine.prefix() / "system.reg", kHeader + "\"CD\"=\"C:\\\\Games\\nmore\"\n");
    EXPECT_EQ(installFolderInPrefix(wine.prefix()), u"");
}

// The registry keeps the path as the installer typed it; the disk may spell it otherwise.
struct CaseCase {
    const char* what;
    // Created before the lookup. Cases with two spellings of one name need a file system that
    // tells case apart.
    std::vector<const char*> foldersBelowDriveC;
    std::u16string windowsPath;
    const char* expectedBelowDriveC;
};

void PrintTo(const CaseCase& c, std::ostream* os) {
    *os << c.what;
}

class FolderCase : public testing::TestWithParam<CaseCase> {};

TEST_P(FolderCase, IsFoundAsWindowsFindsIt) {
    const CaseCase& c = GetParam();
    const WinePrefix wine;
    for (const char* folder : c.foldersBelowDriveC) {
        std::filesystem::create_directories(wine.driveC() / folder);
    }
    EXPECT_EQ(mapWindowsPath(wine.prefix(), c.windowsPath), wine.driveC() / c.expectedBelowDriveC);
}

// An exact match wins even though "Games" sorts before "games". Without one the first name in
// order is taken: "GAMES" before "Games", as capitals sort first. Once a part is missing, the rest
// stays as typed: GAMES becomes Games, then HoI3/music follows unchanged. Only ASCII letters are
// folded, so U+00E9 does not match a folder written with U+00C9.
INSTANTIATE_TEST_SUITE_P(
    WineInstall, FolderCase,
    testing::Values(
        CaseCase{"other case throughout", {"Games/HOI3"}, u"C:\\games\\hoi3", "Games/HOI3"},
        CaseCase{
            "exact name first", {"Games/HOI3", "games/hoi3"}, u"C:\\games\\hoi3", "games/hoi3"},
        CaseCase{"first in name order", {"GAMES/x", "Games/y"}, u"C:\\games", "GAMES"},
        CaseCase{
            "missing part kept as given", {"Games"}, u"C:\\GAMES\\HoI3\\music", "Games/HoI3/music"},
        CaseCase{"letters beyond ASCII as they are",
                 {"Jeux/\u00c9dition"},
                 u"C:\\jeux\\\u00e9dition",
                 "Jeux/\u00e9dition"}),
    [](const testing::TestParamInfo<CaseCase>& info) {
        std::string name = info.param.what;
        // Test names allow only letters, digits and underscores. The cast is needed because
        // isalnum is undefined for a negative char.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(WineInstall, TheRegistryPathFindsTheFolderInAnyCase) {
    const WinePrefix wine;
    std::filesystem::create_directories(wine.driveC() / "Games" / "HOI3");
    writeBytes(wine.prefix() / "system.reg", kHeader + "\"CD\"=\"C:\\\\games\\\\hoi3\"\n");
    EXPECT_EQ(installFolderInPrefix(wine.prefix()), (wine.driveC() / "Games" / "HOI3").u16string());
}

struct PrefixCase {
    const char* what;
    const char* winePrefix;  // nullptr: not set
    const char* home;
    std::vector<std::filesystem::path> expected;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
    *os << c.what;
}

class Prefixes : public testing::TestWithParam<PrefixCase> {};

TEST_P(Prefixes, WinePrefixFirstThenTheHomesWine) {
    const PrefixCase& c = GetParam();
    EXPECT_EQ(marvex::wine::candidatePrefixes(c.winePrefix, c.home), c.expected);
}

// An accepted WINEPREFIX comes first and is used as it is, while HOME gets ".wine" appended.
// Relative or empty values are dropped, as they would otherwise depend on the working directory.
INSTANTIATE_TEST_SUITE_P(
    WineInstall, Prefixes,
    testing::Values(PrefixCase{"home only", nullptr, "/home/u", {"/home/u/.wine"}},
                    PrefixCase{"both", "/srv/hoi3", "/home/u", {"/srv/hoi3", "/home/u/.wine"}},
                    PrefixCase{"relative prefix ignored", "hoi3", "/home/u", {"/home/u/.wine"}},
                    PrefixCase{"empty prefix ignored", "", "/home/u", {"/home/u/.wine"}},
                    PrefixCase{"prefix without home", "/srv/hoi3", nullptr, {"/srv/hoi3"}},
                    PrefixCase{"empty home", nullptr, "", {}},
                    PrefixCase{"neither", nullptr, nullptr, {}}),
    [](const testing::TestParamInfo<PrefixCase>& info) {
        std::string name = info.param.what;
        // Only spaces are replaced, so a case's name must otherwise keep to letters, digits and
        // underscores.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set is removed again, not left empty, since the two are different
    // states.
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would put the old value back a second time, possibly over a newer one.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(WineInstall, TheGameIsLookedForInWinePrefixThenInTheHomesWine) {
    const WinePrefix named("present.reg");
    const WinePrefix home("odd_escapes.reg");
    std::filesystem::create_directories(named.driveC() / "Games" / "Hearts of Iron III");
    // HOME is the folder above ".wine", because the search appends that part itself.
    const ScopedVariable homeVariable("HOME", home.prefix().parent_path().string());
    {
        // The inner block restores WINEPREFIX before the second part sets it again. Both prefixes
        // hold a registry value here, so the result shows that the named one wins.
        const ScopedVariable prefixVariable("WINEPREFIX", named.prefix().string());
        EXPECT_EQ(marvex::platform::gameInstallFolder(),
                  (named.driveC() / "Games" / "Hearts of Iron III").u16string());
    }
    // A named prefix without the game leaves the home's prefix to look in.
    const WinePrefix empty;
    const ScopedVariable prefixVariable("WINEPREFIX", empty.prefix().string());
    EXPECT_EQ(marvex::platform::gameInstallFolder(),
              (home.driveC() / "Jeux/\u00c9dition qA/Hearts of Iron III").u16string());
}

}  // namespace
