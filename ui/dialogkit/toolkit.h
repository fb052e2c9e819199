#pragma once
// Makes surfaces from templates. The Qt backend is one implementation; dialog code sees only
// this interface.
#include <memory>

#include "dialogkit/dialog_template.h"
#include "dialogkit/surface.h"
#include "records/string_catalog.h"

namespace dialogkit {

class Toolkit {
  public:
    virtual ~Toolkit() = default;
    // Builds every control of `dialog`; captions with a catalog number come from `catalog`.
    // A Child dialog is placed inside control `hostControl` of `parent`; a Popup dialog is
    // owned by `parent` when there is one.
    virtual std::unique_ptr<Surface> build(const DialogTemplate& dialog,
                                           const leadercore::StringCatalog& catalog,
                                           Surface* parent = nullptr, int hostControl = kNoId) = 0;
};

}  // namespace dialogkit
