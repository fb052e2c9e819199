#pragma once
// Kolbrin's main dialog built with the real Qt toolkit (offscreen) and the recording seams:
// the fixture both backends share, with Qt's widgets of the controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include "dialog_fixtures/kolbrin_dialog_fixture.h"
#include "dialogkit_qt/test_access.h"
#include "generation_test_support.h"
#include "kolbrin_ids.h"
#include "qt_input.h"
#include "scripted_random.h"

namespace kolbrin::testing {

namespace input = dialogkit::testing;

// The controls as Qt widgets; the random service is strict, so a case shows how many values
// the window's commands take.
class WindowTest : public KolbrinDialogTest<StrictScriptedRandom> {
  protected:
    QWidget* control(int id) { return dialogkit::qt::widget(dialog.surface(), id); }
    QLineEdit* edit(int id) { return qobject_cast<QLineEdit*>(control(id)); }
    QAbstractButton* button(int id) { return qobject_cast<QAbstractButton*>(control(id)); }
    QSlider* slider() { return qobject_cast<QSlider*>(control(ids::kSkillSlider)); }
};

}  // namespace kolbrin::testing
