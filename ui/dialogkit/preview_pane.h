#pragma once
// Which texts an output pane wraps: every message, so that a long one (a path, a list of too
// many files) can be read whole inside the pane, but not a preview, whose lines are a
// leader's definition and stay whole as the game reads them.
#include <string>
#include <utility>

#include "dialogkit/surface.h"

namespace dialogkit {

class PreviewPane {
  public:
    explicit PreviewPane(int pane) : pane_(pane) {}

    // The pane shows the lines of a preview from now on.
    void previewShown(Surface& surface, std::u16string preview) {
        preview_ = std::move(preview);
        surface.setWordWrap(pane_, preview_.empty());
    }
    // The data exchange has put `shown` into the pane: anything but the preview wraps.
    void textShown(Surface& surface, const std::u16string& shown) const {
        surface.setWordWrap(pane_, shown.empty() || shown != preview_);
    }

  private:
    int pane_;
    std::u16string preview_;
};

}  // namespace dialogkit
