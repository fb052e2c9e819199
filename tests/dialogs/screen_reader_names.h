#pragma once
// What a screen reader names in a window, read the same way for every program: each row
// that shows no caption of its own but takes the focus has a name, listed controls have
// the names they should in the language shown, and a pane's announcements are heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "assistive_reader.h"
#include "dialogkit/control_names.h"
#include "dialogkit/dialog_template.h"
#include "dialogkit/surface.h"
#include "records/language.h"

namespace dialog_tests {

inline constexpr int kMainDialog = -1;  // the holder of a main dialog's own controls

// A control (of the main dialog or of the page numbered `holder`) and its name in each
// language.
struct NamedControl {
    int holder;
    int id;
    const char16_t* chinese;
    const char16_t* english;
};

// Every row of `dialog`, built on `surface`, that takes its name from a label has one;
// `unnamed` lists the rows that stay hidden.
inline void expectEveryRowNamed(dialogkit::Surface& surface,
                                const dialogkit::DialogTemplate& dialog,
                                std::initializer_list<int> unnamed = {}) {
    for (const dialogkit::ControlSpec& row : dialog.controls) {
        if (!dialogkit::takesLabelName(row) || std::ranges::find(unnamed, row.id) != unnamed.end())
            continue;
        EXPECT_FALSE(dialogkit::testing::reader::nameOf(surface, row.id).empty())
            << "dialog " << dialog.id << " control " << row.id;
    }
}

// Each of `names` is named as it should be in `shown`; `holderOf` gives the surface of a
// control's holder.
template <class HolderOf>
void expectNames(std::span<const NamedControl> names, leadercore::Language shown,
                 HolderOf holderOf) {
    for (const NamedControl& named : names) {
        EXPECT_EQ(dialogkit::testing::reader::nameOf(holderOf(named.holder), named.id),
                  leadercore::inLanguage(shown, named.chinese, named.english))
            << named.id;
    }
}

// Whether `text` was heard announced in control `pane`.
inline bool heardIn(const std::vector<dialogkit::testing::reader::Announcement>& heard, int pane,
                    const std::u16string& text) {
    return std::ranges::any_of(
        heard, [&](const auto& said) { return said.control == pane && said.text == text; });
}

}  // namespace dialog_tests
