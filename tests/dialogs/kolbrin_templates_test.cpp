// Every template of Kolbrin built by the backend and checked through the surface: controls,
// placement in dialog units, captions and start states.
#include <gtest/gtest.h>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "dialog_templates.h"
#include "icon_resources.h"
#include "template_check.h"

namespace {

TEST(KolbrinTemplates, BothDialogsAreBuiltAsTheirTemplatesSay) {
    dialogkit::testing::BackendServices fakes{kolbrin::iconTable()};
    const leadercore::StringCatalog& catalog = catalog::compactCatalog();
    for (const dialogkit::DialogTemplate* dialog :
         {&kolbrin::mainDialogTemplate(), &kolbrin::aboutDialogTemplate()}) {
        SCOPED_TRACE("dialog " + std::to_string(dialog->id));
        auto built = fakes.toolkit.build(*dialog, catalog);
        dialog_tests::expectBuiltAsTemplateSays(*built, *dialog, catalog);
    }
}

}  // namespace
