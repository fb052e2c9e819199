#pragma once
// Kolbrin's main dialog built with the real Qt toolkit (offscreen) and the recording seams.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include "catalogs.h"
#include "dialogkit_qt/test_access.h"
#include "generation_test_support.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "qt_input.h"
#include "test_services.h"

namespace kolbrin::testing {

namespace input = dialogkit::testing;

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        dialog.surface().showWindow(true);
        input::settle();
        kit.prompter.boxes.clear();
    }

    QWidget* control(int id) { return dialogkit::qt::widget(dialog.surface(), id); }
    QLineEdit* edit(int id) { return qobject_cast<QLineEdit*>(control(id)); }
    QAbstractButton* button(int id) { return qobject_cast<QAbstractButton*>(control(id)); }
    QSlider* slider() { return qobject_cast<QSlider*>(control(ids::kSkillSlider)); }

    std::vector<std::string> warnings() {
        std::vector<std::string> texts;
        for (const auto& box : kit.prompter.boxes) texts.push_back(utf8(box.text));
        return texts;
    }

    dialogkit::testing::TestServices kit{iconTable()};
    StrictScriptedRandom random;
    TempFolder folder;
    CMarvexDlg dialog{kit.services(catalog::compactCatalog()), random,
                      folder.path() / "Leaders.txt"};
};

}  // namespace kolbrin::testing
