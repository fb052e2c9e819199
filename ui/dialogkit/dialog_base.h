#pragma once
// The base of every dialog class: builds its template through the toolkit, runs the
// start-up, owns the data exchange and the OK/cancel commands. Derived classes override
// the virtual hooks and register their handlers in onInitDialog.
#include <memory>

#include "dialogkit/data_exchange.h"
#include "dialogkit/dialog_template.h"
#include "dialogkit/services.h"
#include "dialogkit/surface.h"

namespace dialogkit {

class DialogBase {
  public:
    DialogBase(const Services& services, const DialogTemplate& dialogTemplate);
    virtual ~DialogBase();
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    // Builds the window and runs onInitDialog; for a page, inside `parent`'s `hostControl`.
    // The window is shown by the caller (pages, tests) or by doModal.
    void create(DialogBase* parent = nullptr, int hostControl = kNoId);
    // Creates the dialog, runs it through the ModalLoop, destroys the window afterwards and
    // returns the result it ended with.
    int doModal(DialogBase* owner = nullptr);
    bool isCreated() const { return surface_ != nullptr; }
    void destroy();

    // Save (controls -> members) or load (members -> controls); false when a save failed.
    bool updateData(bool save = true);
    void endDialog(int result);

    // Shows the dialog in another language: `translated` is its template in that language
    // (the same rows in the same order), and the services' catalog is already that
    // language's. A caption, title or menu text that still shows the template's text gets
    // the new one; one that code has set (an output text, a list entry) is the code's to
    // redo. Every tip gets the new one. Values typed, ticked and chosen stay. `previousCatalog` is
    // the catalog the dialog was showing.
    void retranslate(const DialogTemplate& translated,
                     const leadercore::StringCatalog& previousCatalog);

    Surface& surface() { return *surface_; }
    const Surface& surface() const { return *surface_; }
    const Services& services() const { return services_; }
    const leadercore::StringCatalog& catalog() const { return services_.catalog; }
    const DialogTemplate& dialogTemplate() const { return *template_; }

  protected:
    // Base start-up: loads the members into the controls. Return value as on the platform
    // (true: let the platform place the focus).
    virtual bool onInitDialog();
    virtual void doDataExchange(DataExchange& exchange);
    // Enter / button 1: save, and end with kIdOk when the save succeeded.
    virtual void onOK();
    // Esc / close box / button 2: end with kIdCancel.
    virtual void onCancel();
    // Shows a pop-up menu through the ModalLoop and delivers the chosen command as a click.
    void trackPopupMenu(const MenuSpec& menu, Point screenPos);

  private:
    Services services_;
    const DialogTemplate* template_;
    std::unique_ptr<Surface> surface_;
};

}  // namespace dialogkit
