#include "settings_transfer/settings_transfer_files.h"

#include "dialogkit/messages.h"
#include "files/atomic_file.h"
#include "files/path_text.h"
#include "records/language.h"
#include "records/utf.h"
#include "runview/file_failure_text.h"
#include "runview/run_texts.h"
#include "settings/toml_settings.h"

namespace marvex::settings_transfer {

namespace {

// "FILE:LINE: key: why", as leadergen words a refused settings file.
std::u16string placedReason(const std::filesystem::path& file, std::uint32_t line,
                            const std::string& key, const std::string& why) {
    std::string text = leadercore::pathText(file) + ":" + std::to_string(line) + ": ";
    if (!key.empty()) text += key + ": ";
    return leadercore::fromUtf8(text + why);
}

}  // namespace

TransferOutcome exportSettings(const leadercore::GenerationSettings& settings,
                               leadercore::SettingGroups groups, const std::filesystem::path& file,
                               leadercore::Language language) {
    leadercore::SettingsDocument document;
    document.entries = leadercore::snapshotEntries(settings, groups);
    const std::string text = leadercore::settingsFileText(document);
    leadercore::AtomicFileWriter writer(file);
    if (writer.open() && writer.write(text) && writer.commit()) return {true, {}};
    return {false, runview::fileFailureReason(runview::runTexts(language), writer.failure())};
}

std::optional<leadercore::GenerationSettings> importSettings(
    const leadercore::GenerationSettings& current, const std::filesystem::path& file,
    leadercore::Language language, std::u16string& reason) {
    const leadercore::SettingsRead read = leadercore::readSettingsFile(file);
    if (!read.document) {
        const leadercore::SettingsRefusal& r = read.refusal;
        reason = r.failure.failed()
                     ? runview::fileFailureReason(runview::runTexts(language), r.failure)
                     : placedReason(file, r.line, r.key, r.reason);
        return std::nullopt;
    }
    if (!read.document->tables.empty()) {
        const leadercore::SettingsTable& table = read.document->tables.front();
        const std::string place = leadercore::pathText(file) + ":" + std::to_string(table.line);
        reason = runview::fillText(
            dialogkit::message(language, dialogkit::MessageId::TransferPlanRefused),
            {{u"place", leadercore::fromUtf8(place)},
             {u"table", leadercore::fromUtf8("[" + table.name + "]")}});
        return std::nullopt;
    }
    leadercore::SnapshotRefusal refusal;
    std::optional<leadercore::GenerationSettings> changed =
        leadercore::withEntries(current, read.document->entries, refusal);
    if (!changed) reason = placedReason(file, refusal.line, refusal.key, refusal.reason);
    return changed;
}

}  // namespace marvex::settings_transfer
