// Marvex's main dialog by keyboard alone, through the neutral input calls: where the focus
// starts, the Tab ring through the dialog, its tab control and the shown page, and the keys
// that change tabs. The same cases hold on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "catalog/catalogs.h"
#include "marvex_dialog_fixture.h"
#include "modpanel/mod_panel_ids.h"
#include "records/catalog_numbers.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
using user::Held;
using user::Key;
using Ids = std::vector<int>;

constexpr int kCountryPage = 2;
// More presses than the ring has stops: a ring that never comes back shows as too long.
constexpr int kMostPresses = 24;

class MarvexKeyboard : public MarvexDialog {
  protected:
    // The control with the focus, a page's before the dialog's: seen from the dialog, a
    // control of a page is inside the tab control.
    int focused() {
        for (int i = 0; i < ids::kPageCount; ++i) {
            const int id = page(i).focusedControl();
            if (id != dialogkit::kNoId) return id;
        }
        return main().focusedControl();
    }

    // The controls Tab (or Shift+Tab) reaches from the focus until it comes back there.
    Ids ring(Held held) {
        const int start = focused();
        Ids seen{start};
        for (int press = 0; press < kMostPresses; ++press) {
            user::pressOnFocus(main(), Key::Tab, held);
            if (focused() == start) return seen;
            seen.push_back(focused());
        }
        return seen;
    }
};

// The start-up disables 1038, which comes before the count boxes: the platform places the
// focus after the start-up, on the first control that can take it.
TEST_F(MarvexKeyboard, StartsWithTheFocusOnTheTabControl) {
    EXPECT_EQ(focused(), ids::kTabs);
}

// The page's controls follow its tab, as on the platform's property sheets; the disabled
// 1038, the hidden button 1 and the controls that take no focus (labels, the pane, the
// progress bar) are passed over.
TEST_F(MarvexKeyboard, TabWalksTheTabsThePageAndTheDialogAndComesBack) {
    user::chooseTab(main(), ids::kTabs, kCountryPage);
    main().setFocus(ids::kTabs);
    const Ids forwards{ids::kTabs,         ids::kCountryTag, ids::kAllowCustomCountry,
                       ids::kManualCounts, ids::kLandCount,  ids::kAirCount,
                       ids::kSeaCount,     ids::kPreview,    ids::kGenerate,
                       ids::kExit};
    EXPECT_EQ(ring({}), forwards);
    const Ids backwards{ids::kTabs,      ids::kExit,         ids::kGenerate,
                        ids::kPreview,   ids::kSeaCount,     ids::kAirCount,
                        ids::kLandCount, ids::kManualCounts, ids::kAllowCustomCountry,
                        ids::kCountryTag};
    EXPECT_EQ(ring({.shift = true}), backwards);
}

// An exclusive group is one stop, at its checked option; the disabled 1070 and 1075 are
// passed over, and Tab goes on into the dialog instead of round the page.
TEST_F(MarvexKeyboard, TheTraitPagesOptionGroupIsOneStopAtItsCheckedOption) {
    constexpr int kTraitPage = 4;
    user::chooseTab(main(), ids::kTabs, kTraitPage);
    user::click(page(kTraitPage), ids::kDistributionNone);
    main().setFocus(ids::kTabs);
    const Ids forwards{ids::kTabs,        ids::kNoOldGuard,       ids::kFtmCompatible,
                       ids::kTraitSlider, ids::kDistributionNone, ids::kManualCounts,
                       ids::kLandCount,   ids::kAirCount,         ids::kSeaCount,
                       ids::kPreview,     ids::kGenerate,         ids::kExit};
    EXPECT_EQ(ring({}), forwards);
}

TEST_F(MarvexKeyboard, TabLeavesAPageForTheDialogAndShiftTabComesBack) {
    user::chooseTab(main(), ids::kTabs, kCountryPage);
    page(kCountryPage).setFocus(ids::kAllowCustomCountry);
    user::pressOnFocus(main(), Key::Tab);
    EXPECT_EQ(focused(), ids::kManualCounts);
    user::pressOnFocus(main(), Key::Tab, {.shift = true});
    EXPECT_EQ(focused(), ids::kAllowCustomCountry);
}

// Freshly opened, before any click: the link has the focus, Tab moves between it and
// 确定, and Enter or Space on the link opens the mail program without closing the box.
TEST_F(MarvexKeyboard, TheAboutBoxAnswersTheKeyboardAtOnce) {
    Ids focus;
    bool endedByTheLink = true;
    fakes.modal.queueDialog([&](dialogkit::Surface& about) {
        user::settle();
        focus.push_back(about.focusedControl());
        for (int press = 0; press < 2; ++press) {
            user::pressOnFocus(about, Key::Tab);
            focus.push_back(about.focusedControl());
        }
        user::pressOnFocus(about, Key::Enter);
        user::pressOnFocus(about, Key::Space);
        endedByTheLink = about.endResult().has_value();
        user::pressOnFocus(about, Key::Tab);
        user::pressOnFocus(about, Key::Enter);
    });
    user::chooseMenuCommand(main(), ids::kCmdAbout);
    EXPECT_EQ(focus, (Ids{ids::kAboutLink, dialogkit::kIdOk, ids::kAboutLink}));
    std::u16string address;
    catalog::fullCatalog().lookup(catalog::kAboutContactEmail, address);
    EXPECT_EQ(fakes.links.opened, (std::vector<std::u16string>(2, u"mailto:" + address)));
    EXPECT_FALSE(endedByTheLink);
}

