// Sliders and progress bars: range and position.
#include <QProgressBar>
#include <QSignalBlocker>

#include "dialogkit_qt/qt_surface.h"

namespace dialogkit::qt {

void QtSurface::setRange(int id, int minimum, int maximum) {
    QtControl& c = controls_.in(id, kRanged);
    if (c.kind == ControlKind::ProgressBar) {
        static_cast<QProgressBar*>(c.widget)->setRange(minimum, maximum);
        return;
    }
    auto* slider = static_cast<KitSlider*>(c.widget);
    const int before = slider->value();
    {
        const QSignalBlocker quiet(slider);
        slider->setRange(minimum, maximum);
    }
    if (slider->value() != before) slider->schedulePainted();
}

std::pair<int, int> QtSurface::range(int id) const {
    const QtControl& c = controls_.in(id, kRanged);
    if (c.kind == ControlKind::ProgressBar) {
        const auto* bar = static_cast<QProgressBar*>(c.widget);
        return {bar->minimum(), bar->maximum()};
    }
    const auto* slider = static_cast<QSlider*>(c.widget);
    return {slider->minimum(), slider->maximum()};
}

int QtSurface::position(int id) const {
    const QtControl& c = controls_.in(id, kRanged);
    if (c.kind == ControlKind::ProgressBar) return static_cast<QProgressBar*>(c.widget)->value();
    return static_cast<QSlider*>(c.widget)->value();
}

void QtSurface::setPosition(int id, int position) {
    QtControl& c = controls_.in(id, kRanged);
    if (c.kind == ControlKind::ProgressBar) {
        static_cast<QProgressBar*>(c.widget)->setValue(position);
        return;
    }
    auto* slider = static_cast<KitSlider*>(c.widget);
    const int before = slider->value();
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(position);
    }
    // A position past an end pins the thumb there and the slider redraws it, so the page
    // hears of the pinned position even when the thumb was already at that end.
    if (slider->value() != before || slider->value() != position) slider->schedulePainted();
}

}  // namespace dialogkit::qt
