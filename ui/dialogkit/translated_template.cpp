/*
 * Builds a translated copy of a template whose rows and menus live in the object's own vectors,
 * with dialog_ pointing into them. Each vector is therefore filled before anything refers to it.
 */
#include "dialogkit/translated_template.h"

namespace dialogkit {
namespace {

// Returns a view into the glossary or the given text, so their storage must outlive the result.
// The first matching pair wins.
std::u16string_view translated(std::u16string_view text, std::span<const TextPair> glossary) {
    if (text.empty()) return text;
    for (const TextPair& pair : glossary) {
        if (pair.from == text) return pair.to;
    }
    return text;
}

}  // namespace

TranslatedTemplate::TranslatedTemplate(const DialogTemplate& original,
                                       std::span<const TextPair> glossary)
    : controls_(original.controls.begin(), original.controls.end()), dialog_(original) {
    for (ControlSpec& row : controls_) {
        row.caption.text = translated(row.caption.text, glossary);
        row.tip = translated(row.tip, glossary);
    }
    dialog_.caption = translated(original.caption, glossary);
    // Until here dialog_, copied from the original, still refers to the untranslated rows.
    dialog_.controls = controls_;
    if (original.menuBar == nullptr) return;
    for (const MenuSpec& menu : original.menuBar->menus) {
        auto& items = items_.emplace_back(menu.items.begin(), menu.items.end());
        for (MenuItemSpec& item : items) item.caption = translated(item.caption, glossary);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        menus_.push_back({translated(original.menuBar->menus[i].caption, glossary), items_[i]});
    }
    // Set after the last push_back, which could have moved the elements of menus_.
    menuBar_ = {original.menuBar->id, menus_};
    dialog_.menuBar = &menuBar_;
}

}  // namespace dialogkit
