// What the settings store keeps of the mod controls: what was written reads back, a value
// this program never wrote starts as on a first start, and a refused write is tried again
// at the next change instead of being taken as kept.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dialogkit/memory_user_settings.h"
#include "modpanel/remembered_settings.h"

namespace modpanel {
namespace {

// The last step relies on kept: rememberChanges brings it up to what the store accepted, and the
// next call compares against it.
TEST(RememberedSettings, WhatWasWrittenReadsBack) {
    dialogkit::MemoryUserSettings store;
    ModSettings kept;
    // Each value differs from what an empty store reads back as (590000, false, an empty seed, no
    // folders), so a read that fell back to the defaults would fail.
    const ModSettings chosen{700000, true, u"42", {u"C:\\Games\\HOI3", u"/mods/My Mod"}};
    rememberChanges(store, kept, chosen);
    const ModSettings read = readRememberedSettings(store);
    EXPECT_EQ(read.firstId, 700000);
    EXPECT_TRUE(read.nextFree);
    EXPECT_EQ(read.seed, u"42");
    EXPECT_EQ(read.folders, chosen.folders);
    // The same values again write nothing.
    const int writes = store.writes();
    rememberChanges(store, kept, chosen);
    EXPECT_EQ(store.writes(), writes);
}

// Raw store entries and what reading them must give. The what text becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct StoredCase {
    const char* what;
    std::map<std::string, std::u16string> stored;
    std::int32_t firstId;
    bool nextFree;
    std::size_t folders;
};

class StoredValues : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredValues, AValueThisProgramNeverWroteStartsAsOnAFirstStart) {
    dialogkit::MemoryUserSettings store;
    // Written straight to the store, past rememberChanges, so the entries reach the reader exactly
    // as the case spells them.
    for (const auto& [name, value] : GetParam().stored) store.write(name, value);
    const ModSettings read = readRememberedSettings(store);
    EXPECT_EQ(read.firstId, GetParam().firstId);
    EXPECT_EQ(read.nextFree, GetParam().nextFree);
    EXPECT_EQ(read.folders.size(), GetParam().folders);
}

// 2147483648 is one past the highest signed 32-bit value and gives 590000, as abc does. With a
// count of 3 and items 0 and 2 stored, the missing item 1 is skipped and two folders are read;
// without a readable count even the stored item 0 is left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValues,
    ::testing::Values(
        StoredCase{"Nothing", {}, 590000, false, 0},
        StoredCase{"FirstIdZero", {{"mod.first_id", u"0"}}, 590000, false, 0},
        StoredCase{"FirstIdPastTheTop", {{"mod.first_id", u"2147483648"}}, 590000, false, 0},
        StoredCase{"FirstIdNoNumber", {{"mod.first_id", u"abc"}}, 590000, false, 0},
        StoredCase{"NextFreeTwo", {{"mod.next_free", u"2"}}, 590000, false, 0},
        StoredCase{"CountBeyondTheFolders",
                   {{"mod.folders", u"3"}, {"mod.folder.0", u"/a"}, {"mod.folder.2", u"/c"}},
                   590000,
                   false,
                   2},
        StoredCase{
            "CountNoNumber", {{"mod.folders", u"x"}, {"mod.folder.0", u"/a"}}, 590000, false, 0}),
    [](const auto& info) { return std::string(info.param.what); });

struct SeedCase {
    const char* what;
    std::u16string typed;
    bool kept;
};

class SeedValues : public ::testing::TestWithParam<SeedCase> {};

// The seed box refuses what is no whole number from 0 to 2^64-1: such a text is neither
// written at a change nor shown at the next start, and the store keeps the last good seed.
TEST_P(SeedValues, OnlyASeedTheBoxTakesIsKept) {
    dialogkit::MemoryUserSettings store;
    ModSettings kept;
    rememberChanges(store, kept, {590000, false, u"7", {}});
    // Starts from kept, so the seed is the one value that can differ at this change.
    ModSettings typed = kept;
    typed.seed = GetParam().typed;
    rememberChanges(store, kept, typed);
    // 12x leaves the 7 written above in place, while the empty text is accepted and replaces it.
    EXPECT_EQ(readRememberedSettings(store).seed, GetParam().kept ? GetParam().typed : u"7");

    dialogkit::MemoryUserSettings stored;
    stored.write("mod.seed", GetParam().typed);
    // A valid entry beside the seed: a refused seed must not take the first ID back to its
    // default.
    stored.write("mod.first_id", u"600000");
    const ModSettings read = readRememberedSettings(stored);
    EXPECT_EQ(read.seed, GetParam().kept ? GetParam().typed : u"");
    EXPECT_EQ(read.firstId, 600000);
}

// An empty seed reads back as empty from the second store either way; only the first store, where
// 7 stood, shows that it is accepted.
INSTANTIATE_TEST_SUITE_P(Cases, SeedValues,
                         ::testing::Values(SeedCase{"Number", u"12", true},
                                           SeedCase{"Empty", u"", true},
                                           SeedCase{"Highest", u"18446744073709551615", true},
                                           SeedCase{"TrailingLetter", u"12x", false},
                                           SeedCase{"Letters", u"abc", false},
                                           SeedCase{"Negative", u"-3", false},
                                           SeedCase{"PastTheTop", u"18446744073709551616", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(RememberedSettings, AShorterListLeavesNoItemOfTheLongerOneBehind) {
    dialogkit::MemoryUserSettings store;
    store.write("Language", u"en");
    ModSettings kept;
    ModSettings chosen;
    chosen.folders = {u"/game", u"/mods/A", u"/mods/B"};
    rememberChanges(store, kept, chosen);
    chosen.folders = {u"/mods/B"};
    rememberChanges(store, kept, chosen);
    // The whole store is compared, so a leftover mod.folder.1 or mod.folder.2 would fail. Item 0
    // went from /game to /mods/B, the count from 3 to 1, and the Language entry stayed.
    const std::map<std::string, std::u16string> expected{
        {"Language", u"en"}, {"mod.folder.0", u"/mods/B"}, {"mod.folders", u"1"}};
    EXPECT_EQ(store.values(), expected);
    chosen.folders.clear();
    rememberChanges(store, kept, chosen);
    // An emptied list keeps its count entry, now 0.
    EXPECT_EQ(store.values(),
              (std::map<std::string, std::u16string>{{"Language", u"en"}, {"mod.folders", u"0"}}));
}

TEST(RememberedSettings, ARefusedWriteIsTriedAgainAtTheNextChange) {
    dialogkit::MemoryUserSettings store;
    ModSettings kept;
    ModSettings chosen;
    chosen.folders = {u"/mods/A"};
    store.refuseWrites(true);
    rememberChanges(store, kept, chosen);
    // Had kept taken /mods/A at the refused write, the second call would see no change and the
    // folder would not be written.
    EXPECT_TRUE(kept.folders.empty());
    store.refuseWrites(false);
    rememberChanges(store, kept, chosen);
    EXPECT_EQ(readRememberedSettings(store).folders, chosen.folders);
}

}  // namespace
}  // namespace modpanel