// The First ID of page 0 had the focus; what is typed after the tab changes reaches neither
// it nor the mode box below the tabs.
TEST_F(MarvexKeyboard, KeysAfterATabChangeReachNoControlOfAHiddenPage) {
    constexpr int kSkillPage = 3;
    page(0).setFocus(modpanel::ids::kFirstId);
    for (int press = 0; press < kSkillPage; ++press)
        user::pressOnFocus(main(), Key::Tab, {.control = true});
    EXPECT_EQ(main().currentIndex(ids::kTabs), kSkillPage);
    user::typeOnFocus(main(), u"5");
    user::pressOnFocus(main(), Key::Space);
    EXPECT_EQ(page(0).text(modpanel::ids::kFirstId), u"590000");
    EXPECT_EQ(main().checkState(ids::kManualCounts), 1);
    EXPECT_EQ(main().checkState(ids::kByIdRange), 0);
    EXPECT_EQ(focused(), ids::kTabs);
}

// A click on a tab hides the page that held the focus too; the focus goes to the tabs.
TEST_F(MarvexKeyboard, AClickedTabTakesTheFocusFromTheHiddenPage) {
    page(0).setFocus(modpanel::ids::kSeed);
    user::chooseTab(main(), ids::kTabs, kCountryPage);
    EXPECT_EQ(focused(), ids::kTabs);
}

// Shift+Tab into a page lands on the checked option of a group no one has visited yet, and
// follows the check when the page moves it (choosing a portrait set turns on 1080).
TEST_F(MarvexKeyboard, ShiftTabIntoThePortraitPageLandsOnItsCheckedOption) {
    constexpr int kPortraitPage = 5;
    const auto firstOptionReachedBackwards = [this] {
        main().setFocus(ids::kManualCounts);
        for (int press = 0; press < kMostPresses; ++press) {
            user::pressOnFocus(main(), Key::Tab, {.shift = true});
            const int at = focused();
            if (at == ids::kPortraitsGenerated || at == ids::kPortraitsFromSet) return at;
        }
        return dialogkit::kNoId;
    };
    user::chooseTab(main(), ids::kTabs, kPortraitPage);
    EXPECT_EQ(firstOptionReachedBackwards(), ids::kPortraitsGenerated);
    user::chooseRow(page(kPortraitPage), ids::kPortraitSetList, 1);
    EXPECT_EQ(firstOptionReachedBackwards(), ids::kPortraitsFromSet);
}

struct TabKeyCase {
    Key key;
    Held held;
    int from;
    int to;
};

void PrintTo(const TabKeyCase& c, std::ostream* os) {
    *os << "tab " << c.from << " to " << c.to;
}

class TabKeys : public MarvexKeyboard, public ::testing::WithParamInterface<TabKeyCase> {};

// From a control of the page, as from anywhere in the window; the last tab is next to the
// first. The tabs take the focus, as on a property sheet: no key goes on into a control of
// a page out of sight.
TEST_P(TabKeys, ChangeTheTabAndItsPageAndFocusTheTabs) {
    const TabKeyCase& c = GetParam();
    user::chooseTab(main(), ids::kTabs, c.from);
    page(kCountryPage).setFocus(ids::kCountryTag);
    if (c.from != kCountryPage) main().setFocus(ids::kLandCount);
    user::pressOnFocus(main(), c.key, c.held);
    EXPECT_EQ(main().currentIndex(ids::kTabs), c.to);
    for (int i = 0; i < ids::kPageCount; ++i) EXPECT_EQ(page(i).isWindowShown(), i == c.to) << i;
    EXPECT_EQ(focused(), ids::kTabs);
}

INSTANTIATE_TEST_SUITE_P(
    CtrlTabAndCtrlPage, TabKeys,
    ::testing::Values(TabKeyCase{Key::Tab, {.control = true}, kCountryPage, 3},
                      TabKeyCase{Key::Tab, {.shift = true, .control = true}, kCountryPage, 1},
                      TabKeyCase{Key::PageDown, {.control = true}, kCountryPage, 3},
                      TabKeyCase{Key::PageUp, {.control = true}, kCountryPage, 1},
                      TabKeyCase{Key::Tab, {.control = true}, ids::kPageCount - 1, 0},
                      TabKeyCase{Key::PageUp, {.control = true}, 0, ids::kPageCount - 1}));

}  // namespace
}  // namespace marvex::testing
