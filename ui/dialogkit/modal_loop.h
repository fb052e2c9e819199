#pragma once
// Everything that waits for the user besides message boxes: modal dialogs and pop-up menus.
// Tests substitute a loop that runs a script instead of waiting.
#include "dialogkit/surface.h"

namespace dialogkit {

class ModalLoop {
  public:
    virtual ~ModalLoop() = default;
    // Shows `dialog` modally; returns the result it ended with.
    virtual int runDialog(Surface& dialog) = 0;
    // Shows `menu` at `screenPos`; returns the chosen command, 0 when none was chosen.
    virtual int trackPopupMenu(Surface& owner, const MenuSpec& menu, Point screenPos) = 0;
};

// The production loop: the surface's own blocking calls.
class BlockingModalLoop final : public ModalLoop {
  public:
    int runDialog(Surface& dialog) override { return dialog.execModal(); }
    int trackPopupMenu(Surface& owner, const MenuSpec& menu, Point screenPos) override {
        return owner.execPopupMenu(menu, screenPos);
    }
};

}  // namespace dialogkit
