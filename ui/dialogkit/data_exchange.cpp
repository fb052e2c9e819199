/*
 * Moves values between a dialog's controls and the program's variables, with one call per value
 * that works in both directions: saving() decides whether the control is read or filled. Numbers
 * pass through the text helpers, which also supply the wording of warnings. A value that is
 * refused goes through fail(), which warns, focuses the control and records the failure. range()
 * looks at the variable and not at the control, so it has to follow the call that fills that
 * variable.
 */
#include "dialogkit/data_exchange.h"

#include <limits>

#include "records/decimal_parse.h"
#include "records/decimal_text.h"

namespace dialogkit {

std::u16string_view integerRequiredText(leadercore::Language language) {
    return message(language, MessageId::IntegerRequired);
}

namespace {

// `words` with `number` in place of its first `mark`.
std::u16string withNumber(std::u16string words, std::u16string_view mark, std::int64_t number) {
    // Words without the mark come back unchanged.
    const std::size_t at = words.find(mark);
    if (at != std::u16string::npos) words.replace(at, mark.size(), leadercore::decimalText(number));
    return words;
}

}  // namespace

std::u16string rangeWarningText(std::int64_t minimum, std::int64_t maximum,
                                leadercore::Language language) {
    const std::u16string words(message(language, MessageId::IntegerRange));
    // Each number finds its place by the mark's name, so a translation may put the maximum before
    // the minimum.
    return withNumber(withNumber(words, u"{minimum}", minimum), u"{maximum}", maximum);
}

std::optional<std::int32_t> parseDialogInteger(std::u16string_view text) {
    const std::optional<leadercore::ParsedDecimal> decimal = leadercore::parseDecimal(text);
    if (!decimal) return std::nullopt;
    // Limits the value to 32 bits, which makes the cast below lossless: 2147483647 is accepted,
    // while 2147483648 gives nullopt just as text that is no number does.
    const std::optional<std::int64_t> value = decimal->in(std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max());
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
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
    // Parsed into a local first, so the member keeps its old value when the text is refused.
    const auto value = parseDialogInteger(surface_.text(id));
    if (!value) {
        fail(id, integerRequiredText(language_));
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
    // Filling the controls checks nothing, so a stored value outside the range is still displayed.
    // On saving, both bounds are allowed values: with 1 to 10, 10 passes and 11 fails.
    if (skip() || !saving()) return;
    if (member < minimum || member > maximum)
        fail(id, rangeWarningText(minimum, maximum, language_));
}

void DataExchange::fail(int id, std::u16string_view warning) {
    prompter_.warning(warning);
    surface_.setFocus(id);
    failed_ = true;
}

}  // namespace dialogkit
