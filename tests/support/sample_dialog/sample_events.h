#pragma once
// The sample dialog shown and active on the backend of the build, with every control's
// reports recorded in their order: the fixture of the event cases both backends keep and of
// each backend's own.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "backend_services.h"
#include "dialog_input.h"
#include "sample_dialog.h"

namespace sample {

using Fired = std::vector<std::pair<int, dialogkit::Event>>;

#ifdef _WIN32
// The platform reports the shown window's first focus change late, whenever the display
// gets round to it, and paints a control when it likes: the cases look past focus and
// painting reports they did not ask for.
inline constexpr bool kReportsOnlyWhatTheCaseCaused = false;
#else
// Qt reports nothing but what the case caused, so the cases look at every report.
inline constexpr bool kReportsOnlyWhatTheCaseCaused = true;
#endif

class RecordedEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& row : kControls) listen(row.id);
        listen(kMenuNew);
        surface->showWindow(true);
        dialogkit::testing::user::activate(*surface);
        // The shown window's first painting comes in a round after it is shown.
        dialogkit::testing::user::settle();
        fired.clear();
    }

    void listen(int id) {
        using dialogkit::Event;
        for (Event e :
             {Event::Clicked, Event::SelectionChanged, Event::TextChanged, Event::SliderMoved,
              Event::SliderPainted, Event::ContextMenu, Event::FocusGained}) {
            surface->on(id, e, [this](const dialogkit::EventArgs& a) {
                fired.emplace_back(a.control, a.event);
                lastArgs = a;
            });
        }
    }

    Fired only(dialogkit::Event kind) const {
        Fired kept;
        for (const auto& f : fired) {
            if (f.second == kind) kept.push_back(f);
        }
        return kept;
    }

    // What the case's own input and calls reported (see kReportsOnlyWhatTheCaseCaused).
    Fired reported() const {
        if (kReportsOnlyWhatTheCaseCaused) return fired;
        Fired kept;
        for (const auto& f : fired) {
            if (f.second != dialogkit::Event::FocusGained &&
                f.second != dialogkit::Event::SliderPainted) {
                kept.push_back(f);
            }
        }
        return kept;
    }

    // New texts for the menu bar: "&File" with "&New", a separator and "&Options".
    void retitleMenus() {
        const dialogkit::MenuItemSpec items[] = {
            {kMenuNew, u"&New"},
            {0, {}, dialogkit::MenuItemKind::Separator},
            {kMenuGrayed, u"&Options"},
        };
        const dialogkit::MenuSpec menus[] = {{u"&File", items}};
        surface->setMenuTexts({170, menus});
    }

    dialogkit::testing::BackendServices fakes;
    std::unique_ptr<dialogkit::Surface> surface = fakes.toolkit.build(kDialog, catalog());
    Fired fired;
    dialogkit::EventArgs lastArgs;
};

}  // namespace sample
