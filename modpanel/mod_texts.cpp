#include "mod_texts.h"

#include <limits>

#include "decimal_text.h"
#include "mod_folders.h"
#include "run_texts.h"
#include "utf.h"

namespace modpanel::text {

namespace {

using runview::fillText;

constexpr std::u16string_view kLineEnd = u"\r\n";

constexpr ModTexts kChinese{
    u"请选择游戏或模组文件夹",
    u"未写入任何文件。",
    u"随机种子须为空，或为介于 0 和 {highest} 之间的整数。",
    u"读取模组文件夹出错：{reason}",
    u"将领ID {id} 已在 {place} 定义！",
    u"从 {first} 到 {highest} 没有 {count} 个连续的空闲ID！",
    u"ID {asked} 中的 {id} 已在 {place} 定义，改用空闲ID {range}。",
    u"使用空闲ID {range}。",
    u"{id} 定义了 {count} 次：",
    u"共读取 {files} 个文件中的 {count} 个将领ID，{duplicates} 个ID重复定义。",
    u"另一个生成正在写入文件夹 {folder}，请稍候……",
    u"另一个生成正在写入文件夹 {folder}，本次生成已取消。",
    u"无法锁定模组文件夹：{reason}",
    u"将领ID {id} 在生成期间已在 {place} 定义",
};

constexpr ModTexts kEnglish{
    u"Choose a game or mod folder",
    u"Nothing was written.",
    u"The seed must be empty or a whole number from 0 to {highest}.",
    u"Reading the mod folders failed: {reason}",
    u"Leader ID {id} is already defined at {place}!",
    u"No free range of {count} IDs from {first} to {highest}!",
    u"ID {id} of {asked} is already defined at {place}; the run took the free IDs {range}.",
    u"The run took the free IDs {range}.",
    u"{id} is defined {count} times:",
    u"Files read: {files}; leader IDs read: {count}; IDs defined more than once: {duplicates}.",
    u"Another run is writing to the folder {folder}; waiting...",
    u"Another run is writing to the folder {folder}; this run was called off.",
    u"The mod folder cannot be locked: {reason}",
    u"leader ID {id} was defined at {place} while the run wrote",
};

std::u16string number(std::int64_t value) {
    return leadercore::decimalText(value);
}

std::u16string range(std::int64_t first, std::int64_t count) {
    return number(first) + u"-" + number(first + count - 1);
}

std::u16string place(const modids::IdPlace& where) {
    return leadercore::fromUtf8(modids::describePlace(where));
}

// A refusal's text, then the line that says nothing was written.
std::u16string refusal(const ModTexts& texts, std::u16string text) {
    return text + std::u16string(kLineEnd) + std::u16string(texts.nothingWritten);
}

}  // namespace

const ModTexts& modTexts(leadercore::Language language) {
    return language == leadercore::Language::English ? kEnglish : kChinese;
}

std::u16string seedRefusal(const ModTexts& texts) {
    const std::u16string highest =
        leadercore::fromUtf8(std::to_string(std::numeric_limits<std::uint64_t>::max()));
    return fillText(texts.seedRefusal, {{u"highest", highest}});
}

std::u16string readFailure(const ModTexts& texts, std::string_view readerError) {
    return fillText(texts.readFailure, {{u"reason", leadercore::fromUtf8(readerError)}});
}

std::u16string idTaken(const ModTexts& texts, const modids::IdPlace& where) {
    return refusal(texts,
                   fillText(texts.idTaken, {{u"id", number(where.id)}, {u"place", place(where)}}));
}

std::u16string noFreeRange(const ModTexts& texts, std::int64_t firstId, std::int64_t count,
                           std::int64_t highestId) {
    return refusal(texts, fillText(texts.noFreeRange, {{u"count", number(count)},
                                                       {u"first", number(firstId)},
                                                       {u"highest", number(highestId)}}));
}

std::u16string rangeMoved(const ModTexts& texts, std::int64_t askedFirst, std::int64_t firstId,
                          std::int64_t count, const modids::IdPlace& used) {
    return fillText(texts.rangeMoved, {{u"asked", range(askedFirst, count)},
                                       {u"id", number(used.id)},
                                       {u"place", place(used)},
                                       {u"range", range(firstId, count)}});
}

std::u16string rangeAsAsked(const ModTexts& texts, std::int64_t firstId, std::int64_t count) {
    return fillText(texts.rangeAsAsked, {{u"range", range(firstId, count)}});
}

std::u16string folderInUse(const ModTexts& texts, std::u16string_view folder) {
    return fillText(texts.folderInUse, {{u"folder", folder}});
}

std::u16string folderBusy(const ModTexts& texts, std::u16string_view folder) {
    return refusal(texts, fillText(texts.folderBusy, {{u"folder", folder}}));
}

std::u16string lockFailure(const ModTexts& texts, std::string_view reason) {
    return refusal(texts, fillText(texts.lockFailure, {{u"reason", leadercore::fromUtf8(reason)}}));
}

std::u16string definedMeanwhile(const ModTexts& texts, const modids::IdPlace& used) {
    return fillText(texts.definedMeanwhile, {{u"id", number(used.id)}, {u"place", place(used)}});
}

std::u16string duplicatesList(const ModTexts& texts,
                              const std::vector<modids::DuplicateId>& duplicates,
                              std::size_t definitions, int filesRead) {
    std::u16string list;
    for (const modids::DuplicateId& duplicate : duplicates) {
        list += fillText(texts.duplicate,
                         {{u"id", number(duplicate.id)},
                          {u"count", number(static_cast<std::int64_t>(duplicate.places.size()))}});
        list += kLineEnd;
        for (const modids::IdPlace& where : duplicate.places) {
            list += u"    " + place(where);
            list += kLineEnd;
        }
    }
    list += fillText(texts.duplicatesSummary,
                     {{u"files", number(filesRead)},
                      {u"count", number(static_cast<std::int64_t>(definitions))},
                      {u"duplicates", number(static_cast<std::int64_t>(duplicates.size()))}});
    return list;
}

}  // namespace modpanel::text
