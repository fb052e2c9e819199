#include "settings_transfer/settings_transfer_files.h"

#include "dialogkit/messages.h"
#include "files/atomic_file.h"
#include "files/path_text.h"
#include "modpanel/mod_setting_entries.h"
#include "records/language.h"
#include "records/utf.h"
#include "runview/file_failure_text.h"
#include "runview/run_texts.h"
#include "settings/toml_settings.h"
#include "settings_transfer/settings_refusal_reason.h"

namespace marvex::settings_transfer {

TransferOutcome exportSettings(const TransferredSettings& settings,
                               leadercore::SettingGroups groups, const std::filesystem::path& file,
                               leadercore::Language language) {
    leadercore::SettingsDocument document;
    document.entries = leadercore::snapshotEntries(settings.pages, groups);
    for (leadercore::SettingEntry& entry : modpanel::modEntries(settings.mods, groups))
        document.entries.push_back(std::move(entry));
    const std::string text = leadercore::settingsFileText(document);
    leadercore::AtomicFileWriter writer(file);
    if (writer.open() && writer.write(text) && writer.commit()) return {true, {}};
    return {false, runview::fileFailureReason(runview::runTexts(language), writer.failure())};
}

std::optional<TransferredSettings> importSettings(const TransferredSettings& current,
                                                  const std::filesystem::path& file,
                                                  leadercore::Language language,
                                                  std::u16string& reason) {
    const leadercore::SettingsRead read = leadercore::readSettingsFile(file);
    if (!read.document) {
        const leadercore::SettingsRefusal& r = read.refusal;
        reason = r.failure.failed()
                     ? runview::fileFailureReason(runview::runTexts(language), r.failure)
                     : settingsRefusalReason(language, file, r);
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
    std::optional<leadercore::GenerationSettings> pages =
        leadercore::withEntries(current.pages, read.document->entries, refusal);
    std::optional<modpanel::ModSettings> mods;
    if (pages) mods = modpanel::withModEntries(current.mods, read.document->entries, refusal);
    if (!mods) {
        reason = entryRefusalReason(language, file, refusal);
        return std::nullopt;
    }
    // Page 0's first ID box is the pages' first ID, as a run reads it.
    mods->firstId = pages->firstId;
    return TransferredSettings{*pages, *mods};
}

}  // namespace marvex::settings_transfer
