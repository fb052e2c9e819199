#pragma once
// CMarvexDlg, dialog 102: the tab control with the six settings pages, the counts and mode
// boxes, the output pane, the progress bar, Preview/Generate/Exit and menu bar 170. It
// offers its generation presenter and the tool commands its ports (MainDialogOps).
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "country_page.h"
#include "dialogkit/dialog_base.h"
#include "dialogkit/preview_pane.h"
#include "generation_presenter.h"
#include "main_dialog_ops.h"
#include "marvex_context.h"
#include "marvex_ids.h"
#include "modpanel/mod_panel.h"
#include "name_page.h"
#include "portrait_page.h"
#include "runs/generation_settings.h"
#include "runview/throttled_progress.h"
#include "settings_page.h"
#include "skill_page.h"
#include "trait_page.h"

namespace marvex {

class CMarvexDlg final : public dialogkit::DialogBase,
                         private runview::ValueExchange,
                         private SettingsPages,
                         private runview::WarningPrompter,
                         private runview::HideableProgressView {
  public:
    explicit CMarvexDlg(const MarvexContext& context);
    ~CMarvexDlg() override;

    // Menu commands handled outside this class (the tools: 1501, 1601, 1602, 1800) are
    // registered here by the start-up; a command without a handler does nothing.
    using Command = std::function<void()>;
    void setCommand(int command, Command handler);

    // What the mod controls of page 0 need from outside; before the dialog is created.
    void setModServices(modpanel::ModPanelServices services) {
        modPanel_.setServices(std::move(services));
    }

    const MarvexContext& context() const { return context_; }
    SettingsPage& page(int index) { return *pages_.at(static_cast<std::size_t>(index)); }

    // What the generation presenter and the tool commands reach.
    MainDialogOps runOps() {
        return {settings_, outputText_, paneWording_, *this, *this, *this, *this};
    }
    leadercore::GenerationSettings& settings() { return settings_; }
    std::u16string& outputText() { return outputText_; }
    // Members -> controls, and back (the counts and mode boxes).
    void load() { updateData(false); }
    bool save() { return updateData(true); }
    bool gatherSettings() override;  // settings_gathering.cpp
    void showPage(int index);        // settings_gathering.cpp
    // The settings the pages and boxes hold now, as a run would read them; none when a page
    // refuses (the output pane says why). And settings put into the pages and boxes.
    std::optional<leadercore::GenerationSettings> currentSettings();    // settings_gathering.cpp
    void showSettings(const leadercore::GenerationSettings& settings);  // settings_gathering.cpp
    // Page 0's mod controls, which the settings transfer exports and imports too.
    modpanel::ModPanel& modPanel() { return modPanel_; }

  protected:
    bool onInitDialog() override;
    void doDataExchange(dialogkit::DataExchange& exchange) override;
    void onOK() override;  // the preset; never closes the window
    void onCancel() override;

  private:
    bool readAll() override { return save(); }
    void writeAll() override { load(); }
    void showCountryPage() override { showPage(ids::kCountryPageIndex); }
    void warning(std::u16string_view text) override;
    void setProgressShown(bool shown) override;
    void setProgressRange(std::int32_t lowest, std::int32_t highest) override;
    void setProgressPosition(std::int32_t position) override;

    void createPages();
    void connectHandlers();
    void onModeBox(std::int32_t& clicked, std::int32_t& other);
    void onTabChanged();
    void onGenerate();
    void onPreview();
    void onAbout();
    void runCommand(int command);
    void fillTabs();
    void onLanguage(leadercore::Language language);
    void showLanguageChecks();
    void namePages();

    MarvexContext context_;
    leadercore::GenerationSettings settings_;
    std::u16string outputText_;
    runview::PaneWording paneWording_;
    dialogkit::PreviewPane previewPane_{ids::kOutput};
    CTab0 tab0_;
    CTab1 tab1_;
    CTab2 tab2_;
    CTab3 tab3_;
    CTab4 tab4_;
    CTab5 tab5_;
    std::array<SettingsPage*, 6> pages_;
    modpanel::ModPanel modPanel_;
    std::map<int, Command> commands_;
    runview::ThrottledProgress progressBar_;
    GenerationPresenter generation_;
};

}  // namespace marvex
