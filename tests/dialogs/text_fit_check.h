#pragma once
// Every text a dialog shows fits its control's rectangle at the resolutions users run:
// each caption, each list entry and the row of tabs, measured with the backend's fonts
// (text_room.h). A text that does not fit is named with its room. The English texts are
// ours and must fit; the Chinese texts and every rectangle are the fixed layout, which
// this toolkit's fonts do not always hold, so those are measured and listed, not judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "chinese_text.h"
#include "dialogkit/dialog_template.h"
#include "dialogkit/surface.h"
#include "dialogkit/template_rows.h"
#include "records/string_catalog.h"
#include "records/utf.h"
#include "text_room.h"

namespace dialog_tests {

inline constexpr int kDpis[] = {96, 120, 144};

// The entries code puts into a list (or the tabs into a tab control) of a dialog.
struct ListTexts {
    int id;
    std::vector<std::u16string> texts;
    // For a row of tabs: the fixed Chinese captions. Where the platform's smallest tab
    // makes even those need more than the control's width (the tabs then scroll, as the
    // platform's own do), the texts must need no more room than they.
    std::vector<std::u16string> chinese = {};
};

inline std::string roomText(const dialogkit::testing::TextRoom& room) {
    return std::to_string(room.neededWidth) + "x" + std::to_string(room.neededHeight) + " in " +
           std::to_string(room.width) + "x" + std::to_string(room.height);
}

// A group's caption ends before a check box that sits on its title line.
inline dialogkit::ControlSpec captionRowOf(const dialogkit::DialogTemplate& dialog,
                                           const dialogkit::ControlSpec& group) {
    dialogkit::ControlSpec row = group;
    constexpr int kTitleLine = 8;
    constexpr int kClosedDropDownHeight = 12;  // the row's height holds the open list
    for (const dialogkit::ControlSpec& other : dialog.controls) {
        const int height = other.kind == dialogkit::ControlKind::DropDownList
                               ? kClosedDropDownHeight
                               : other.rect.height;
        const bool onTitleLine =
            other.rect.y < group.rect.y + kTitleLine && other.rect.y + height > group.rect.y;
        if ((other.flags & dialogkit::kHidden) != 0) continue;
        if (&other != &group && other.kind != dialogkit::ControlKind::GroupBox && onTitleLine &&
            other.rect.x > group.rect.x && other.rect.x < group.rect.x + group.rect.width) {
            row.rect.width = std::min(row.rect.width, other.rect.x - group.rect.x);
        }
    }
    return row;
}

inline const dialogkit::ControlSpec* rowOf(const dialogkit::DialogTemplate& dialog, int id) {
    for (const dialogkit::ControlSpec& row : dialog.controls) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

enum class Judge { MustFit, ListOnly };
// English texts hold no Chinese character and start with no blank; the Chinese ones are
// as the program has always shown them (" reserved" included).
enum class Wording { Chinese, English };

// What a language of ours must never show: a word left in Chinese, or a caption that starts
// with a blank.
inline void expectOwnWords(Wording wording, std::u16string_view text, const std::string& what) {
    if (wording != Wording::English || text.empty()) return;
    EXPECT_FALSE(holdsChinese(text)) << what;
    EXPECT_NE(text.front(), u' ') << what;
}

inline void checkEveryText(dialogkit::Surface& surface, const dialogkit::DialogTemplate& dialog,
                           const leadercore::StringCatalog& catalog, Judge judge,
                           std::span<const ListTexts> lists = {},
                           Wording wording = Wording::Chinese) {
    using dialogkit::testing::TextRoom;
    const auto expectFits = [judge](const TextRoom& room, const std::string& what) {
        if (judge == Judge::MustFit) {
            EXPECT_TRUE(room.fits()) << what << " needs " << roomText(room);
        } else if (!room.fits()) {
            std::cout << "fixed Chinese layout: " << what << " needs " << roomText(room) << "\n";
        }
    };
    expectOwnWords(wording, dialog.caption, "title of dialog " + std::to_string(dialog.id));
    for (const int dpi : kDpis) {
        for (const dialogkit::ControlSpec& row : dialog.controls) {
            // A hidden label shows nothing: it names a control for assistive tools.
            expectOwnWords(wording, row.tip, "tip of " + std::to_string(row.id));
            if (!dialogkit::showsCaption(row.kind) || (row.flags & dialogkit::kHidden)) continue;
            const std::u16string text = dialogkit::captionText(row.caption, catalog);
            if (text.empty()) continue;
            expectOwnWords(wording, text, "\"" + leadercore::toUtf8(text) + "\"");
            const dialogkit::ControlSpec measured =
                row.kind == dialogkit::ControlKind::GroupBox ? captionRowOf(dialog, row) : row;
            const TextRoom room =
                dialogkit::testing::captionRoom(surface, dialog, measured, text, dpi);
            expectFits(room, "dialog " + std::to_string(dialog.id) + " at " + std::to_string(dpi) +
                                 " dpi: \"" + leadercore::toUtf8(text) + "\"");
        }
        for (const ListTexts& list : lists) {
            const dialogkit::ControlSpec* row = rowOf(dialog, list.id);
            ASSERT_NE(row, nullptr) << list.id;
            for (const std::u16string& text : list.texts)
                expectOwnWords(wording, text, "\"" + leadercore::toUtf8(text) + "\"");
            if (row->kind == dialogkit::ControlKind::TabControl) {
                TextRoom room =
                    dialogkit::testing::tabsRoom(surface, dialog, *row, list.texts, dpi);
                if (!list.chinese.empty()) {
                    const TextRoom fixedRoom =
                        dialogkit::testing::tabsRoom(surface, dialog, *row, list.chinese, dpi);
                    room.width = std::max(room.width, fixedRoom.neededWidth);
                }
                expectFits(room, "tabs of dialog " + std::to_string(dialog.id) + " at " +
                                     std::to_string(dpi) + " dpi");
                continue;
            }
            for (const std::u16string& text : list.texts) {
                const TextRoom room =
                    dialogkit::testing::itemRoom(surface, dialog, *row, text, dpi);
                expectFits(room, "list " + std::to_string(list.id) + " at " + std::to_string(dpi) +
                                     " dpi: \"" + leadercore::toUtf8(text) + "\"");
            }
        }
    }
}

// Entries first to first + count - 1 of `catalog`.
inline std::vector<std::u16string> catalogRun(const leadercore::StringCatalog& catalog, int first,
                                              int count) {
    std::vector<std::u16string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(catalog.text(static_cast<std::uint16_t>(first + i)));
    return texts;
}

}  // namespace dialog_tests
