/*
 * Takes a dialog from window to result: create() builds the surface, wires OK and Cancel and calls
 * the start-up hook, and doModal() adds the modal loop and the teardown. Values pass through
 * updateData(), which hands doDataExchange() a fresh exchange for each pass. Before create() and
 * after destroy() there is no surface, so calls that use it need a created dialog.
 */
#include "dialogkit/dialog_base.h"

#include <algorithm>

#include "dialogkit/template_rows.h"

namespace dialogkit {

// Keeps the address of the template, not a copy, so the template must outlive the dialog or its
// replacement through retranslate().
DialogBase::DialogBase(const Services& services, const DialogTemplate& dialogTemplate)
    : services_(services), template_(&dialogTemplate) {}

DialogBase::~DialogBase() = default;

void DialogBase::create(DialogBase* parent, int hostControl) {
    surface_ = services_.toolkit.build(*template_, services_.catalog,
                                       parent ? &parent->surface() : nullptr, hostControl);
    surface_->on(kIdOk, Event::Clicked, [this] { onOK(); });
    surface_->on(kIdCancel, Event::Clicked, [this] { onCancel(); });
    // As on the platform, the start-up answers whether the focus is still to be placed:
    // after the start-up, so a control it disables or hides is never the one chosen. A
    // page leaves the focus to the dialog that holds it.
    if (onInitDialog() && template_->kind == DialogKind::Popup) surface_->focusFirstControl();
}

int DialogBase::doModal(DialogBase* owner) {
    create(owner);
    const int result = services_.modal.runDialog(*surface_);
    destroy();
    return result;
}

void DialogBase::destroy() {
    surface_.reset();
}

bool DialogBase::updateData(bool save) {
    DataExchange exchange(*surface_, services_.prompter, save ? Direction::Save : Direction::Load,
                          services_.language);
    doDataExchange(exchange);
    return !exchange.failed();
}

void DialogBase::retranslate(const DialogTemplate& translated,
                             const leadercore::StringCatalog& previousCatalog) {
    const DialogTemplate& shown = *template_;
    template_ = &translated;
    // Without a window the new template is enough, since the next create() builds from it.
    if (!surface_) return;
    if (surface_->title() == shown.caption) surface_->setTitle(translated.caption);
    RowNumbers numbers;
    const std::size_t rows = std::min(shown.controls.size(), translated.controls.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const ControlSpec& before = shown.controls[i];
        const int id = numbers.numberOf(before);
        if (!before.tip.empty()) surface_->setToolTip(id, translated.controls[i].tip);
        if (!showsCaption(before.kind)) continue;
        // The old text has to come from the previous catalog: services_.catalog already holds the
        // new language, so a caption still unchanged would look like one set by code.
        if (surface_->text(id) != captionText(before.caption, previousCatalog)) continue;
        surface_->setText(id, captionText(translated.controls[i].caption, services_.catalog));
    }
    if (translated.menuBar) surface_->setMenuTexts(*translated.menuBar);
}

void DialogBase::endDialog(int result) {
    surface_->endDialog(result);
}

bool DialogBase::onInitDialog() {
    updateData(false);
    return true;
}

// With nothing to exchange a save cannot fail, so the base onOK() then ends the dialog.
void DialogBase::doDataExchange(DataExchange&) {}

void DialogBase::onOK() {
    if (updateData(true)) endDialog(kIdOk);
}

void DialogBase::onCancel() {
    endDialog(kIdCancel);
}

void DialogBase::trackPopupMenu(const MenuSpec& menu, Point screenPos) {
    const int command = services_.modal.trackPopupMenu(*surface_, menu, screenPos);
    // Zero is taken as no choice, so no click is delivered.
    if (command != 0) surface_->notify(command, Event::Clicked);
}

}  // namespace dialogkit
