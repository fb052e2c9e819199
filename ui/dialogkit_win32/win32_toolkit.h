#pragma once
// The Win32 backend's toolkit: builds templates into dialog windows of the platform's own
// dialog manager. Its header names no platform type, so program code can hold one without
// including <windows.h>.
#include <memory>

#include "dialogkit/toolkit.h"

namespace dialogkit::win32 {

class Win32Toolkit final : public Toolkit {
  public:
    // Registers the common control classes the templates use; icons and dialogs come from
    // the running program's resources.
    Win32Toolkit();
    std::unique_ptr<Surface> build(const DialogTemplate& dialog,
                                   const leadercore::StringCatalog& catalog,
                                   Surface* parent = nullptr, int hostControl = kNoId) override;
};

}  // namespace dialogkit::win32
