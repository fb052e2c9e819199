// Every template of Marvex and its tools built by the backend and checked through the
// surface: controls, placement in dialog units, captions and start states.
#include <gtest/gtest.h>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "dialog_templates.h"
#include "icon_resources.h"
#include "marvex_ids.h"
#include "music/music_files_template.h"
#include "settings_transfer/settings_transfer_template.h"
#include "template_check.h"

namespace {

namespace ids = marvex::ids;

// Both cases build through the same fakes' toolkit and hand the same catalog to the builder and to
// the checker, so a caption that differs points at the build and not at two sets of strings.
class MarvexTemplates : public ::testing::Test {
  protected:
    dialogkit::testing::BackendServices fakes{marvex::iconTable()};
    const leadercore::StringCatalog& catalog = catalog::fullCatalog();
};

TEST_F(MarvexTemplates, TheMainDialogAndItsPagesAreBuiltAsTheirTemplatesSay) {
    auto main = fakes.toolkit.build(marvex::mainDialogTemplate(), catalog);
    dialog_tests::expectBuiltAsTemplateSays(*main, marvex::mainDialogTemplate(), catalog);
    for (int index = 0; index < ids::kPageCount; ++index) {
        SCOPED_TRACE("page " + std::to_string(index));
        const auto& page = marvex::pageTemplate(index);
        // A page is built with the main dialog as its parent and the tab control as the place it
        // sits in, so main has to stay alive until the loop is done.
        auto built = fakes.toolkit.build(page, catalog, main.get(), ids::kTabs);
        dialog_tests::expectBuiltAsTemplateSays(*built, page, catalog);
    }
}

TEST_F(MarvexTemplates, TheAboutBoxAndTheToolDialogsAreBuiltAsTheirTemplatesSay) {
    // The templates are listed by address because an initializer list cannot hold references. Each
    // one is built without a parent, unlike the pages above.
    for (const dialogkit::DialogTemplate* dialog :
         {&marvex::aboutDialogTemplate(), &marvex::music::musicFilesTemplate(),
          &marvex::settings_transfer::settingsTransferTemplate()}) {
        SCOPED_TRACE("dialog " + std::to_string(dialog->id));
        auto built = fakes.toolkit.build(*dialog, catalog);
        dialog_tests::expectBuiltAsTemplateSays(*built, *dialog, catalog);
    }
}

}  // namespace
