#pragma once
// The words of the mod controls, for both programs' tables and messages. The lists of IDs
// name places as the mod ID reader does ("FILE:LINE").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "id_index.h"
#include "language.h"

namespace modpanel::text {

// Captions. Marvex's page has room for the longer forms; Kolbrin's group for the short ones.
inline constexpr const char16_t* kFirstIdLabel = u"起始ID：";
inline constexpr const char16_t* kSeedLabel = u"随机种子：";
inline constexpr const char16_t* kFoldersLabel = u"游戏和模组文件夹：";
inline constexpr const char16_t* kNextFree = u"顺延到第一个空闲ID段(&N)";
inline constexpr const char16_t* kNextFreeShort = u"顺延空闲(&N)";
inline constexpr const char16_t* kAddFolder = u"添加(&D)...";
inline constexpr const char16_t* kRemoveFolder = u"移除(&R)";
inline constexpr const char16_t* kAddGameFolder = u"游戏目录(&G)";
inline constexpr const char16_t* kCheckIds = u"检查ID(&C)";
inline constexpr const char16_t* kDuplicatesTitle = u"重复定义的ID";
inline constexpr const char16_t* kDuplicatesClose = u"关闭";

// Tips of the controls.
inline constexpr const char16_t* kFirstIdTip =
    u"本次生成的第一个将领ID，陆军、空军、海军依次接续（1 至 2147483647）";
inline constexpr const char16_t* kNextFreeTip =
    u"ID段中已有将领定义时，改用起始ID之后第一个完全空闲的ID段";
inline constexpr const char16_t* kSeedTip =
    u"留空则使用系统随机数；填入数字，相同的设置生成相同的文件，与 leadergen --seed 一致";
inline constexpr const char16_t* kFolderListTip =
    u"生成时不使用这些文件夹中 history/leaders/*.txt 已定义的将领ID";
inline constexpr const char16_t* kAddFolderTip = u"选择游戏或模组文件夹加入列表";
inline constexpr const char16_t* kRemoveFolderTip = u"从列表中移除选中的文件夹";
inline constexpr const char16_t* kAddGameFolderTip = u"把游戏的安装文件夹加入列表";
inline constexpr const char16_t* kCheckIdsTip = u"列出这些文件夹中重复定义的将领ID及其位置";

// The same captions and tips in English, for the glossaries of the programs' English tables.
namespace english {
inline constexpr const char16_t* kFirstIdLabel = u"First ID:";
inline constexpr const char16_t* kSeedLabel = u"Seed:";
inline constexpr const char16_t* kFoldersLabel = u"Game and mod folders:";
inline constexpr const char16_t* kNextFree = u"&Next free range from the first ID";
inline constexpr const char16_t* kNextFreeShort = u"&Next free";
inline constexpr const char16_t* kAddFolder = u"A&dd...";
inline constexpr const char16_t* kRemoveFolder = u"&Remove";
inline constexpr const char16_t* kAddGameFolder = u"&Game folder";
inline constexpr const char16_t* kCheckIds = u"&Check IDs";
inline constexpr const char16_t* kDuplicatesTitle = u"IDs defined more than once";
inline constexpr const char16_t* kDuplicatesClose = u"Close";

inline constexpr const char16_t* kFirstIdTip =
    u"The first leader ID of this run; land, air and naval follow on from it (1 to "
    u"2147483647)";
inline constexpr const char16_t* kNextFreeTip =
    u"When the range holds an ID already defined, use the first wholly free range from the "
    u"first ID on";
inline constexpr const char16_t* kSeedTip =
    u"Empty: the system's randomness; a number: the same settings give the same file, as "
    u"leadergen --seed does";
inline constexpr const char16_t* kFolderListTip =
    u"A run uses no leader ID defined in history/leaders/*.txt of these folders";
inline constexpr const char16_t* kAddFolderTip = u"Choose a game or mod folder to add to the list";
inline constexpr const char16_t* kRemoveFolderTip = u"Remove the selected folder from the list";
inline constexpr const char16_t* kAddGameFolderTip = u"Add the game's install folder to the list";
inline constexpr const char16_t* kCheckIdsTip =
    u"List the leader IDs these folders define more than once, with their places";
}  // namespace english

// The words of the boxes, the pane and the folder chooser, one table per language. A
// template names its values in braces, so each language puts them where its sentences need
// them: {id} an ID, {place} where it is defined (FILE:LINE), {range} IDs as FIRST-LAST,
// {count} a number of IDs or places, {highest} the highest value allowed.
struct ModTexts {
    std::u16string_view folderChooserTitle;
    std::u16string_view nothingWritten;
    std::u16string_view seedRefusal;        // {highest}
    std::u16string_view readFailure;        // {reason}: the reader's words (file, line, reason)
    std::u16string_view idTaken;            // {id} {place}
    std::u16string_view noFreeRange;        // {count} {first} {highest}
    std::u16string_view rangeMoved;         // {asked} {id} {place} {range}
    std::u16string_view rangeAsAsked;       // {range}
    std::u16string_view duplicate;          // {id} {count}: the heading of an ID's places
    std::u16string_view duplicatesSummary;  // {count} IDs read in {files} files, {duplicates}
    std::u16string_view folderInUse;        // {folder}: another run writes there; the run waits
    std::u16string_view folderBusy;         // {folder}: it still did when the wait ended
    std::u16string_view lockFailure;        // {reason}: the system's words
    std::u16string_view definedMeanwhile;   // {id} {place}: found just before the replace
};

const ModTexts& modTexts(leadercore::Language language);

// A seed that is neither empty nor a number from 0 to 2^64-1.
std::u16string seedRefusal(const ModTexts& texts);
// The folders could not be read: the reader's words (file, line, reason).
std::u16string readFailure(const ModTexts& texts, std::string_view readerError);
// The run's range holds an ID already defined at `place`.
std::u16string idTaken(const ModTexts& texts, const modids::IdPlace& place);
// No `count` free IDs in a row from `firstId` up to `highestId`.
std::u16string noFreeRange(const ModTexts& texts, std::int64_t firstId, std::int64_t count,
                           std::int64_t highestId);
// The pane's line after a run moved to the first free range, or found the range asked free.
std::u16string rangeMoved(const ModTexts& texts, std::int64_t askedFirst, std::int64_t firstId,
                          std::int64_t count, const modids::IdPlace& used);
std::u16string rangeAsAsked(const ModTexts& texts, std::int64_t firstId, std::int64_t count);
// Another run writes to `folder`: the pane while the run waits, and the refusal after.
std::u16string folderInUse(const ModTexts& texts, std::u16string_view folder);
std::u16string folderBusy(const ModTexts& texts, std::u16string_view folder);
// A folder's lock file could be neither made nor locked.
std::u16string lockFailure(const ModTexts& texts, std::string_view reason);
// One of the run's IDs was defined at `used` after the folders were read.
std::u16string definedMeanwhile(const ModTexts& texts, const modids::IdPlace& used);
// Every ID defined more than once with all its places, then the summary line.
std::u16string duplicatesList(const ModTexts& texts,
                              const std::vector<modids::DuplicateId>& duplicates,
                              std::size_t definitions, int filesRead);

}  // namespace modpanel::text
