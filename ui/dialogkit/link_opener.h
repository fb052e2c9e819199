#pragma once
// Opens a link target such as "mailto:..." with the desktop's handler; the result is not
// reported, as the About box does not care.
#include <string_view>

namespace dialogkit {

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    virtual void open(std::u16string_view target) = 0;
};

}  // namespace dialogkit
