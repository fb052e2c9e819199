/*
 * Runs the mod controls on the host dialog's surface. The surface holds the current values, so the
 * folder list is read back from it whenever it is needed; the members add the last good first ID,
 * the stored settings and the game's folder. start has to come before anything that touches the
 * controls, since it sets the host that surface() goes through. Changes of the list refresh the
 * buttons and are then stored, while a run checks the first ID and the seed, stores, and takes its
 * own copy of the folders.
 */
#include "modpanel/mod_panel.h"

#include <algorithm>

#include "dialogkit/data_exchange.h"
#include "modpanel/duplicates_dialog.h"
#include "modpanel/mod_panel_ids.h"
#include "modpanel/mod_texts.h"
#include "modpanel/read_reason.h"
#include "modpanel/remembered_settings.h"
#include "modpanel/seed_text.h"
#include "mods/defined_tags.h"
#include "mods/id_index.h"
#include "mods/mod_folders.h"
#include "records/decimal_text.h"

namespace modpanel {

using dialogkit::Event;

// setServices has to come first, because the store and the game folder's lookup are read here. The
// handlers are connected last, so filling the controls cannot run them; they capture this, so the
// panel must live as long as the host can raise events.
void ModPanel::start(dialogkit::DialogBase& host, dialogkit::DialogBase& owner) {
    host_ = &host;
    owner_ = &owner;
    if (panelServices_.remembered) kept_ = readRememberedSettings(*panelServices_.remembered);
    showSettings(kept_);
    dialogkit::Surface& s = surface();
    gameFolder_ = panelServices_.gameFolder ? panelServices_.gameFolder() : std::u16string();
    s.setEnabled(ids::kAddGameFolder, !gameFolder_.empty());

    s.on(ids::kAddFolder, Event::Clicked, [this] { onAddFolder(); });
    s.on(ids::kRemoveFolder, Event::Clicked, [this] { onRemoveFolder(); });
    s.on(ids::kAddGameFolder, Event::Clicked, [this] { onAddGameFolder(); });
    s.on(ids::kCheckIds, Event::Clicked, [this] { onCheckIds(); });
    s.on(ids::kFolderList, Event::SelectionChanged, [this] { updateButtons(); });
    s.on(ids::kNextFree, Event::Clicked, [this] { remember(); });
}

// Replaces what the controls show without storing it. firstId_ changes too, so that a later
// unreadable first ID falls back on the value shown here and not on an older one.
void ModPanel::showSettings(const ModSettings& settings) {
    dialogkit::Surface& s = surface();
    firstId_ = settings.firstId;
    s.setText(ids::kFirstId, leadercore::decimalText(firstId_));
    s.setCheckState(ids::kNextFree, settings.nextFree ? 1 : 0);
    s.setText(ids::kSeed, settings.seed);
    s.clearItems(ids::kFolderList);
    for (const std::u16string& folder : settings.folders)
        s.insertItem(ids::kFolderList, -1, folder);
    updateButtons();
}

void ModPanel::remember() {
    // Before start there is no host, and shown() would go through a null pointer; without a store
    // there is nowhere to write.
    if (host_ && panelServices_.remembered)
        rememberChanges(*panelServices_.remembered, kept_, shown());
}

ModSettings ModPanel::shown() {
    // A first ID that is no number (or out of range) is not kept: the last good one is.
    const std::optional<std::int32_t> typed =
        dialogkit::parseDialogInteger(surface().text(ids::kFirstId));
    // Reading also moves the fallback: after a good 5000, typing "abc" still returns 5000.
    if (typed && *typed >= kLowestFirstId) firstId_ = *typed;
    return {firstId_, surface().checkState(ids::kNextFree) == 1, surface().text(ids::kSeed),
            folders()};
}

std::vector<std::u16string> ModPanel::folders() {
    std::vector<std::u16string> listed;
    const int count = surface().itemCount(ids::kFolderList);
    for (int index = 0; index < count; ++index)
        listed.push_back(surface().itemText(ids::kFolderList, index));
    return listed;
}

// The platform's own exchange: its integer and range warnings, the focus on the box.
bool ModPanel::readFirstId() {
    dialogkit::DataExchange exchange(surface(), services_.prompter, dialogkit::Direction::Save,
                                     services_.language);
    // The exchange works on a copy, so a refused number leaves firstId_ at the last good value.
    std::int32_t typed = firstId_;
    exchange.integer(ids::kFirstId, typed);
    exchange.range(ids::kFirstId, typed, kLowestFirstId, kHighestFirstId);
    if (exchange.failed()) return false;
    firstId_ = typed;
    return true;
}

// Shared by runs, previews and transfers. It only checks the text and leaves the random source
// alone; an empty box passes.
bool ModPanel::seedAccepted() {
    if (readSeedText(surface().text(ids::kSeed)).valid) return true;
    services_.prompter.warning(text::seedRefusal(texts()));
    surface().setFocus(ids::kSeed);
    return false;
}

bool ModPanel::readSeed() {
    if (!seedAccepted()) return false;
    // An empty box hands on no seed, which stands for the system's randomness.
    random_.useSeed(readSeedText(surface().text(ids::kSeed)).seed);
    return true;
}

std::unique_ptr<WindowRun> ModPanel::beginRun(const std::filesystem::path& replaced,
                                              ShowInPane pane) {
    // The first refusal ends the check, so the user gets one box at a time. Storing waits until
    // both values are accepted.
    if (!readFirstId() || !readSeed()) return nullptr;
    remember();
    std::vector<std::filesystem::path> listed;
    for (const std::u16string& folder : folders()) listed.emplace_back(folder);
    const bool nextFree = surface().checkState(ids::kNextFree) == 1;
    // The scope owns its own list of paths, so editing the list box later does not change this
    // run. The run gets the owner's surface, while the values above came from the host's.
    return std::make_unique<WindowRun>(
        firstId_, leadercore::ModScope{std::move(listed), replaced, nextFree, {}},
        services_.language, services_.prompter, owner_->surface(), std::move(pane));
}

// A bad first ID does not stop a preview; remember() then keeps the last good one.
bool ModPanel::beginPreview() {
    if (!readSeed()) return false;
    remember();
    return true;
}

std::vector<std::u16string> ModPanel::definedTags() {
    std::vector<std::filesystem::path> listed;
    for (const std::u16string& folder : folders()) listed.emplace_back(folder);
    return modids::readModTags(listed);
}

std::optional<ModSettings> ModPanel::readForTransfer() {
    // Only the seed can refuse a transfer. An unreadable first ID is replaced by the last good one
    // without a box.
    if (!seedAccepted()) return std::nullopt;
    return shown();
}

void ModPanel::showTransferred(const ModSettings& settings) {
    // The controls are filled first because remember() reads the values back from them.
    showSettings(settings);
    remember();
}

void ModPanel::addFolder(const std::u16string& folder) {
    dialogkit::Surface& s = surface();
    const std::vector<std::u16string> listed = folders();
    const auto found = std::find(listed.begin(), listed.end(), folder);
    // A folder already listed is selected instead of added again. With A and B listed, adding A
    // selects row 0, and adding C appends it and selects row 2.
    if (found == listed.end()) {
        s.insertItem(ids::kFolderList, -1, folder);
        s.setCurrentIndex(ids::kFolderList, s.itemCount(ids::kFolderList) - 1);
    } else {
        s.setCurrentIndex(ids::kFolderList, static_cast<int>(found - listed.begin()));
    }
    updateButtons();
    remember();
}

void ModPanel::onAddFolder() {
    const int selected = surface().currentIndex(ids::kFolderList);
    // The chooser starts at the selected folder, or else at the game's, which is empty when the
    // game was not found.
    const std::u16string near =
        selected >= 0 ? surface().itemText(ids::kFolderList, selected) : gameFolder_;
    const std::u16string chosen =
        services_.files.chooseFolder({std::u16string(texts().folderChooserTitle), near});
    if (!chosen.empty()) addFolder(chosen);
}

void ModPanel::onRemoveFolder() {
    dialogkit::Surface& s = surface();
    const int selected = s.currentIndex(ids::kFolderList);
    if (selected < 0) return;
    // Copied before the list is cleared, as the list box is the only place that holds the folders.
    std::vector<std::u16string> listed = folders();
    listed.erase(listed.begin() + selected);
    s.clearItems(ids::kFolderList);
    for (const std::u16string& folder : listed) s.insertItem(ids::kFolderList, -1, folder);
    // The selection stays at the same row, or moves to the new last one. Of A, B and C, removing B
    // selects C with min(1, 1), and removing C selects B with min(2, 1). An empty list has no row
    // to select.
    if (!listed.empty())
        s.setCurrentIndex(ids::kFolderList,
                          std::min(selected, static_cast<int>(listed.size()) - 1));
    updateButtons();
    remember();
}

void ModPanel::onAddGameFolder() {
    if (!gameFolder_.empty()) addFolder(gameFolder_);
}

void ModPanel::onCheckIds() {
    // A check replaces nothing, so every file counts.
    std::vector<std::filesystem::path> listed;
    for (const std::u16string& folder : folders()) listed.emplace_back(folder);
    modids::ModIds read = modids::readModIds(listed, {});
    if (read.failure) {
        services_.prompter.warning(
            text::readFailure(texts(), text::readReason(services_.language, *read.failure)));
        return;
    }
    // Only the places are moved out, so read.filesRead is still good for the summary below.
    const modids::IdIndex inUse(std::move(read.places));
    DuplicatesDialog list(
        services_, text::duplicatesList(texts(), inUse.duplicates(), inUse.size(), read.filesRead));
    list.doModal(owner_);
}

// Has to follow each change of the list or its selection. The game folder's button is not set
// here, because its folder is asked once in start.
void ModPanel::updateButtons() {
    dialogkit::Surface& s = surface();
    s.setEnabled(ids::kRemoveFolder, s.currentIndex(ids::kFolderList) >= 0);
    s.setEnabled(ids::kCheckIds, s.itemCount(ids::kFolderList) > 0);
}

}  // namespace modpanel
