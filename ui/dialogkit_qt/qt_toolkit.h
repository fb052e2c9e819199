#pragma once
// The Qt backend's toolkit: builds templates into Qt widgets. Its header names no Qt type,
// so program code can hold one without including Qt.
#include <memory>

#include "dialogkit/platform.h"
#include "dialogkit/toolkit.h"

namespace dialogkit::qt {

using dialogkit::IconTable;

class QtToolkit final : public Toolkit {
  public:
    explicit QtToolkit(IconTable icons) : icons_(std::move(icons)) {}
    std::unique_ptr<Surface> build(const DialogTemplate& dialog,
                                   const leadercore::StringCatalog& catalog,
                                   Surface* parent = nullptr, int hostControl = kNoId) override;
    const IconTable& icons() const { return icons_; }

  private:
    IconTable icons_;
};

}  // namespace dialogkit::qt
