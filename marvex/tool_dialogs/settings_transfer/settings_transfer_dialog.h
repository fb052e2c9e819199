#pragma once
// CSETTINGS, dialog 152: a tree of setting names and the import and export buttons. It
// transfers nothing yet; the button of its mode only reports success.
#include "dialogkit/dialog_base.h"

namespace marvex::settings_transfer {

enum class TransferMode { Import = 1, Export = 2 };

class CSETTINGS final : public dialogkit::DialogBase {
  public:
    CSETTINGS(const dialogkit::Services& services, TransferMode mode);

    TransferMode mode() const { return mode_; }

  protected:
    bool onInitDialog() override;

  private:
    void buildTree();

    TransferMode mode_;
};

}  // namespace marvex::settings_transfer
