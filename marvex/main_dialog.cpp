#include "main_dialog.h"

#include "about_dialog.h"
#include "catalog/catalogs.h"
#include "dialog_templates.h"
#include "marvex_ids.h"
#include "records/catalog_numbers.h"

namespace marvex {

using dialogkit::Event;

namespace {

// The page area inside the tab control's client rectangle, in pixels.
constexpr int kPageInsetLeft = 3;
constexpr int kPageInsetTop = 23;
constexpr int kPageInsetRight = 4;
constexpr int kPageInsetBottom = 4;

// The preset of the OK command.
constexpr std::u16string_view kPresetTag = u"USA";
constexpr std::int32_t kPresetLand = 4000;
constexpr std::int32_t kPresetAir = 6000;
constexpr std::int32_t kPresetSea = 7000;
// The most leaders a count box takes: all a run holds.
constexpr std::int32_t kCountHighest = static_cast<std::int32_t>(leadercore::kRunRoom);

}  // namespace

CMarvexDlg::CMarvexDlg(const MarvexContext& context)
    : DialogBase(context.services, mainDialogTemplate(context.services.language)),
      context_(context),
      tab0_(context.services),
      tab1_(context.services),
      tab2_(context.services),
      tab3_(context.services),
      tab4_(context.services),
      tab5_(context.services),
      pages_{&tab0_, &tab1_, &tab2_, &tab3_, &tab4_, &tab5_},
      modPanel_(context.services, context.random),
      generation_(runOps(), catalog(), context_.texts, modPanel_.random(), context_.codePageInForce,
                  context_.leadersFile) {}

// Pages first, then the dialog, as their windows nest.
CMarvexDlg::~CMarvexDlg() {
    for (SettingsPage* page : pages_) page->destroy();
    destroy();
}

void CMarvexDlg::setCommand(int command, Command handler) {
    commands_[command] = std::move(handler);
}

bool CMarvexDlg::onInitDialog() {
    DialogBase::onInitDialog();
    auto& s = surface();
    s.setWindowIcon(ids::kIconProgram);
    fillTabs();
    showLanguageChecks();
    createPages();
    namePages();
    modPanel_.start(tab0_, *this);
    for (int index = 0; index < ids::kPageCount; ++index)
        page(index).surface().showWindow(index == 0);
    s.setCurrentIndex(ids::kTabs, 0);

    s.setEnabled(ids::kByIdRange, false);
    s.setShown(ids::kProgress, false);  // each run sets its range and shows it
    s.setEnabled(ids::kPreset, false);
    s.setShown(ids::kPreset, false);

    settings_.firstId = leadercore::kFirstLeaderId;
    settings_.lastId = leadercore::kFirstLeaderId;
    settings_.portraitNumber = leadercore::kFirstLeaderId;
    settings_.samePortrait = 0;
    settings_.manualCounts = 1;
    settings_.byIdRange = 0;
    settings_.landCount = 0;
    settings_.airCount = 0;
    settings_.seaCount = 0;
    updateData(false);
    connectHandlers();
    return true;
}

void CMarvexDlg::fillTabs() {
    for (int tab = 0; tab < ids::kPageCount; ++tab) {
        std::u16string caption;
        catalog().lookup(static_cast<std::uint16_t>(catalog::full::kTabCaptionFirst + tab),
                         caption);
        surface().insertItem(ids::kTabs, tab, caption);
    }
}

// Assistive tools name each page by its tab's text, as a property sheet's pages are.
void CMarvexDlg::namePages() {
    for (int index = 0; index < ids::kPageCount; ++index)
        page(index).surface().setTitle(surface().itemText(ids::kTabs, index));
}

void CMarvexDlg::showLanguageChecks() {
    const bool english = services().language == leadercore::Language::English;
    surface().setMenuItemChecked(ids::kCmdChinese, !english);
    surface().setMenuItemChecked(ids::kCmdEnglish, english);
}

// The whole window in the chosen language at once: captions, menus, tabs and lists; what
// the user has typed, ticked and chosen stays, and so does the page in front.
void CMarvexDlg::onLanguage(leadercore::Language language) {
    if (context_.language == nullptr) return;
    const leadercore::Language before = services().language;
    context_.language->choose(language);
    if (language != before) {
        const leadercore::StringCatalog& previousCatalog = catalog::fullCatalog(before);
        retranslate(mainDialogTemplate(language), previousCatalog);
        auto& s = surface();
        const int shownTab = s.currentIndex(ids::kTabs);
        s.clearItems(ids::kTabs);
        fillTabs();
        s.setCurrentIndex(ids::kTabs, shownTab);
        for (SettingsPage* page : pages_) page->showLanguage(language, previousCatalog);
        paneWording_.reword(outputText_);
        s.setText(ids::kOutput, outputText_);
        namePages();
    }
    showLanguageChecks();
}

void CMarvexDlg::createPages() {
    const dialogkit::PixelRect client = surface().clientRect(ids::kTabs);
    const dialogkit::PixelRect area{client.x + kPageInsetLeft, client.y + kPageInsetTop,
                                    client.width - kPageInsetLeft - kPageInsetRight,
                                    client.height - kPageInsetTop - kPageInsetBottom};
    for (SettingsPage* page : pages_) {
        page->create(this, ids::kTabs);
        page->surface().setWindowRect(area);
    }
}

void CMarvexDlg::connectHandlers() {
    auto& s = surface();
    s.on(ids::kManualCounts, Event::Clicked,
         [this] { onModeBox(settings_.manualCounts, settings_.byIdRange); });
    s.on(ids::kByIdRange, Event::Clicked,
         [this] { onModeBox(settings_.byIdRange, settings_.manualCounts); });
    s.on(ids::kTabs, Event::SelectionChanged, [this] { onTabChanged(); });
    s.on(ids::kGenerate, Event::Clicked, [this] { onGenerate(); });
    s.on(ids::kPreview, Event::Clicked, [this] { onPreview(); });

    setCommand(ids::kCmdExit, [this] { onCancel(); });
    setCommand(ids::kCmdAbout, [this] { onAbout(); });
    setCommand(ids::kCmdChinese, [this] { onLanguage(leadercore::Language::Chinese); });
    setCommand(ids::kCmdEnglish, [this] { onLanguage(leadercore::Language::English); });
    for (const dialogkit::MenuSpec& menu : mainDialogTemplate().menuBar->menus) {
        for (const dialogkit::MenuItemSpec& item : menu.items) {
            if (item.kind == dialogkit::MenuItemKind::Separator) continue;
            const int command = item.command;
            s.on(command, Event::Clicked, [this, command] { runCommand(command); });
        }
    }
}

void CMarvexDlg::runCommand(int command) {
    const auto found = commands_.find(command);
    if (found != commands_.end() && found->second) found->second();
}

void CMarvexDlg::doDataExchange(dialogkit::DataExchange& dx) {
    dx.text(ids::kOutput, outputText_);
    if (!dx.saving()) previewPane_.textShown(surface(), outputText_);
    dx.integer(ids::kLandCount, settings_.landCount);
    dx.integer(ids::kAirCount, settings_.airCount);
    dx.integer(ids::kSeaCount, settings_.seaCount);
    dx.check(ids::kManualCounts, settings_.manualCounts);
    dx.check(ids::kByIdRange, settings_.byIdRange);
    // After all the reads, so a count out of range is read and kept; its warning is the
    // box's own, with the focus on it, and the run stops there (the presenter).
    dx.range(ids::kLandCount, settings_.landCount, 0, kCountHighest);
    dx.range(ids::kAirCount, settings_.airCount, 0, kCountHighest);
    dx.range(ids::kSeaCount, settings_.seaCount, 0, kCountHighest);
}

// The two mode boxes always show opposite states after a click. A failed save is ignored:
// the closing load puts the kept values back.
void CMarvexDlg::onModeBox(std::int32_t& clicked, std::int32_t& other) {
    save();
    other = clicked == 1 ? 0 : 1;
    load();
}

// The page switch ends with a load of the counts: what was typed there is saved first, or
// the load would put the last saved numbers back over it unseen. A count that is no number
// is warned about by the save, as before a run, and the load shows the kept one.
void CMarvexDlg::onTabChanged() {
    save();
    gatherSettings();
    showPage(surface().currentIndex(ids::kTabs));
}

void CMarvexDlg::onOK() {
    tab2_.preset(kPresetTag);
    settings_.manualCounts = 1;
    settings_.byIdRange = 0;
    settings_.landCount = kPresetLand;
    settings_.airCount = kPresetAir;
    settings_.seaCount = kPresetSea;
    load();
    save();
}

// The mod controls decide where the run starts and what it draws from; the run places
// itself among their folders once the presenter has read the counts, and holds the
// folders until its file is in place.
void CMarvexDlg::onGenerate() {
    const std::unique_ptr<modpanel::WindowRun> run =
        modPanel_.beginRun(context_.leadersFile, [this](modpanel::PaneNote words) {
            paneWording_.show(outputText_, std::move(words));
            load();
        });
    if (!run) return;
    const RunResult result = generation_.generate(run->firstId(), run->placing(), run->modTags());
    if (result.outcome == leadercore::RunOutcome::Completed && run->paneNote()) {
        paneWording_.addLine(outputText_, run->paneNote());
        load();
    }
}

void CMarvexDlg::onPreview() {
    if (!modPanel_.beginPreview()) return;
    if (generation_.preview(modPanel_.definedTags()).outcome == leadercore::RunOutcome::Completed)
        previewPane_.previewShown(surface(), outputText_);
}

// The mod controls keep what was typed there since their last change.
void CMarvexDlg::onCancel() {
    modPanel_.remember();
    DialogBase::onCancel();
}

void CMarvexDlg::onAbout() {
    CAboutDlg about(services());
    about.doModal(this);
}

void CMarvexDlg::warning(std::u16string_view text) {
    services().prompter.warning(text);
}

void CMarvexDlg::setProgressShown(bool shown) {
    surface().setShown(ids::kProgress, shown);
}

void CMarvexDlg::setProgressRange(std::int32_t lowest, std::int32_t highest) {
    // A run sets the range for each type it writes; a range the bar already has is not
    // passed on again, which would only cost a repaint.
    if (progressBar_.hasRange(lowest, highest)) return;
    progressBar_.reset(lowest, highest, surface().controlRect(ids::kProgress).width);
    surface().setRange(ids::kProgress, lowest, highest);
}

// Once per leader.
void CMarvexDlg::setProgressPosition(std::int32_t position) {
    if (progressBar_.shows(position)) surface().setPosition(ids::kProgress, position);
}

}  // namespace marvex
