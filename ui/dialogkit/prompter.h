#pragma once
// Every message box goes through a Prompter: production shows a modal box with one OK
// button, tests record the texts.
#include <string_view>

namespace dialogkit {

enum class BoxIcon { Warning, Stop };

class Prompter {
  public:
    virtual ~Prompter() = default;
    virtual void message(BoxIcon icon, std::u16string_view text) = 0;
    void warning(std::u16string_view text) { message(BoxIcon::Warning, text); }
};

}  // namespace dialogkit
