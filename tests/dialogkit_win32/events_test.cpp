// What only the Win32 backend has reasons to test about events: the platform's own styles
// behind them. What both backends promise is tested once in tests/dialogkit_contract.
#include <gtest/gtest.h>

#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include <ostream>
#include <utility>
#include <vector>

#include "dialogkit_win32/test_access.h"
#include "sample_dialog.h"
#include "win32_input.h"
#include "win32_test_services.h"

namespace {

using dialogkit::Event;
using dialogkit::kIdCancel;
using dialogkit::kIdOk;
namespace win32 = dialogkit::win32;
namespace input = dialogkit::testing;

using Fired = std::vector<std::pair<int, Event>>;

class Events : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& row : sample::kControls) listen(row.id);
        listen(sample::kMenuNew);
        surface->showWindow(true);
        SetActiveWindow(dialog());
        input::settle();
        fired.clear();
    }

    void listen(int id) {
        for (Event e :
             {Event::Clicked, Event::SelectionChanged, Event::TextChanged, Event::SliderMoved,
              Event::SliderPainted, Event::ContextMenu, Event::FocusGained}) {
            surface->on(id, e, [this](const dialogkit::EventArgs& a) {
                fired.emplace_back(a.control, a.event);
                lastArgs = a;
            });
        }
    }

    HWND w(int id) { return win32::controlWindow(*surface, id); }
    HWND dialog() { return win32::dialogWindow(*surface); }

    Fired only(Event kind) const {
        Fired kept;
        for (const auto& f : fired) {
            if (f.second == kind) kept.push_back(f);
        }
        return kept;
    }

    dialogkit::testing::Win32TestServices fakes;
    std::unique_ptr<dialogkit::Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
    Fired fired;
    dialogkit::EventArgs lastArgs;
};

TEST_F(Events, TreeCheckBoxesAreThePlatformsStyle) {
    surface->addTreeStyle(sample::kTree, dialogkit::kTreeCheckBoxes);
    EXPECT_NE(GetWindowLongW(w(sample::kTree), GWL_STYLE) & TVS_CHECKBOXES, 0);
}

}  // namespace
