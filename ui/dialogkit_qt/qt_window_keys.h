#pragma once
// The keys a dialog window answers before any of its controls, wherever the focus is, as
// the platform's dialog manager does: Ctrl+Tab and Ctrl+PgDn step to the next tab of the
// window's tab control, Ctrl+Shift+Tab and Ctrl+PgUp to the one before, and the tabs take
// the focus; Alt and a character that no enabled control or menu of the window takes as
// its accelerator does nothing, where Qt would type the character into the focused box.
#include <QObject>

class QKeyEvent;
class QWidget;

namespace dialogkit::qt {

class WindowKeys final : public QObject {
  public:
    // Watches the key presses of `window`'s widgets; dies with the window.
    explicit WindowKeys(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool stepTabs(const QKeyEvent& key);

    QWidget* window_;
};

}  // namespace dialogkit::qt
