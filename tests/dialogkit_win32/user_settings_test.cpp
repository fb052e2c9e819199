// The Windows store of the user's settings: string values of one key under
// HKEY_CURRENT_USER, created by the first write only.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "dialogkit_win32/registry_user_settings.h"
#include "dialogkit_win32/win32_text.h"

namespace {

using dialogkit::win32::RegistryUserSettings;

// A key of this process's own, removed before and after each case: cases of other test
// processes may run beside it with keys of their own.
std::u16string testMakerKey() {
    const std::string process = std::to_string(GetCurrentProcessId());
    return u"Software\\dialogkit tests " + std::u16string(process.begin(), process.end());
}
std::u16string testKey() {
    return testMakerKey() + u"\\user settings";
}

class RegistryUserSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { removeKey(); }
    void TearDown() override { removeKey(); }
    static void removeKey() {
        RegDeleteTreeW(HKEY_CURRENT_USER, dialogkit::win32::toWide(testMakerKey()).c_str());
    }
    static bool keyExists() {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, dialogkit::win32::toWide(testKey()).c_str(), 0,
                          KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
};

TEST_F(RegistryUserSettingsTest, AStoreNeverWrittenReadsNothingAndCreatesNoKey) {
    const RegistryUserSettings store(testKey());
    EXPECT_EQ(store.read("Language"), std::nullopt);
    EXPECT_FALSE(keyExists());
}

TEST_F(RegistryUserSettingsTest, EveryValueReadsBackAsWrittenThroughANewStore) {
    const std::u16string values[] = {u"en", u"", u"中文", u"\U0001F600", u"a\nb\\c"};
    for (const auto& value : values) {
        RegistryUserSettings writer(testKey());
        ASSERT_TRUE(writer.write("Value", value));
        EXPECT_EQ(RegistryUserSettings(testKey()).read("Value"), value);
    }
    EXPECT_TRUE(keyExists());
}

TEST_F(RegistryUserSettingsTest, WritingOneSettingKeepsTheOthers) {
    RegistryUserSettings store(testKey());
    ASSERT_TRUE(store.write("Language", u"en"));
    ASSERT_TRUE(store.write("FirstId", u"590000"));
    ASSERT_TRUE(store.write("Language", u"zh"));
    EXPECT_EQ(store.read("Language"), u"zh");
    EXPECT_EQ(store.read("FirstId"), u"590000");
}

TEST_F(RegistryUserSettingsTest, AReplacedGroupKeepsNoneOfItsOldValuesAndEveryOtherSetting) {
    RegistryUserSettings store(testKey());
    ASSERT_TRUE(store.replaceGroup(
        "list.", {{"list.0", u"a"}, {"list.1", u"b"}, {"list.2", u"c"}, {"list.count", u"3"}}));
    ASSERT_TRUE(store.write("Language", u"en"));
    ASSERT_TRUE(store.write("lister", u"kept"));
    ASSERT_TRUE(store.replaceGroup("list.", {{"list.0", u"c"}, {"list.count", u"1"}}));
    EXPECT_EQ(store.read("list.0"), u"c");
    EXPECT_EQ(store.read("list.1"), std::nullopt);
    EXPECT_EQ(store.read("list.2"), std::nullopt);
    EXPECT_EQ(store.read("list.count"), u"1");
    EXPECT_EQ(store.read("Language"), u"en");
    EXPECT_EQ(store.read("lister"), u"kept");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, dialogkit::win32::toWide(testKey()).c_str(), 0,
                            KEY_QUERY_VALUE, &key),
              ERROR_SUCCESS);
    DWORD values = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                     nullptr, nullptr, nullptr);
    RegCloseKey(key);
    EXPECT_EQ(values, 4u);
    EXPECT_FALSE(store.replaceGroup("list.", {{"other", u"x"}}));
}

TEST_F(RegistryUserSettingsTest, AValueOfAnotherTypeReadsAsNone) {
    RegistryUserSettings store(testKey());
    ASSERT_TRUE(store.write("Language", u"en"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, dialogkit::win32::toWide(testKey()).c_str(), 0,
                            KEY_SET_VALUE, &key),
              ERROR_SUCCESS);
    const DWORD number = 1;
    RegSetValueExW(key, L"Language", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof number);
    RegCloseKey(key);
    EXPECT_EQ(store.read("Language"), std::nullopt);
}

TEST_F(RegistryUserSettingsTest, ANameThatIsNoPlainWordIsRefused) {
    RegistryUserSettings store(testKey());
    EXPECT_FALSE(store.write("two words", u"x"));
    EXPECT_FALSE(keyExists());
}

// A plain TEST without the fixture, since only the path is put together and the registry is not
// touched.
TEST(RegistryUserSettingsKey, IsTheMakersFamilyUnderSoftware) {
    EXPECT_EQ(dialogkit::win32::userSettingsKey({u"Marvex Workshop", u"Marvex"}),
              u"Software\\Marvex Workshop\\Marvex");
}

}  // namespace
