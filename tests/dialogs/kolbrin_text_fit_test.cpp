// Every English text of both Kolbrin windows fits its control at 96, 120 and 144 dots per
// inch; the fixed Chinese layout is measured the same way and its overflows listed.
#include <gtest/gtest.h>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "dialog_templates.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "message_walk.h"
#include "records/catalog_numbers.h"
#include "records/language.h"
#include "text_fit_check.h"

namespace kolbrin {
namespace {

using dialog_tests::catalogRun;
using dialog_tests::ListTexts;
using leadercore::Language;

// The language a case runs in, as its name says it.
constexpr std::string_view kChineseName = "Chinese";
// Both names end up in test names, where only letters, digits and underscores are allowed.
constexpr std::string_view kEnglishName = "English";

// The parameter selects the template, the catalog, the wording and the judgement together. A test
// that took one of them from the other language would measure texts against the wrong layout.
class KolbrinTextFit : public ::testing::TestWithParam<Language> {
  protected:
    const leadercore::StringCatalog& catalog() const { return catalog::compactCatalog(GetParam()); }
    // The Chinese value comes first and the English second, here and in judge().
    dialog_tests::Wording wording() const {
        return leadercore::inLanguage(GetParam(), dialog_tests::Wording::Chinese,
                                      dialog_tests::Wording::English);
    }
    // An overflow fails the English run but is merely listed in the Chinese one, whose layout is
    // fixed.
    dialog_tests::Judge judge() const {
        return leadercore::inLanguage(GetParam(), dialog_tests::Judge::ListOnly,
                                      dialog_tests::Judge::MustFit);
    }
    // Declared in the fixture, so it outlives the surface that each test builds from its toolkit.
    dialogkit::testing::BackendServices fakes{iconTable()};
};

TEST_P(KolbrinTextFit, TheMainDialogAndItsLists) {
    const dialogkit::DialogTemplate& dialog = mainDialogTemplate(GetParam());
    // The rows of the two lists are handed over separately, each as a run of catalog entries given
    // by its first entry and its count.
    const ListTexts lists[] = {
        {ids::kStyleList, catalogRun(catalog(), catalog::compact::kStyleListFirst,
                                     catalog::compact::kStyleListCount)},
        {ids::kTypeList,
         catalogRun(catalog(), catalog::compact::kTypeListFirst, catalog::compact::kTypeListCount)},
    };
    const auto surface = fakes.toolkit.build(dialog, catalog());
    dialog_tests::checkEveryText(*surface, dialog, catalog(), judge(), lists, wording());
}

TEST_P(KolbrinTextFit, TheAboutBox) {
    const dialogkit::DialogTemplate& dialog = aboutDialogTemplate(GetParam());
    const auto surface = fakes.toolkit.build(dialog, catalog());
    // The empty braces stand for the lists, as none are passed for this window; the wording has to
    // stay in the last place.
    dialog_tests::checkEveryText(*surface, dialog, catalog(), judge(), {}, wording());
}

// A plain test without a parameter, because it needs both languages at once: each dialog's Chinese
// template is compared with its English one.
TEST(KolbrinWords, EveryTextThatChangesWithTheLanguageIsAMessageOfTheRegistry) {
    using dialog_tests::expectWordsFromTheRegistry;
    expectWordsFromTheRegistry(mainDialogTemplate(Language::Chinese),
                               mainDialogTemplate(Language::English));
    expectWordsFromTheRegistry(aboutDialogTemplate(Language::Chinese),
                               aboutDialogTemplate(Language::English));
}

// Runs the two parameterised tests once per language, four in all.
INSTANTIATE_TEST_SUITE_P(BothLanguages, KolbrinTextFit,
                         ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) {
                             // A string_view does not convert to std::string implicitly, so the
                             // conversion is written out.
                             return std::string(
                                 leadercore::inLanguage(info.param, kChineseName, kEnglishName));
                         });

}  // namespace
}  // namespace kolbrin
