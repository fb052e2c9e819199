#pragma once
// CSETTINGS, dialog 152: a tree of setting groups and the import and export buttons. The
// button of its mode exports the main dialog's settings of the ticked groups to a settings
// file, or imports one into the main dialog and its pages; 1097 says that it was done only
// once it was, and otherwise why not.
#include <filesystem>
#include <optional>

#include "dialogkit/dialog_base.h"
#include "settings/snapshot_settings.h"
#include "settings_transfer/transfer_target.h"

namespace marvex::settings_transfer {

enum class TransferMode { Import = 1, Export = 2 };

class CSETTINGS final : public dialogkit::DialogBase {
  public:
    CSETTINGS(const dialogkit::Services& services, TransferMode mode, TransferTarget target);

    TransferMode mode() const { return mode_; }

  protected:
    bool onInitDialog() override;

  private:
    void buildTree();
    void onImport();
    void onExport();
    leadercore::SettingGroups tickedGroups() const;
    void sayFailed(bool exporting, std::u16string_view reason);

    TransferMode mode_;
    TransferTarget target_;
};

}  // namespace marvex::settings_transfer
