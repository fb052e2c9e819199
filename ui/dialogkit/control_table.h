#pragma once
// A surface's controls by number, whatever a backend holds per control (a widget, a window
// handle) beside its kind. A call on a number the dialog lacks, or on a control of another
// kind, stops the program (control_family.h).
#include <map>
#include <utility>

#include "dialogkit/control_family.h"

namespace dialogkit {

template <class Control>
class ControlTable {
  public:
    void add(int id, Control control) { controls_[id] = std::move(control); }
    bool has(int id) const { return controls_.count(id) != 0; }

    // nullptr when the dialog has no such control.
    const Control* find(int id) const {
        const auto found = controls_.find(id);
        return found == controls_.end() ? nullptr : &found->second;
    }
    Control* find(int id) { return const_cast<Control*>(std::as_const(*this).find(id)); }

    // The control `id`, which the dialog must have.
    const Control& at(int id) const {
        const Control* c = find(id);
        if (c == nullptr) stopOnMissingControl(id);
        return *c;
    }
    Control& at(int id) { return const_cast<Control&>(std::as_const(*this).at(id)); }

    // The control `id`, which must belong to `family`.
    const Control& in(int id, const ControlFamily& family) const {
        const Control& c = at(id);
        if (!family.contains(c.kind)) stopOnWrongKind(id, family);
        return c;
    }
    Control& in(int id, const ControlFamily& family) {
        return const_cast<Control&>(std::as_const(*this).in(id, family));
    }

    // Number and control, in number order.
    auto begin() const { return controls_.begin(); }
    auto end() const { return controls_.end(); }

  private:
    std::map<int, Control> controls_;
};

}  // namespace dialogkit
