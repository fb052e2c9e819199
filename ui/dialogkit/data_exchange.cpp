#include "dialogkit/data_exchange.h"

#include <limits>

#include "decimal_text.h"

namespace dialogkit {
namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

}  // namespace

std::u16string rangeWarningText(std::int64_t minimum, std::int64_t maximum) {
    return u"请输入一个介于 " + leadercore::decimalText(minimum) + u" 和 " +
           leadercore::decimalText(maximum) + u" 之间的整数。";
}

std::optional<std::int32_t> parseDialogInteger(std::u16string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    const std::size_t digitsBegin = at;
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
        magnitude = magnitude * 10 + (text[at] - u'0');
        if (magnitude > kLimit) return std::nullopt;
        ++at;
    }
    if (at == digitsBegin) return std::nullopt;
    while (at < text.size() && isBlank(text[at])) ++at;
    if (at != text.size()) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::u16string formatDialogInteger(std::int32_t value) {
    return leadercore::decimalText(value);
}

void DataExchange::text(int id, std::u16string& member) {
    if (skip()) return;
    if (saving()) {
        member = surface_.text(id);
    } else {
        surface_.setText(id, member);
    }
}

void DataExchange::integer(int id, std::int32_t& member) {
    if (skip()) return;
    if (!saving()) {
        surface_.setText(id, formatDialogInteger(member));
        return;
    }
    const auto value = parseDialogInteger(surface_.text(id));
    if (!value) {
        fail(id, kIntegerRequiredText);
        return;
    }
    member = *value;
}

void DataExchange::check(int id, std::int32_t& member) {
    if (skip()) return;
    if (saving()) {
        member = surface_.checkState(id);
    } else {
        surface_.setCheckState(id, member);
    }
}

void DataExchange::listIndex(int id, std::int32_t& member) {
    if (skip()) return;
    if (saving()) {
        member = surface_.currentIndex(id);
    } else {
        surface_.setCurrentIndex(id, member);
    }
}

void DataExchange::sliderPosition(int id, std::int32_t& member) {
    if (skip()) return;
    if (saving()) {
        member = surface_.position(id);
    } else {
        surface_.setPosition(id, member);
    }
}

void DataExchange::range(int id, std::int32_t member, std::int32_t minimum, std::int32_t maximum) {
    if (skip() || !saving()) return;
    if (member < minimum || member > maximum) fail(id, rangeWarningText(minimum, maximum));
}

void DataExchange::fail(int id, std::u16string_view warning) {
    prompter_.warning(warning);
    surface_.setFocus(id);
    failed_ = true;
}

}  // namespace dialogkit
