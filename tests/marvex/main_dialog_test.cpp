#include <QAction>

#include "window_fixture.h"

namespace marvex::testing {
namespace {

using Texts = std::vector<std::u16string>;

TEST_F(MarvexWindow, StartsOnTheEmptyGlobalPageWithCountsZeroAndManualMode) {
    auto& s = main();
    EXPECT_EQ(s.title(), u"Marvex");
    EXPECT_EQ(s.currentIndex(ids::kTabs), 0);
    const Texts tabs{u"全局", u"名字", u"国家", u"技能", u"特质", u"头像"};
    ASSERT_EQ(s.itemCount(ids::kTabs), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.itemText(ids::kTabs, i), tabs[static_cast<std::size_t>(i)]);
        EXPECT_EQ(page(i).isWindowShown(), i == 0) << i;
    }
    EXPECT_EQ(s.text(ids::kOutput), u"");
    for (int count : {ids::kLandCount, ids::kAirCount, ids::kSeaCount}) {
        EXPECT_EQ(s.text(count), u"0");
    }
    EXPECT_EQ(s.checkState(ids::kManualCounts), 1);
    EXPECT_EQ(s.checkState(ids::kByIdRange), 0);
    EXPECT_FALSE(s.isEnabled(ids::kByIdRange));
    EXPECT_FALSE(s.isShown(ids::kProgress));
    EXPECT_FALSE(s.isShown(dialogkit::kIdOk));
    EXPECT_FALSE(s.isEnabled(dialogkit::kIdOk));
    EXPECT_TRUE(s.isEnabled(ids::kPreview));
    EXPECT_TRUE(s.isEnabled(ids::kGenerate));
    EXPECT_EQ(s.text(ids::kExit), u"退出");
}

TEST_F(MarvexWindow, PagesFillTheTabControlInsideItsMargins) {
    const dialogkit::PixelRect tabs = main().clientRect(ids::kTabs);
    for (int i = 0; i < 6; ++i) {
        const dialogkit::PixelRect area = page(i).windowRect();
        EXPECT_EQ(area.x, 3);
        EXPECT_EQ(area.y, 23);
        EXPECT_EQ(area.width, tabs.width - 7);
        EXPECT_EQ(area.height, tabs.height - 27);
    }
}

TEST_F(MarvexWindow, ModeBoxesAlwaysShowOppositeStates) {
    input::clickButton(widget(ids::kManualCounts));
    EXPECT_EQ(main().checkState(ids::kManualCounts), 0);
    EXPECT_EQ(main().checkState(ids::kByIdRange), 1);
    EXPECT_EQ(dialog.settings().byIdRange, 1);
    input::clickButton(widget(ids::kManualCounts));
    EXPECT_EQ(main().checkState(ids::kManualCounts), 1);
    EXPECT_EQ(main().checkState(ids::kByIdRange), 0);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

TEST_F(MarvexWindow, LettersInACountBoxWarnOnSaveAndTheClosingLoadRestoresThem) {
    retypeCount(ids::kLandCount, QStringLiteral("12"));
    retypeCount(ids::kAirCount, QStringLiteral("三十"));
    EXPECT_EQ(main().text(ids::kAirCount), u"三十");  // typing alone never warns
    EXPECT_TRUE(fakes.prompter.boxes.empty());

    input::clickButton(widget(ids::kManualCounts));
    EXPECT_EQ(fakes.prompter.texts(), Texts{u"请输入一个整数。"});
    // The land count before the bad box was taken; the air box and everything after kept
    // its value, and the mode boxes went back to their states.
    EXPECT_EQ(dialog.settings().landCount, 12);
    EXPECT_EQ(dialog.settings().airCount, 0);
    EXPECT_EQ(main().text(ids::kAirCount), u"0");
    EXPECT_EQ(main().checkState(ids::kManualCounts), 1);
    EXPECT_EQ(main().checkState(ids::kByIdRange), 0);
    EXPECT_EQ(main().focusedControl(), ids::kAirCount);
}

TEST_F(MarvexWindow, EnterInACountBoxDoesNothingAndEscapeCloses) {
    retypeCount(ids::kSeaCount, QStringLiteral("5"));
    input::pressKey(widget(ids::kSeaCount), Qt::Key_Return);
    EXPECT_FALSE(main().endResult().has_value());
    EXPECT_EQ(main().text(ids::kSeaCount), u"5");
    EXPECT_EQ(dialog.settings().seaCount, 0);
    input::pressKey(widget(ids::kSeaCount), Qt::Key_Escape);
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

TEST_F(MarvexWindow, EnterAndEscapeInsideAPageDoNothing) {
    choosePage(2);
    QWidget* tag = pageWidget(2, ids::kCountryTag);
    tag->setFocus();
    input::pressKey(tag, Qt::Key_Return);
    input::pressKey(tag, Qt::Key_Escape);
    EXPECT_FALSE(main().endResult().has_value());
    EXPECT_TRUE(page(2).isWindowShown());
}

TEST_F(MarvexWindow, ExitButtonAndMenuEndTheDialog) {
    click(ids::kExit);
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
    main().showWindow(true);
    dialogkit::qt::menuAction(main(), ids::kCmdExit)->trigger();
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

TEST_F(MarvexWindow, MenuBarHoldsEveryItemAndOptionsIsGrayed) {
    struct Item {
        int command;
        const char16_t* caption;
        bool enabled;
    };
    for (const Item& item :
         {Item{ids::kCmdNew, u"新建(&N)", true}, Item{ids::kCmdOpen, u"打开(&O)", true},
          Item{ids::kCmdExit, u"退出(&X)", true},
          Item{ids::kCmdExportSettings, u"导出设置(&E)", true},
          Item{ids::kCmdImportSettings, u"导入设置(&I)", true},
          Item{ids::kCmdBuildMusic, u"生成音乐文件(&M)", true},
          Item{ids::kCmdOptions, u"选项(&O)", false}, Item{ids::kCmdAbout, u"关于(&A)", true}}) {
        EXPECT_EQ(main().menuItemText(item.command), item.caption) << item.command;
        EXPECT_EQ(main().isMenuItemEnabled(item.command), item.enabled) << item.command;
    }
}

TEST_F(MarvexWindow, FileOpenDoesNothingAndRegisteredCommandsRun) {
    dialogkit::qt::menuAction(main(), ids::kCmdOpen)->trigger();
    EXPECT_FALSE(main().endResult().has_value());
    EXPECT_TRUE(fakes.modal.dialogTitles.empty());
    int ran = 0;
    dialog.setCommand(ids::kCmdBuildMusic, [&ran] { ++ran; });
    dialogkit::qt::menuAction(main(), ids::kCmdBuildMusic)->trigger();
    EXPECT_EQ(ran, 1);
}

TEST_F(MarvexWindow, ThePresetFillsTheCountsAndTheCountryPage) {
    input::clickButton(widget(ids::kManualCounts));  // by-ID mode, which the preset undoes
    main().notify(dialogkit::kIdOk, dialogkit::Event::Clicked);
    EXPECT_EQ(main().text(ids::kLandCount), u"4000");
    EXPECT_EQ(main().text(ids::kAirCount), u"6000");
    EXPECT_EQ(main().text(ids::kSeaCount), u"7000");
    EXPECT_EQ(main().checkState(ids::kManualCounts), 1);
    EXPECT_EQ(main().checkState(ids::kByIdRange), 0);
    EXPECT_EQ(page(2).text(ids::kCountryTag), u"USA");
    EXPECT_EQ(page(2).checkState(ids::kAllowCustomCountry), 1);
    EXPECT_FALSE(main().endResult().has_value());
}

}  // namespace
}  // namespace marvex::testing
