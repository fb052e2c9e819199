#pragma once
// Moves values between a dialog's controls and its members, in the order of the calls
// (the binding order). Saving copies controls into members, loading the other way.
//
// A save stops at the first failure: an integer edit that holds no whole number, or a
// range check that does not hold, shows the platform's warning through the Prompter,
// moves the focus to that control and turns every later call into a no-op, so that member
// and the later ones keep their values. Range checks test the member as it stands when
// they are called, so a dialog that checks after all its reads gets exactly that order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialogkit/messages.h"
#include "dialogkit/prompter.h"
#include "dialogkit/surface.h"
#include "records/language.h"

namespace dialogkit {

// The platform's data-exchange warnings, in the language the windows speak.
inline constexpr std::u16string_view kIntegerRequiredText =
    message(leadercore::Language::Chinese, MessageId::IntegerRequired);
std::u16string_view integerRequiredText(leadercore::Language language);
std::u16string rangeWarningText(std::int64_t minimum, std::int64_t maximum,
                                leadercore::Language language);

// A whole number as the platform's exchange reads one: optional sign, blanks and tabs
// around it, at least one digit, nothing else, inside the 32-bit range.
std::optional<std::int32_t> parseDialogInteger(std::u16string_view text);
std::u16string formatDialogInteger(std::int32_t value);

enum class Direction { Save, Load };

class DataExchange {
  public:
    // The language has no default: an exchange built without it would warn in Chinese in
    // an English window.
    DataExchange(Surface& surface, Prompter& prompter, Direction direction,
                 leadercore::Language language)
        : surface_(surface), prompter_(prompter), direction_(direction), language_(language) {}

    bool saving() const { return direction_ == Direction::Save; }
    bool failed() const { return failed_; }

    void text(int id, std::u16string& member);
    void integer(int id, std::int32_t& member);    // edit box holding a whole number
    void check(int id, std::int32_t& member);      // check box or option: 0 or 1
    void listIndex(int id, std::int32_t& member);  // selected index of a list, -1 for none
    void sliderPosition(int id, std::int32_t& member);
    // Save only: member must lie in [minimum, maximum]; on failure the warning names both.
    void range(int id, std::int32_t member, std::int32_t minimum, std::int32_t maximum);

  private:
    void fail(int id, std::u16string_view warning);
    bool skip() const { return failed_; }

    Surface& surface_;
    Prompter& prompter_;
    Direction direction_;
    leadercore::Language language_;
    bool failed_ = false;
};

}  // namespace dialogkit
