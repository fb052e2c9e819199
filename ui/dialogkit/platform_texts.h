#pragma once
// The toolkit's own texts (the buttons of message boxes, the file chooser): they speak the
// language of the programs' windows. On Windows the system's own language speaks them.
#include "records/language.h"

namespace dialogkit {

class PlatformTexts {
  public:
    virtual ~PlatformTexts() = default;
    virtual void use(leadercore::Language language) = 0;
};

}  // namespace dialogkit
