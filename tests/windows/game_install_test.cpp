#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game_install/game_install.h"

using marvex::platform::gameInstallFolder;

namespace {

// The key as reg.exe spells it; the tests set it up the way an installer would.
const std::wstring kRegKey = L"\"HKLM\\SOFTWARE\\Paradox Interactive\\Hearts of Iron III\"";

int reg(const std::wstring& arguments) {
    return _wsystem((L"reg " + arguments + L" >NUL 2>&1").c_str());
}

// `view` picks the registry view: empty for the program's own, L" /reg:32" for the one a
// 32-bit installer writes into on 64-bit Windows.
void addValue(const std::wstring& name, const std::wstring& type, const std::wstring& data,
              const std::wstring& view = {}) {
    ASSERT_EQ(reg(L"add " + kRegKey + L" /v " + name + L" /t " + type + L" /d \"" + data +
                  L"\" /f" + view),
              0);
}

void deleteKey() {
    reg(L"delete " + kRegKey + L" /f /reg:64");
    reg(L"delete " + kRegKey + L" /f /reg:32");
}

std::u16string u16(const std::wstring& text) {
    return {text.begin(), text.end()};
}

}  // namespace

class GameInstallRegistry : public ::testing::Test {
  protected:
    // Each case starts and ends without the game's key.
    void SetUp() override { deleteKey(); }
    void TearDown() override { deleteKey(); }
};

TEST_F(GameInstallRegistry, MissingKeyGivesEmpty) {
    EXPECT_EQ(gameInstallFolder(), u"");
}

TEST_F(GameInstallRegistry, ReadsTheValueAddedWithReg) {
    addValue(L"CD", L"REG_SZ", L"C:\\Games\\Hearts of Iron III");
    EXPECT_EQ(gameInstallFolder(), u"C:\\Games\\Hearts of Iron III");
}

TEST_F(GameInstallRegistry, ReadsTheKeyOfAThirtyTwoBitInstaller) {
    addValue(L"CD", L"REG_SZ", L"C:\\Games\\HoI3", L" /reg:32");
    EXPECT_EQ(gameInstallFolder(), u"C:\\Games\\HoI3");
}

TEST_F(GameInstallRegistry, ChineseFolderComesBackExactly) {
    addValue(L"CD", L"REG_SZ", L"D:\\游戏\\钢铁雄心3");
    EXPECT_EQ(gameInstallFolder(), u"D:\\游戏\\钢铁雄心3");
}

struct BudgetCase {
    const char* name;
    std::size_t length;
    bool read;
};

void PrintTo(const BudgetCase& c, std::ostream* out) {
    *out << c.name;
}

class GameInstallBudget : public GameInstallRegistry,
                          public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(GameInstallBudget, ReadsAtMost129Characters) {
    const std::wstring folder = L"C:\\" + std::wstring(GetParam().length - 3, L'x');
    addValue(L"CD", L"REG_SZ", folder);
    EXPECT_EQ(gameInstallFolder(), GetParam().read ? u16(folder) : u"");
}

INSTANTIATE_TEST_SUITE_P(Lengths, GameInstallBudget,
                         ::testing::Values(BudgetCase{"Fits", 129, true},
                                           BudgetCase{"OneOver", 130, false},
                                           BudgetCase{"FarOver", 400, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameInstallRegistry, OtherValuesAndTypesGiveEmptyOrRawText) {
    addValue(L"Path", L"REG_SZ", L"C:\\Games\\HoI3");
    EXPECT_EQ(gameInstallFolder(), u"") << "the key without a CD value";

    addValue(L"CD", L"REG_DWORD", L"1");
    EXPECT_EQ(gameInstallFolder(), u"") << "a number is no folder";

    // An expandable string is handed out unexpanded, as Wine's own registry file holds it.
    addValue(L"CD", L"REG_EXPAND_SZ", L"C:\\Games\\HoI3");
    EXPECT_EQ(gameInstallFolder(), u"C:\\Games\\HoI3");
}
