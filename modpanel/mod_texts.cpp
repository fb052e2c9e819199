#include "mod_texts.h"

#include <limits>

#include "decimal_text.h"
#include "mod_folders.h"
#include "utf.h"

namespace modpanel::text {

namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

std::u16string number(std::int64_t value) {
    return leadercore::decimalText(value);
}

std::u16string range(std::int64_t first, std::int64_t count) {
    return number(first) + u"-" + number(first + count - 1);
}

std::u16string place(const modids::IdPlace& where) {
    return leadercore::fromUtf8(modids::describePlace(where));
}

}  // namespace

std::u16string seedRefusal() {
    return u"随机种子须为空，或为介于 0 和 " +
           leadercore::fromUtf8(std::to_string(std::numeric_limits<std::uint64_t>::max())) +
           u" 之间的整数。";
}

std::u16string readFailure(std::string_view readerError) {
    return u"读取模组文件夹出错：" + leadercore::fromUtf8(readerError);
}

std::u16string idTaken(const modids::IdPlace& where) {
    return u"将领ID " + number(where.id) + u" 已在 " + place(where) + u" 定义！" +
           std::u16string(kLineEnd) + std::u16string(kNothingWritten);
}

std::u16string noFreeRange(std::int64_t firstId, std::int64_t count, std::int64_t highestId) {
    return u"从 " + number(firstId) + u" 到 " + number(highestId) + u" 没有 " + number(count) +
           u" 个连续的空闲ID！" + std::u16string(kLineEnd) + std::u16string(kNothingWritten);
}

std::u16string rangeMoved(std::int64_t askedFirst, std::int64_t firstId, std::int64_t count,
                          const modids::IdPlace& used) {
    return u"ID " + range(askedFirst, count) + u" 中的 " + number(used.id) + u" 已在 " +
           place(used) + u" 定义，改用空闲ID " + range(firstId, count) + u"。";
}

std::u16string rangeAsAsked(std::int64_t firstId, std::int64_t count) {
    return u"使用空闲ID " + range(firstId, count) + u"。";
}

std::u16string duplicatesList(const std::vector<modids::DuplicateId>& duplicates,
                              std::size_t definitions, int filesRead) {
    std::u16string list;
    for (const modids::DuplicateId& duplicate : duplicates) {
        list += number(duplicate.id) + u" 定义了 " +
                number(static_cast<std::int64_t>(duplicate.places.size())) + u" 次：";
        list += kLineEnd;
        for (const modids::IdPlace& where : duplicate.places) {
            list += u"    " + place(where);
            list += kLineEnd;
        }
    }
    list += u"共读取 " + number(filesRead) + u" 个文件中的 " +
            number(static_cast<std::int64_t>(definitions)) + u" 个将领ID，" +
            number(static_cast<std::int64_t>(duplicates.size())) + u" 个ID重复定义。";
    return list;
}

}  // namespace modpanel::text
