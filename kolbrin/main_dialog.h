#pragma once
// CMarvexDlg of Kolbrin: dialog 102 with every setting of a run, its exchange,
// the small rules that keep its controls consistent, and the buttons that reach the
// generation and the About box. Its controls are reached by number
// through dialogkit only.
#include <cstdint>
#include <filesystem>

#include "compact_generation.h"
#include "compact_settings.h"
#include "dialogkit/dialog_base.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/preview_pane.h"
#include "kolbrin_ids.h"
#include "modpanel/mod_panel.h"
#include "random/random_source.h"
#include "runview/throttled_progress.h"

namespace kolbrin {

class CMarvexDlg final : public dialogkit::DialogBase,
                         private ValueExchange,
                         private WarningPrompter,
                         private ProgressView {
  public:
    // `leadersFile` is Leaders.txt in the working folder. `language` is the user's choice
    // of language behind the language commands; without one they do nothing.
    CMarvexDlg(const dialogkit::Services& services, leadercore::RandomService& random,
               std::filesystem::path leadersFile, dialogkit::LanguageChoice* language = nullptr);

    // What the mod controls of group 1032 need from outside; before the dialog is created.
    void setModServices(modpanel::ModPanelServices services) {
        modPanel_.setServices(std::move(services));
    }

    CompactSettings& settings() { return settings_; }
    const CompactSettings& settings() const { return settings_; }

    // Where the minimised window's paint puts the icon in a client area: centred, an odd
    // pixel of room rounded towards the right and the bottom.
    static dialogkit::Point minimizedIconOrigin(int clientWidth, int clientHeight, int iconWidth,
                                                int iconHeight);

  protected:
    bool onInitDialog() override;
    void doDataExchange(dialogkit::DataExchange& exchange) override;
    // Enter and the hidden button 1: the preset, never the end of the dialog.
    void onOK() override;
    // Esc, the close box and 2 "退出": the mod controls keep what was typed there, then the
    // dialog ends.
    void onCancel() override;

  private:
    bool readAll() override;
    void writeAll() override;
    void warning(std::u16string_view text) override;
    void setProgressRange(std::int32_t lowest, std::int32_t highest) override;
    void setProgressPosition(std::int32_t position) override;

    void connectHandlers();
    // Runs `handler` unless an exchange is under way: the platform locks control
    // notifications out while it moves values, so a text set by a write never re-enters.
    template <class Handler>
    void handle(int control, dialogkit::Event event, Handler handler);

    void onNameStyleChanged();
    void onSamePortraitClicked();
    void onRereadClicked();
    void onManualCountsClicked();
    void onByIdRangeClicked();
    void onSliderPainted();
    void onSkillEditChanged();
    void onGenerateClicked();
    void onPreviewClicked();
    void onAboutClicked();
    void onPaint();
    void fillLists();
    void onContextMenu(const dialogkit::EventArgs& args);
    void onLanguage(leadercore::Language language);

    CompactSettings settings_;
    dialogkit::PreviewPane previewPane_{ids::kOutput};
    // The run's texts in the language the window speaks; the generation reads them here.
    runview::RunTexts runTexts_;
    modpanel::ModPanel modPanel_;  // before the generation, which draws from its source
    std::filesystem::path leadersFile_;
    CompactGeneration generation_;
    dialogkit::LanguageChoice* language_;
    bool inExchange_ = false;
    runview::ThrottledProgress progressBar_;
};

}  // namespace kolbrin
