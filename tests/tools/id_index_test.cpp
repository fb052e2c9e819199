/*
 * Checks an ID index built from a small fixed list of places against worked answers. Two tables of
 * cases drive the searches, one for the lowest free range and one for the lowest ID in use within
 * a range; plain tests cover duplicates and an index with no IDs. Each test builds its own index,
 * so no state passes between them and their order does not matter.
 */
#include "mods/id_index.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using modids::IdIndex;
using modids::IdPlace;

constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();

// IDs 10, 11, 15 and 20 in use, 11 twice.
IdIndex sampleIndex() {
    // Given out of ID order on purpose, but a.txt:5 must stay ahead of b.txt:9: the tests expect
    // the places of 11 in the order they are listed here.
    return IdIndex(
        {{20, "b.txt", 1}, {10, "a.txt", 1}, {11, "a.txt", 5}, {15, "b.txt", 3}, {11, "b.txt", 9}});
}

struct FreeRangeCase {
    const char* name;
    std::int64_t from;
    std::int64_t count;
    // Inclusive limit on the last ID of the range, not on its first: 10 IDs from 21 end at 30,
    // which a limit of 30 still allows.
    std::int64_t highestLast;
    std::optional<std::int64_t> first;
};

// GoogleTest finds this by argument type and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const FreeRangeCase& c, std::ostream* os) {
    *os << c.name;
}

class LowestFreeFirst : public ::testing::TestWithParam<FreeRangeCase> {};

TEST_P(LowestFreeFirst, TakesTheFirstRangeWithNoIdInUse) {
    const FreeRangeCase& c = GetParam();
    EXPECT_EQ(sampleIndex().lowestFreeFirst(c.from, c.count, c.highestLast), c.first);
}

// With 10, 11, 15 and 20 in use, the inner gaps are 12 to 14 and 16 to 19. Five IDs from 10 fit
// neither, so the answer is 21. Ten IDs from 12 would need 21 to 30, so a limit of 29 gives none.
// A count of 0 returns the start even though 10 is in use.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LowestFreeFirst,
    ::testing::Values(FreeRangeCase{"FreeWhereAsked", 3, 5, kHighest, 3},
                      FreeRangeCase{"EndsRightBeforeAnIdInUse", 1, 9, kHighest, 1},
                      FreeRangeCase{"OneTooManyMovesPastTheFirstId", 1, 10, kHighest, 21},
                      FreeRangeCase{"GapBetweenIdsJustFits", 10, 3, kHighest, 12},
                      FreeRangeCase{"GapTooSmallIsSkipped", 10, 5, kHighest, 21},
                      FreeRangeCase{"StartsPastEveryId", 100, 1000, kHighest, 100},
                      FreeRangeCase{"NothingToPlaceFitsAnywhere", 10, 0, kHighest, 10},
                      FreeRangeCase{"EndsExactlyAtTheHighest", 21, 10, 30, 21},
                      FreeRangeCase{"NoRoomBelowTheHighest", 12, 10, 29, std::nullopt},
                      FreeRangeCase{"HighestIdOfAll", kHighest, 1, kHighest, kHighest}),
    [](const auto& info) { return std::string(info.param.name); });

struct UsedInCase {
    const char* name;
    std::int64_t first;
    // Inclusive; a last below the first makes an empty range, which holds no ID.
    std::int64_t last;
    std::optional<std::int64_t> used;
    const char* file;
};

void PrintTo(const UsedInCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstUsedIn : public ::testing::TestWithParam<UsedInCase> {};

TEST_P(FirstUsedIn, NamesTheLowestIdInUseAndWhereItWasReadFirst) {
    const UsedInCase& c = GetParam();
    // Named so that the index outlives the pointer taken from it; a temporary would be destroyed
    // at the end of its statement.
    const IdIndex index = sampleIndex();
    const IdPlace* place = index.firstUsedIn(c.first, c.last);
    if (!c.used) {
        EXPECT_EQ(place, nullptr);
        return;
    }
    // Ends the test here on null, before the lines below dereference it.
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->id, *c.used);
    EXPECT_EQ(place->file, c.file);
}

INSTANTIATE_TEST_SUITE_P(Ranges, FirstUsedIn,
                         ::testing::Values(UsedInCase{"BelowEveryId", 1, 9, std::nullopt, ""},
                                           UsedInCase{"LastIdInUse", 1, 10, 10, "a.txt"},
                                           UsedInCase{"FirstReadOfATwiceDefinedId", 11, 14, 11,
                                                      "a.txt"},
                                           UsedInCase{"GapIsFree", 12, 14, std::nullopt, ""},
                                           UsedInCase{"LowestOfSeveral", 13, 25, 15, "b.txt"},
                                           UsedInCase{"EmptyRange", 10, 9, std::nullopt, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IdIndex, ListsEachIdDefinedMoreThanOnceWithAllItsPlaces) {
    const auto duplicates = sampleIndex().duplicates();
    // Must hold before element 0 is read, so a wrong size ends the test instead of indexing out of
    // range.
    ASSERT_EQ(duplicates.size(), 1u);
    EXPECT_EQ(duplicates[0].id, 11);
    ASSERT_EQ(duplicates[0].places.size(), 2u);
    EXPECT_EQ(modids::describePlace(duplicates[0].places[0]), "a.txt:5");
    EXPECT_EQ(modids::describePlace(duplicates[0].places[1]), "b.txt:9");
}

TEST(IdIndex, NoIdsNoDuplicates) {
    EXPECT_TRUE(IdIndex({}).duplicates().empty());
    EXPECT_EQ(IdIndex({}).lowestFreeFirst(590000, 409999, kHighest), 590000);
}

}  // namespace
