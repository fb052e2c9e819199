// The Linux store of the user's settings: one file, read back as written, replaced whole,
// and never created by a program that only reads.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "dialogkit/memory_user_settings.h"
#include "dialogkit/settings_file.h"
#include "machine_faults.h"
#include "temp_folder.h"

namespace {

using dialogkit::SettingsFile;
using machine_faults::handToNobody;
using machine_faults::runAsNobody;

struct StoredValue {
    const char* what;
    std::u16string value;
};

class SettingsFileTest : public ::testing::Test {
  protected:
    // The fixture does not create the "family" folder, so tests can see whether a store made it. A
    // test that writes the file directly has to create the folder first.
    std::filesystem::path file() const { return folder_.path() / "family" / "settings.conf"; }
    TempFolder folder_;
};

// Checks for the parent folder, not just the file: neither constructing a store nor reading from
// it may leave anything on disk.
TEST_F(SettingsFileTest, AStoreNeverWrittenReadsNothingAndLeavesNoFile) {
    const SettingsFile store(file());
    EXPECT_EQ(store.read("Language"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file().parent_path()));
}

// All cases share one file and one name, so each write also replaces the previous value. Reading
// through a second SettingsFile proves that the value came from the disk and not from the writer's
// memory.
TEST_F(SettingsFileTest, EveryValueReadsBackAsWrittenThroughANewStore) {
    const StoredValue cases[] = {
        {"a plain word", u"en"},
        {"an empty value", u""},
        {"Chinese", u"中文"},
        {"a character above the basic plane", u"\U0001F600"},
        {"line ends and backslashes", u"a\nb\r\\n\\"},
        {"separators", u"x=y=z"},
    };
    for (const auto& c : cases) {
        SettingsFile writer(file());
        ASSERT_TRUE(writer.write("Value", c.value)) << c.what;
        EXPECT_EQ(SettingsFile(file()).read("Value"), c.value) << c.what;
    }
}

TEST_F(SettingsFileTest, WritingOneSettingKeepsTheOthers) {
    SettingsFile store(file());
    ASSERT_TRUE(store.write("Language", u"en"));
    ASSERT_TRUE(store.write("FirstId", u"590000"));
    ASSERT_TRUE(store.write("Language", u"zh"));
    EXPECT_EQ(store.read("Language"), u"zh");
    EXPECT_EQ(store.read("FirstId"), u"590000");
    // Lines come out sorted by name, not in writing order: FirstId precedes Language although it
    // was written later. Language appears once, with its last value.
    EXPECT_EQ(readBytes(file()), "FirstId=590000\nLanguage=zh\n");
}

// The group is the prefix with its dot, so "lister" is outside it and survives. The second call
// brings only list.0 and list.count, so list.1 and list.2 must disappear.
TEST_F(SettingsFileTest, AReplacedGroupKeepsNoneOfItsOldLinesAndEveryOtherSetting) {
    SettingsFile store(file());
    ASSERT_TRUE(store.replaceGroup(
        "list.", {{"list.0", u"a"}, {"list.1", u"b"}, {"list.2", u"c"}, {"list.count", u"3"}}));
    ASSERT_TRUE(store.write("Language", u"en"));
    ASSERT_TRUE(store.write("lister", u"kept"));
    ASSERT_TRUE(store.replaceGroup("list.", {{"list.0", u"c"}, {"list.count", u"1"}}));
    EXPECT_EQ(readBytes(file()), "Language=en\nlist.0=c\nlist.count=1\nlister=kept\n");
    // A name outside the group is refused and changes nothing.
    EXPECT_FALSE(store.replaceGroup("list.", {{"other", u"x"}}));
    EXPECT_EQ(store.read("list.0"), u"c");
}

// These characters would break the line format: a name holding "=" would be cut at the wrong
// place, and a line end would start another line.
TEST_F(SettingsFileTest, ANameThatIsNoPlainWordIsRefusedAndWritesNothing) {
    SettingsFile store(file());
    for (const char* name : {"", "a=b", "two words", "line\nend", "#comment"}) {
        EXPECT_FALSE(store.write(name, u"x")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SettingsFileTest, ADamagedLineLosesOnlyItsOwnSetting) {
    std::filesystem::create_directories(file().parent_path());
    // Around the good Language line stand a line without "=", a name with an invalid byte, a value
    // that is not UTF-8 (c3 needs a continuation byte, 28 is none) and an empty name. The last
    // line has no line end and must still be read.
    writeBytes(file(), "no separator\nLanguage=en\nBad\xff=1\nValue=\xc3\x28\n=x\nLast=ok");
    const SettingsFile store(file());
    EXPECT_EQ(store.read("Language"), u"en");
    EXPECT_EQ(store.read("Value"), std::nullopt);
    EXPECT_EQ(store.read("Last"), u"ok");
}

TEST_F(SettingsFileTest, AFileLargerThanAnySettingsFileReadsAsNone) {
    std::filesystem::create_directories(file().parent_path());
    // The first line is valid, so only the size, 1048576 filler bytes and 12 more, can make the
    // read come back empty.
    writeBytes(file(), "Language=en\n" + std::string(1 << 20, '#'));
    EXPECT_EQ(SettingsFile(file()).read("Language"), std::nullopt);
}

// Mode 0555 takes away the right to create or replace files in the folder. Root is not bound by
// such modes, so the attempt runs as another user.
TEST_F(SettingsFileTest, AFolderTheUserMayNotWriteRefusesTheWriteAndKeepsTheFile) {
    SettingsFile store(file());
    ASSERT_TRUE(store.write("Language", u"zh"));
    ::chmod(file().parent_path().c_str(), 0555);
    handToNobody(folder_.path());
    const int status = runAsNobody([&] {
        SettingsFile asNobody(file());
        const bool refused = !asNobody.write("Language", u"en");
        // 0 means that the write was refused and the old value could still be read.
        return refused && asNobody.read("Language") == u"zh" ? 0 : 1;
    });
    ::chmod(file().parent_path().c_str(), 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(file()), "Language=zh\n");
}

// An empty path stands for having no place to store settings, which settingsFileFor returns when
// neither folder is usable.
TEST(SettingsFileWithoutPlace, ReadsNothingAndRefusesEveryWrite) {
    SettingsFile store{std::filesystem::path()};
    EXPECT_FALSE(store.write("Language", u"en"));
    EXPECT_EQ(store.read("Language"), std::nullopt);
}

TEST(SettingsFilePlace, FollowsTheXdgConfigurationFolderThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG folder counts as unset and falls back to .config below home. A
    // relative home is no use either, so the last case gives an empty path.
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/Family/settings.conf"},
        {nullptr, "/home/u", "/home/u/.config/Family/settings.conf"},
        {"", "/home/u", "/home/u/.config/Family/settings.conf"},
        {"relative/cfg", "/home/u", "/home/u/.config/Family/settings.conf"},
        {nullptr, nullptr, ""},
        {"relative", "also/relative", ""},
    };
    // Null is printed as "(unset)" because streaming a null char pointer is undefined.
    for (const auto& c : cases) {
        EXPECT_EQ(dialogkit::settingsFileFor(u"Family", c.xdg, c.home),
                  std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(MemoryUserSettings, KeepsWhatWasWrittenCountsWritesAndCanRefuse) {
    dialogkit::MemoryUserSettings store;
    EXPECT_EQ(store.read("Language"), std::nullopt);
    EXPECT_TRUE(store.write("Language", u"en"));
    EXPECT_EQ(store.read("Language"), u"en");
    store.refuseWrites(true);
    EXPECT_FALSE(store.write("Language", u"zh"));
    EXPECT_EQ(store.read("Language"), u"en");
    // The refused write counts too: one accepted and one refused make 2.
    EXPECT_EQ(store.writes(), 2);
}

}  // namespace
