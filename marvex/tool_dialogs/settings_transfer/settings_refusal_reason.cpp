/*
 * Turns a refusal record into one line of text for the window. For both kinds of refusal a switch
 * picks the message, fillText() puts the record's own words into it, and placed() sets file, line
 * and key in front. The two public functions differ only in the switch and in the placeholder they
 * fill.
 */
#include "settings_transfer/settings_refusal_reason.h"

#include "dialogkit/messages.h"
#include "files/path_text.h"
#include "records/utf.h"
#include "runview/run_texts.h"

namespace marvex::settings_transfer {

namespace {

using M = dialogkit::MessageId;

// There is no default label, so a compiler that checks enum switches can point out a newly added
// kind; the return after the switch still gives every path a value.
M textOf(leadercore::SettingsRefusalKind kind) {
    using Kind = leadercore::SettingsRefusalKind;
    switch (kind) {
        case Kind::NotToml:
            return M::SettingsNotToml;
        case Kind::NotAValue:
            return M::SettingsNotAValue;
        case Kind::TableInTable:
            return M::SettingsTableInTable;
    }
    return M::SettingsNotToml;  // no kind outside the enum is ever made
}

M entryTextOf(const leadercore::SnapshotRefusal& refusal) {
    using Kind = leadercore::EntryRefusalKind;
    switch (refusal.kind) {
        case Kind::NoSuchSetting:
            return M::SettingNoSuchKey;
        case Kind::RefusedValue:
            // The value is optional: without one, a message that quotes it would have nothing to
            // show, so another text is chosen.
            return refusal.value ? M::SettingRefusedValue : M::SettingRefusedNoValue;
        case Kind::TakesList:
            return M::SettingTakesList;
        case Kind::TakesOneValue:
            return M::SettingTakesOneValue;
    }
    return M::SettingRefusedNoValue;  // no kind outside the enum is ever made
}

// "FILE:LINE: key: why", as leadergen places a refused settings file's reason.
std::u16string placed(const std::filesystem::path& file, std::uint32_t line, const std::string& key,
                      std::u16string_view why) {
    std::string text = leadercore::pathText(file) + ":" + std::to_string(line) + ": ";
    if (!key.empty()) text += key + ": ";
    return leadercore::fromUtf8(text) + std::u16string(why);
}

}  // namespace

std::u16string settingsRefusalReason(leadercore::Language language,
                                     const std::filesystem::path& file,
                                     const leadercore::SettingsRefusal& refusal) {
    // The parser's words are offered as the detail for each kind.
    const std::u16string why =
        runview::fillText(dialogkit::message(language, textOf(refusal.kind)),
                          {{u"detail", leadercore::fromUtf8(refusal.parserWords)}});
    return placed(file, refusal.line, refusal.key, why);
}

std::u16string entryRefusalReason(leadercore::Language language, const std::filesystem::path& file,
                                  const leadercore::SnapshotRefusal& refusal) {
    // value_or() keeps a refusal without a value from reading an empty optional; for a refused
    // value, entryTextOf() has then already picked the text for that case.
    const std::u16string why =
        runview::fillText(dialogkit::message(language, entryTextOf(refusal)),
                          {{u"value", leadercore::fromUtf8(refusal.value.value_or(""))}});
    return placed(file, refusal.line, refusal.key, why);
}

}  // namespace marvex::settings_transfer
