#pragma once
// The answer of "检查ID": every ID the folders define more than once, with all its places,
// in a read-only text the user can select and copy from.
#include <string>

#include "dialogkit/dialog_base.h"
#include "records/language.h"

namespace modpanel {

const dialogkit::DialogTemplate& duplicatesDialogTemplate(
    leadercore::Language language = leadercore::Language::Chinese);

class DuplicatesDialog final : public dialogkit::DialogBase {
  public:
    DuplicatesDialog(const dialogkit::Services& services, std::u16string list)
        : DialogBase(services, duplicatesDialogTemplate(services.language)),
          list_(std::move(list)) {}

  protected:
    bool onInitDialog() override;

  private:
    std::u16string list_;
};

}  // namespace modpanel
