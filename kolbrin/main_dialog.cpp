/*
 * Runs the main window: it moves values between the controls and one settings object, keeps linked
 * controls in step and starts previews and runs. A typical handler reads all controls into
 * settings_, changes a few members and writes everything back. The generation holds the same
 * settings_ by reference and uses this window as its exchange, prompter and progress view. Writing
 * a control can raise the same events as a user's change, so exchanges run under the inExchange_
 * lock, which handlers bound through handle() obey.
 */
#include "main_dialog.h"

#include <algorithm>
#include <optional>
#include <string>

#include "about_dialog.h"
#include "catalog/catalogs.h"
#include "compact_request.h"
#include "dialog_templates.h"
#include "kolbrin_ids.h"
#include "records/catalog_numbers.h"

namespace kolbrin {

namespace compact = catalog::compact;
using dialogkit::Event;
using namespace ids;

// The ports refer to runTexts_, so when onLanguage assigns new texts to it, the generation speaks
// the new language without being rebuilt. Members are initialised in the order the class declares
// them, so modPanel_ and leadersFile_, both used to build generation_, must be declared before it.
CMarvexDlg::CMarvexDlg(const dialogkit::Services& services, leadercore::RandomService& random,
                       std::filesystem::path leadersFile, dialogkit::LanguageChoice* language)
    : DialogBase(services, mainDialogTemplate(services.language)),
      runTexts_(runview::runTexts(services.language)),
      modPanel_(services, random),
      leadersFile_(std::move(leadersFile)),
      generation_(settings_, {*this, *this, *this, runTexts_}, services.catalog, modPanel_.random(),
                  leadersFile_),
      language_(language) {}

dialogkit::Point CMarvexDlg::minimizedIconOrigin(int clientWidth, int clientHeight, int iconWidth,
                                                 int iconHeight) {
    // The + 1 rounds an odd gap up: a client 101 wide with an icon of 32 gives 70 / 2 = 35,
    // leaving 34 on the right.
    return {(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}

bool CMarvexDlg::onInitDialog() {
    dialogkit::Surface& s = surface();
    s.setWindowIcon(kIconProgram);
    s.addSystemMenuItems(LanguageMenu(services().language).menu());
    // Must precede the selections below, which need the items to exist.
    fillLists();
    s.setCurrentIndex(kTypeList, kTypeLand);
    s.setCurrentIndex(kStyleList, 0);
    s.setRange(kSkillSlider, kSkillLowest, kSkillHighest);
    setProgressRange(kProgressLowest, kProgressHighest);
    setProgressPosition(kProgressLowest);
    // writeAll copies the settings onto the controls, so without this line it would set the type
    // list back to the default 0.
    settings_.selectedType = kTypeLand;
    s.setShown(kPreset, false);
    writeAll();
    // Matches samePortrait's starting 0; onSamePortraitClicked enables the box once that switch is
    // ticked.
    s.setEnabled(kPictureBase, false);
    s.setEnabled(kByIdRange, false);
    s.setShown(kTypeList, false);
    modPanel_.start(*this, *this);
    // The handlers come last: nothing the start-up sets is a user's change.
    connectHandlers();
    return true;
}

// Items go in by catalog order, because settings_ stores the list index and styleOfListIndex reads
// it. The function only adds, so onLanguage clears both lists before calling it again.
void CMarvexDlg::fillLists() {
    dialogkit::Surface& s = surface();
    std::u16string text;
    for (int i = 0; i < compact::kTypeListCount; ++i) {
        catalog().lookup(static_cast<std::uint16_t>(compact::kTypeListFirst + i), text);
        s.insertItem(kTypeList, i, text);
    }
    for (int i = 0; i < compact::kStyleListCount; ++i) {
        catalog().lookup(static_cast<std::uint16_t>(compact::kStyleListFirst + i), text);
        s.insertItem(kStyleList, i, text);
    }
}

void CMarvexDlg::onContextMenu(const dialogkit::EventArgs& args) {
    trackPopupMenu(LanguageMenu(services().language).menu(), args.screenPos);
}

// The whole window in the chosen language at once: captions and lists; what the user has
// typed, ticked and chosen stays.
void CMarvexDlg::onLanguage(leadercore::Language language) {
    if (language_ == nullptr) return;
    // Taken before choose(), so the comparison below still has the old language even if choose()
    // changes what the services report.
    const leadercore::Language before = services().language;
    language_->choose(language);
    runTexts_ = runview::runTexts(language);
    dialogkit::Surface& s = surface();
    // Placed ahead of the early return, so choosing the language already in use still leaves the
    // bullets right.
    s.setMenuItemChecked(kCmdChinese, language == leadercore::Language::Chinese);
    s.setMenuItemChecked(kCmdEnglish, language == leadercore::Language::English);
    if (language == before) return;
    retranslate(mainDialogTemplate(language), catalog::compactCatalog(before));
    // Clearing a list loses its selection. The saved index stays valid, since both languages fill
    // the lists from the same catalog numbers in the same order.
    const int type = s.currentIndex(kTypeList);
    const int style = s.currentIndex(kStyleList);
    s.clearItems(kTypeList);
    s.clearItems(kStyleList);
    fillLists();
    s.setCurrentIndex(kTypeList, type);
    s.setCurrentIndex(kStyleList, style);
    // Only the pane is written, not everything: a country tag typed since the last read is not in
    // settings_ yet, and writeAll would replace it with the old one.
    generation_.paneWording().reword(settings_.outputText);
    s.setText(kOutput, settings_.outputText);
}

void CMarvexDlg::doDataExchange(dialogkit::DataExchange& dx) {
    CompactSettings& m = settings_;
    dx.text(kOutput, m.outputText);
    // Only when the settings go out to the controls, after the pane's text has been set.
    if (!dx.saving()) previewPane_.textShown(surface(), m.outputText);
    dx.text(kCountryTag, m.countryTag);
    dx.integer(kPictureBase, m.pictureBase);
    dx.integer(kSkillEdit, m.skillEdit);
    dx.integer(kLandCount, m.landCount);
    dx.integer(kAirCount, m.airCount);
    dx.integer(kSeaCount, m.seaCount);
    dx.sliderPosition(kSkillSlider, m.skillSlider);
    dx.listIndex(kStyleList, m.nameStyle);
    dx.listIndex(kTypeList, m.selectedType);
    dx.check(kSurnameOnly, m.surnameOnly);
    dx.check(kRequireKnownTag, m.requireKnownTag);
    dx.check(kNoOldGuard, m.noOldGuard);
    dx.check(kSkillBeforeName, m.skillBeforeName);
    dx.check(kFtmCompatible, m.ftmCompatible);
    dx.check(kSamePortrait, m.samePortrait);
    dx.check(kManualCounts, m.manualCounts);
    dx.check(kByIdRange, m.byIdRange);
    // The checks follow all the reads, so a value out of range has already been read and
    // stays in the settings.
    dx.range(kStyleList, m.nameStyle, 0, kStyleHighest);
    dx.range(kSkillSlider, m.skillSlider, kSkillLowest, kSkillHighest);
    dx.range(kSkillEdit, m.skillEdit, kSkillLowest, kSkillHighest);
    dx.range(kPictureBase, m.pictureBase, 0, kPictureBaseHighest);
    // Each count is checked alone: 409999 in all three passes here, though they add up to 1229997.
    dx.range(kLandCount, m.landCount, 0, kCountHighest);
    dx.range(kAirCount, m.airCount, 0, kCountHighest);
    dx.range(kSeaCount, m.seaCount, 0, kCountHighest);
}

bool CMarvexDlg::readAll() {
    // The earlier state is restored rather than cleared, so an exchange started inside another one
    // does not unlock the outer one when it ends.
    const bool wasLocked = inExchange_;
    inExchange_ = true;
    const bool ok = updateData(true);
    inExchange_ = wasLocked;
    return ok;
}

// Without the lock, writing the skill edit for onSliderPainted could enter onSkillEditChanged,
// which would read all controls back while only some of them had been written.
void CMarvexDlg::writeAll() {
    const bool wasLocked = inExchange_;
    inExchange_ = true;
    updateData(false);
    inExchange_ = wasLocked;
}

void CMarvexDlg::warning(std::u16string_view text) {
    services().prompter.warning(text);
}

void CMarvexDlg::setProgressRange(std::int32_t lowest, std::int32_t highest) {
    progressBar_.reset(lowest, highest, surface().controlRect(kProgress).width);
    surface().setRange(kProgress, lowest, highest);
}

// Once per leader.
void CMarvexDlg::setProgressPosition(std::int32_t position) {
    // progressBar_ decides from the range and width last given to setProgressRange whether the bar
    // is touched at all, so the range has to be set before the first position.
    if (progressBar_.shows(position)) surface().setPosition(kProgress, position);
}

template <class Handler>
void CMarvexDlg::handle(int control, Event event, Handler handler) {
    surface().on(control, event, [this, handler] {
        // An event that arrives during an exchange is dropped, not kept for later.
        if (!inExchange_) (this->*handler)();
    });
}

// The mod controls decide where the run starts and what it draws from; the run places
// itself among their folders once the generation has checked the input, and holds the
// folders until its file is in place.
void CMarvexDlg::onGenerateClicked() {
    // The run object supplies the first ID, the placing and the tags, and must live until Generate
    // has returned. A null result ends the click with nothing generated.
    const std::unique_ptr<modpanel::WindowRun> run =
        modPanel_.beginRun(leadersFile_, [this](modpanel::PaneNote words) {
            generation_.paneWording().show(settings_.outputText, std::move(words));
            writeAll();
        });
    if (!run) return;
    const RunOutcome outcome = generation_.Generate(run->firstId(), run->placing(), run->modTags());
    // The note is added as a further line, so the text of the completed run stays above it; any
    // other outcome leaves the pane as Generate left it.
    if (outcome == RunOutcome::Completed && run->paneNote()) {
        generation_.paneWording().addLine(settings_.outputText, run->paneNote());
        writeAll();
    }
}

void CMarvexDlg::onCancel() {
    modPanel_.remember();
    DialogBase::onCancel();
}

void CMarvexDlg::onPreviewClicked() {
    // The order counts: if the panel refuses, no tags are read and no leader is drawn, and the
    // pane switches to its preview form only after a successful Preview.
    if (modPanel_.beginPreview() && generation_.Preview(modPanel_.definedTags()))
        previewPane_.previewShown(surface(), settings_.outputText);
}

void CMarvexDlg::connectHandlers() {
    // The exchange does not touch these two buttons, so they are bound without the lock.
    surface().on(kGenerate, Event::Clicked, [this] { onGenerateClicked(); });
    surface().on(kPreview, Event::Clicked, [this] { onPreviewClicked(); });
    handle(kAbout, Event::Clicked, &CMarvexDlg::onAboutClicked);
    handle(kStyleList, Event::SelectionChanged, &CMarvexDlg::onNameStyleChanged);
    handle(kSamePortrait, Event::Clicked, &CMarvexDlg::onSamePortraitClicked);
    handle(kSurnameOnly, Event::Clicked, &CMarvexDlg::onRereadClicked);
    handle(kSkillBeforeName, Event::Clicked, &CMarvexDlg::onRereadClicked);
    handle(kFtmCompatible, Event::Clicked, &CMarvexDlg::onRereadClicked);
    handle(kManualCounts, Event::Clicked, &CMarvexDlg::onManualCountsClicked);
    handle(kByIdRange, Event::Clicked, &CMarvexDlg::onByIdRangeClicked);
    handle(kSkillSlider, Event::SliderPainted, &CMarvexDlg::onSliderPainted);
    handle(kSkillEdit, Event::TextChanged, &CMarvexDlg::onSkillEditChanged);
    surface().on(dialogkit::kNoId, Event::Paint, [this] { onPaint(); });
    surface().on(dialogkit::kNoId, Event::ContextMenu,
                 [this](const dialogkit::EventArgs& args) { onContextMenu(args); });
    surface().on(kCmdChinese, Event::Clicked,
                 [this] { onLanguage(leadercore::Language::Chinese); });
    surface().on(kCmdEnglish, Event::Clicked,
                 [this] { onLanguage(leadercore::Language::English); });
}

// Enter lands here through the hidden default button. The base class is not called, so the window
// fills in its preset and stays open.
void CMarvexDlg::onOK() {
    // The preset leaves samePortrait, pictureBase, selectedType, the first ID and the
    // enabled state of 1013 and 1023 as they are.
    CompactSettings& m = settings_;
    m.nameStyle = 2;  // German
    m.surnameOnly = 0;
    m.countryTag = u"usa";
    // All three copies of the skill are set by hand, because the lock in writeAll keeps
    // onSkillEditChanged from doing it.
    m.skillLevel = 5;
    m.skillSlider = 5;
    m.skillEdit = 5;
    m.requireKnownTag = 1;
    m.noOldGuard = 1;
    m.skillBeforeName = 1;
    m.ftmCompatible = 1;
    m.manualCounts = 1;
    m.byIdRange = 0;
    m.landCount = 100;
    m.airCount = 100;
    m.seaCount = 100;
    writeAll();
    // Reads the controls back, so that settings_ ends with what they really hold.
    readAll();
}

void CMarvexDlg::onNameStyleChanged() {
    readAll();
    const std::optional<leadercore::NameStyle> style = styleOfListIndex(settings_.nameStyle);
    const bool surnamesOnly =
        style && catalog::styleHasSurnamesOnly(leadercore::choiceNumber(*style));
    // The style overrides the user's tick both ways: a style with surnames only ticks the box and
    // locks it, while any other, the heading included, unticks and unlocks it.
    settings_.surnameOnly = surnamesOnly ? 1 : 0;
    writeAll();
    surface().setEnabled(kSurnameOnly, !surnamesOnly);
    writeAll();
}

void CMarvexDlg::onSamePortraitClicked() {
    readAll();
    surface().setEnabled(kPictureBase, settings_.samePortrait == 1);
}

void CMarvexDlg::onRereadClicked() {
    readAll();
    writeAll();
}

void CMarvexDlg::onManualCountsClicked() {
    readAll();
    // The two mode boxes exclude each other: unticking this one, manualCounts 0, sets byIdRange to
    // 1.
    settings_.byIdRange = settings_.manualCounts == 1 ? 0 : 1;
    writeAll();
}

void CMarvexDlg::onByIdRangeClicked() {
    readAll();
    settings_.manualCounts = settings_.byIdRange == 1 ? 0 : 1;
    writeAll();
}

void CMarvexDlg::onSliderPainted() {
    readAll();
    // The slider wins here: with 7 on the slider and 3 in the edit, all three copies become 7.
    settings_.skillLevel = settings_.skillSlider;
    settings_.skillEdit = settings_.skillSlider;
    writeAll();
}

void CMarvexDlg::onSkillEditChanged() {
    readAll();
    // Here the edit wins: typing 8 moves the slider and the generation's copy to 8.
    settings_.skillLevel = settings_.skillEdit;
    settings_.skillSlider = settings_.skillEdit;
    writeAll();
}

void CMarvexDlg::onPaint() {
    // A minimised window shows the icon; otherwise the platform's normal paint, which needs
    // nothing from us.
    dialogkit::Surface& s = surface();
    if (!s.isMinimized()) return;
    // The template's size is in dialog units and the icon's in pixels, so it is converted before
    // minimizedIconOrigin subtracts one from the other.
    const dialogkit::PixelRect client =
        s.toPixels({0, 0, dialogTemplate().width, dialogTemplate().height});
    const auto [iconWidth, iconHeight] = s.systemIconSize();
    s.drawIcon(kIconProgram,
               minimizedIconOrigin(client.width, client.height, iconWidth, iconHeight));
}

void CMarvexDlg::onAboutClicked() {
    // Built anew for each click, so it receives the services as they are after any switch of
    // language.
    CAboutDlg about(services());
    about.doModal(this);
}

}  // namespace kolbrin
