#pragma once
// Where a window opens: a main window centred on its screen's work area, any other centred
// over the window that owns it, as users expect of dialog programs. The same check on both
// backends; a pixel of rounding either way is allowed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dialogkit/surface.h"

namespace dialog_tests {

inline void expectCentredOver(const dialogkit::PixelRect& window,
                              const dialogkit::PixelRect& around) {
    const auto middle = [](int start, int length) { return 2 * start + length; };
    EXPECT_LE(std::abs(middle(window.x, window.width) - middle(around.x, around.width)), 2)
        << window.x << " + " << window.width << " over " << around.x << " + " << around.width;
    EXPECT_LE(std::abs(middle(window.y, window.height) - middle(around.y, around.height)), 2)
        << window.y << " + " << window.height << " over " << around.y << " + " << around.height;
}

}  // namespace dialog_tests
