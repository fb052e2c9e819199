// Every English text of every Marvex window fits its control at 96, 120 and 144 dots per
// inch; the fixed Chinese layout is measured the same way and its overflows listed.
#include <gtest/gtest.h>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "dialog_templates.h"
#include "icon_resources.h"
#include "marvex_ids.h"
#include "message_walk.h"
#include "modpanel/duplicates_dialog.h"
#include "music/music_files_template.h"
#include "records/catalog_numbers.h"
#include "records/language.h"
#include "settings_transfer/settings_transfer_template.h"
#include "text_fit_check.h"

namespace marvex {
namespace {

using dialog_tests::catalogRun;
using dialog_tests::ListTexts;
using leadercore::Language;

// The language a case runs in, as its name says it.
constexpr std::string_view kChineseName = "Chinese";
// Both names end up in the names of the test cases, where GoogleTest accepts only letters, digits
// and underscores.
constexpr std::string_view kEnglishName = "English";

// Each TEST_P here runs once per language. GetParam() picks the template, the catalog, the wording
// and the judge together, so a case never measures the texts of one language by the rules of the
// other.
class MarvexTextFit : public ::testing::TestWithParam<Language> {
  protected:
    // A page is built inside the main dialog's tab control, as the program builds it.
    void expectFits(const dialogkit::DialogTemplate& dialog,
                    std::span<const ListTexts> lists = {}) {
        const bool page = dialog.kind == dialogkit::DialogKind::Child;
        // Only a child dialog needs a host. For any other kind the host stays null and the surface
        // is built with kNoId. The host is declared before the surface so that it is destroyed
        // after it.
        const auto host =
            page ? fakes.toolkit.build(mainDialogTemplate(GetParam()), catalog()) : nullptr;
        const auto surface = fakes.toolkit.build(dialog, catalog(), host.get(),
                                                 page ? ids::kTabs : dialogkit::kNoId);
        dialog_tests::checkEveryText(*surface, dialog, catalog(), judge(), lists, wording());
    }
    // A page is a child window: the platform makes it only inside its tab control.
    void expectPageFits(const dialogkit::DialogTemplate& page, std::span<const ListTexts> lists) {
        // A new main dialog is built for each page, in the same language as the page, and outlives
        // the page's surface.
        const auto main = fakes.toolkit.build(mainDialogTemplate(GetParam()), catalog());
        const auto surface = fakes.toolkit.build(page, catalog(), main.get(), ids::kTabs);
        dialog_tests::checkEveryText(*surface, page, catalog(), judge(), lists, wording());
    }
    const leadercore::StringCatalog& catalog() const { return catalog::fullCatalog(GetParam()); }

    dialog_tests::Wording wording() const {
        return leadercore::inLanguage(GetParam(), dialog_tests::Wording::Chinese,
                                      dialog_tests::Wording::English);
    }
    // Chinese runs with ListOnly because its layout is fixed and overflows are only reported;
    // English runs with MustFit, so a text that is too wide fails the case.
    dialog_tests::Judge judge() const {
        return leadercore::inLanguage(GetParam(), dialog_tests::Judge::ListOnly,
                                      dialog_tests::Judge::MustFit);
    }
    dialogkit::testing::BackendServices fakes{iconTable()};
};

TEST_P(MarvexTextFit, TheMainDialogAndItsTabs) {
    // A tab control's captions are not in its template row, so they are handed over as a list. The
    // second run is Chinese in both passes; when the case itself runs in Chinese, the two runs
    // hold the same texts.
    const ListTexts tabs[] = {
        {ids::kTabs, catalogRun(catalog(), catalog::full::kTabCaptionFirst, ids::kPageCount),
         catalogRun(catalog::fullCatalog(Language::Chinese), catalog::full::kTabCaptionFirst,
                    ids::kPageCount)}};
    expectFits(mainDialogTemplate(GetParam()), tabs);
}

TEST_P(MarvexTextFit, EverySettingsPageAndItsLists) {
    const ListTexts lists[] = {
        {ids::kNameStyleList,
         catalogRun(catalog(), catalog::full::kNameStyleFirst, catalog::full::kNameStyleCount)},
        {ids::kPortraitSetList,
         catalogRun(catalog(), catalog::full::kPortraitSetFirst, catalog::full::kPortraitSetCount)},
    };
    for (int page = 0; page < ids::kPageCount; ++page) {
        const dialogkit::DialogTemplate& dialog = pageTemplate(page, GetParam());
        // Each page gets only the lists whose control it has: rowOf() gives null for a list that
        // sits on another page, and a page with neither list is checked with an empty span.
        std::vector<ListTexts> own;
        for (const ListTexts& list : lists) {
            if (dialog_tests::rowOf(dialog, list.id) != nullptr) own.push_back(list);
        }
        expectPageFits(dialog, own);
    }
}

TEST_P(MarvexTextFit, TheAboutBoxTheMusicListAndTheTransferDialog) {
    expectFits(aboutDialogTemplate(GetParam()));
    expectFits(music::musicFilesTemplate(GetParam()));
    expectFits(settings_transfer::settingsTransferTemplate(GetParam()));
}

// The list of IDs defined twice is the mod controls' own dialog, the same in both programs.
TEST_P(MarvexTextFit, TheListOfIdsDefinedTwice) {
    expectFits(modpanel::duplicatesDialogTemplate(GetParam()));
}

// Every message the windows of either program may show, in this language.
TEST_P(MarvexTextFit, EveryMessageOfTheRegistryIsThereInOurOwnWords) {
    dialog_tests::expectEveryMessagePresentAndOwnWords(GetParam());
}

// A plain TEST, as it compares the two languages with each other and would only repeat itself if
// run once per language.
TEST(MarvexWords, EveryEnglishMessageTakesTheValuesOfTheChineseOne) {
    dialog_tests::expectEveryEnglishMessageTakesTheChineseValues();
}

TEST(MarvexWords, EveryTextThatChangesWithTheLanguageIsAMessageOfTheRegistry) {
    using dialog_tests::expectWordsFromTheRegistry;
    constexpr Language kChinese = Language::Chinese;
    constexpr Language kEnglish = Language::English;
    // The Chinese template goes first in each pair. The texts are compared by position and the
    // first one is looked up in the Chinese table, so swapped arguments would fail on every text
    // that differs.
    expectWordsFromTheRegistry(mainDialogTemplate(kChinese), mainDialogTemplate(kEnglish));
    for (int page = 0; page < ids::kPageCount; ++page)
        expectWordsFromTheRegistry(pageTemplate(page, kChinese), pageTemplate(page, kEnglish));
    expectWordsFromTheRegistry(aboutDialogTemplate(kChinese), aboutDialogTemplate(kEnglish));
    expectWordsFromTheRegistry(music::musicFilesTemplate(kChinese),
                               music::musicFilesTemplate(kEnglish));
    expectWordsFromTheRegistry(settings_transfer::settingsTransferTemplate(kChinese),
                               settings_transfer::settingsTransferTemplate(kEnglish));
    // A new dialog must be added here and to the fit cases above by hand; nothing collects the
    // templates by itself.
    expectWordsFromTheRegistry(modpanel::duplicatesDialogTemplate(kChinese),
                               modpanel::duplicatesDialogTemplate(kEnglish));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MarvexTextFit,
                         ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) {
                             // inLanguage() picks one of two string views, and the name generator
                             // has to return a std::string, hence the explicit conversion.
                             return std::string(
                                 leadercore::inLanguage(info.param, kChineseName, kEnglishName));
                         });

}  // namespace
}  // namespace marvex
