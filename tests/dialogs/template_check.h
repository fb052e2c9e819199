#pragma once
// Checks a built dialog against its template through the surface alone, so the same check
// holds on both backends: every numbered row has its control, placed where the dialog's
// own dialog units put it, with the row's caption and start states.
#include <gtest/gtest.h>

#include <string>

#include "dialogkit/dialog_template.h"
#include "dialogkit/surface.h"
#include "records/string_catalog.h"

namespace dialog_tests {

inline bool showsItsCaption(dialogkit::ControlKind kind) {
    using K = dialogkit::ControlKind;
    switch (kind) {
        case K::PushButton:
        case K::DefaultPushButton:
        case K::CheckBox:
        case K::RadioButton:
        case K::GroupBox:
        case K::Label:
        case K::LabelNoWrap:
            return true;
        default:
            return false;
    }
}

inline void expectBuiltAsTemplateSays(dialogkit::Surface& surface,
                                      const dialogkit::DialogTemplate& dialog,
                                      const leadercore::StringCatalog& catalog) {
    EXPECT_EQ(surface.title(), dialog.caption);
    for (const dialogkit::ControlSpec& row : dialog.controls) {
        if (row.id == dialogkit::kNoId) continue;
        SCOPED_TRACE("control " + std::to_string(row.id));
        ASSERT_TRUE(surface.hasControl(row.id));
        const dialogkit::PixelRect wanted = surface.toPixels(row.rect);
        const dialogkit::PixelRect placed = surface.controlRect(row.id);
        EXPECT_EQ(placed.x, wanted.x);
        EXPECT_EQ(placed.y, wanted.y);
        // The platform's icon control takes its picture's size (32x32), whatever the row
        // says; Qt keeps the row's size. Both start where the row says.
        if (row.kind != dialogkit::ControlKind::Icon) {
            EXPECT_EQ(placed.width, wanted.width);
            // A drop-down list is as high as its closed box; its row's height holds the list.
            if (row.kind != dialogkit::ControlKind::DropDownList) {
                EXPECT_EQ(placed.height, wanted.height);
            }
        }
        EXPECT_EQ(surface.isEnabled(row.id), (row.flags & dialogkit::kDisabled) == 0);
        EXPECT_EQ(surface.isShown(row.id), (row.flags & dialogkit::kHidden) == 0);
        EXPECT_EQ(surface.toolTip(row.id), row.tip);
        if (showsItsCaption(row.kind)) {
            std::u16string caption(row.caption.text);
            if (row.caption.entry != 0) catalog.lookup(row.caption.entry, caption);
            EXPECT_EQ(surface.text(row.id), caption);
        }
        if (row.kind == dialogkit::ControlKind::CheckBox ||
            row.kind == dialogkit::ControlKind::RadioButton) {
            EXPECT_EQ(surface.checkState(row.id), (row.flags & dialogkit::kChecked) ? 1 : 0);
        }
    }
}

}  // namespace dialog_tests
