#pragma once
// A dialog template in another language: the same rows, rectangles and numbers, with each
// literal text (title, captions, menus) replaced through a glossary of that dialog. Catalog
// captions stay numbers: the other language's catalog answers them.
#include <span>
#include <vector>

#include "dialogkit/dialog_template.h"

namespace dialogkit {

struct TextPair {
    std::u16string_view from;
    std::u16string_view to;
};

class TranslatedTemplate {
  public:
    // Texts the glossary lacks stay as they are (names, numbers, "MS Shell Dlg").
    TranslatedTemplate(const DialogTemplate& original, std::span<const TextPair> glossary);
    TranslatedTemplate(const TranslatedTemplate&) = delete;
    TranslatedTemplate& operator=(const TranslatedTemplate&) = delete;

    const DialogTemplate& get() const { return dialog_; }

  private:
    std::vector<ControlSpec> controls_;
    std::vector<std::vector<MenuItemSpec>> items_;
    std::vector<MenuSpec> menus_;
    MenuBarSpec menuBar_;
    DialogTemplate dialog_;
};

}  // namespace dialogkit
