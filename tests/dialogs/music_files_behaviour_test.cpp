// Marvex's music list dialog through the neutral input calls: the tree of names, the hints
// that follow the selected item, the context menu, writing song.txt and the ways out. The
// same cases hold on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chinese_text.h"
#include "dialog_fixtures/music_files_fixture.h"
#include "dialog_input.h"
#include "marvex_ids.h"
#include "records/utf.h"
#include "text_fit_check.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
using dialogkit::TreeItem;
using leadercore::CodePage;

std::string songBlock(const std::string& name) {
    return "song = {\r\n\t\tname = \"" + name +
           "\"\r\n\r\n\t\tchance = {\r\n\t\t\tmodifier = {\r\n\t\t\t}\r\n\t\t}\r\n}\r\n";
}

// The tree walked through the neutral calls.
class MusicFiles : public MusicFilesFixture {
  protected:
    TreeItem top() { return surface().treeChild(ids::kMusicTree, dialogkit::kTreeRoot); }
    TreeItem file(int index) {
        TreeItem item = surface().treeChild(ids::kMusicTree, top());
        for (int i = 0; i < index; ++i) item = surface().treeNextSibling(ids::kMusicTree, item);
        return item;
    }
    // The file's "播放因子" item, its tree branch opened first as the user opens it.
    TreeItem factorOf(TreeItem fileItem) {
        surface().expandTreeItem(ids::kMusicTree, fileItem, true);
        user::settle();
        return surface().treeChild(ids::kMusicTree, fileItem);
    }
    void choose(TreeItem item) { user::chooseTreeItem(surface(), ids::kMusicTree, item); }
    std::u16string factorText() { return surface().text(ids::kFactorCode); }
};

TEST_F(MusicFiles, StartsWithItsTextsAndTheTreeOfBareNames) {
    create({u"/games/music/battle.mp3", u"/games/music/peace.mp3"});
    EXPECT_EQ(surface().title(), u"Dialog");
    EXPECT_EQ(surface().text(ids::kFactorHint), u"不需要缩进");
    EXPECT_EQ(factorText(), u"请在此输入factor内的代码");
    EXPECT_TRUE(surface().isEnabled(ids::kFactorCode));
    EXPECT_EQ(surface().text(ids::kMusicSaveToList), u"保存到列表");
    EXPECT_EQ(surface().text(ids::kMusicOutputFile), u"输出到文件");
    EXPECT_EQ(surface().text(ids::kMusicBack), u"返回");
    EXPECT_FALSE(surface().hasControl(dialogkit::kIdOk));

    ASSERT_NE(top(), 0u);
    EXPECT_EQ(surface().treeNextSibling(ids::kMusicTree, top()), 0u);
    EXPECT_EQ(surface().treeItemText(ids::kMusicTree, top()), u"所有mp3文件");
    EXPECT_TRUE(surface().isTreeItemExpanded(ids::kMusicTree, top()));
    EXPECT_EQ(surface().treeItemData(ids::kMusicTree, top()), 0);
    const char16_t* names[] = {u"battle.mp3", u"peace.mp3"};
    auto item = surface().treeChild(ids::kMusicTree, top());
    for (const char16_t* name : names) {
        ASSERT_NE(item, 0u);
        EXPECT_EQ(surface().treeItemText(ids::kMusicTree, item), name);
        EXPECT_EQ(surface().treeItemData(ids::kMusicTree, item), 1);
        EXPECT_FALSE(surface().isTreeItemExpanded(ids::kMusicTree, item));
        const auto factor = surface().treeChild(ids::kMusicTree, item);
        EXPECT_EQ(surface().treeItemText(ids::kMusicTree, factor), u"播放因子");
        EXPECT_EQ(surface().treeItemData(ids::kMusicTree, factor), 0);
        EXPECT_EQ(surface().treeNextSibling(ids::kMusicTree, factor), 0u);
        item = surface().treeNextSibling(ids::kMusicTree, item);
    }
    EXPECT_EQ(item, 0u);
}

// Shown, the tree takes the focus and selects nothing, so the start text stays, enabled, until
// the user picks an item.
TEST_F(MusicFiles, ShownItKeepsTheStartTextUntilAnItemIsChosen) {
    openTwoFiles();
    EXPECT_EQ(surface().focusedControl(), ids::kMusicTree);
    EXPECT_EQ(surface().selectedTreeItem(ids::kMusicTree), 0u);
    EXPECT_EQ(factorText(), u"请在此输入factor内的代码");
    EXPECT_TRUE(surface().isEnabled(ids::kFactorCode));
}

struct HintCase {
    const char* name;
    int fileIndex;    // -1: the top item
    bool factorItem;  // the file's "播放因子" child instead of the file
    std::u16string hint;
    bool enabled;
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionHints : public MusicFiles, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SelectionHints, FollowTheSelectedItem) {
    const HintCase& c = GetParam();
    openTwoFiles();
    TreeItem item = c.fileIndex < 0 ? top() : file(c.fileIndex);
    if (c.factorItem) item = factorOf(item);
    choose(item);
    EXPECT_EQ(factorText(), c.hint);
    EXPECT_EQ(surface().isEnabled(ids::kFactorCode), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Items, SelectionHints,
    ::testing::Values(HintCase{"TopItem", -1, false, u"请单击每个mp3文件获得详情", false},
                      HintCase{"FileItem", 1, false,
                               u"此节点有1因素\r\n请双击mp3文件编辑\r\n播放因子", false},
                      HintCase{"PlayFactor", 0, true, u"请在此输入factor\r\n内的代码", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicFiles, EmptyListShowsTheTopItemAloneWithTheFactorHint) {
    open({});
    ASSERT_EQ(surface().treeChild(ids::kMusicTree, top()), 0u);
    choose(top());
    EXPECT_EQ(factorText(), u"请在此输入factor\r\n内的代码");
    EXPECT_TRUE(surface().isEnabled(ids::kFactorCode));
}

TEST_F(MusicFiles, ClickingIntoTheEnabledEditClearsIt) {
    openTwoFiles();
    choose(factorOf(file(0)));
    ASSERT_TRUE(surface().isEnabled(ids::kFactorCode));
    user::clickInto(surface(), ids::kFactorCode);
    EXPECT_EQ(factorText(), u"");
}

// The factor box is a multi-line edit in a dialog: Tab and Shift+Tab move on, as from any
// other control, and Ctrl+Tab is how a tab is typed into it.
TEST_F(MusicFiles, TabLeavesTheFactorBoxAndCtrlTabTypesATab) {
    using user::Key;
    openTwoFiles();
    user::pressOnFocus(surface(), Key::Tab);
    ASSERT_EQ(surface().focusedControl(), ids::kFactorCode);
    user::typeOnFocus(surface(), u"ab");
    user::pressOnFocus(surface(), Key::Tab, {.control = true});
    EXPECT_EQ(factorText(), u"ab\t");
    EXPECT_EQ(surface().focusedControl(), ids::kFactorCode);
    user::pressOnFocus(surface(), Key::Tab);
    EXPECT_EQ(surface().focusedControl(), ids::kMusicSaveToList);
    EXPECT_EQ(factorText(), u"ab\t");
    user::pressOnFocus(surface(), Key::Tab, {.shift = true});
    EXPECT_EQ(surface().focusedControl(), ids::kFactorCode);
}

TEST_F(MusicFiles, ContextMenuOnlyForASelectedFileItem) {
    openTwoFiles();
    fakes.modal.answerPopupsWith(ids::kCmdMusicAdd);  // "添加" does nothing
    choose(top());
    user::rightClickTreeItem(surface(), ids::kMusicTree, file(0));  // the item under the
    EXPECT_TRUE(fakes.modal.popups.empty());                        // cursor does not count

    const TreeItem factor = factorOf(file(1));
    choose(factor);
    user::rightClickTreeItem(surface(), ids::kMusicTree, factor);
    EXPECT_TRUE(fakes.modal.popups.empty());

    choose(file(1));
    user::rightClickTreeItem(surface(), ids::kMusicTree, top());
    ASSERT_EQ(fakes.modal.popups.size(), 1u);
    EXPECT_EQ(fakes.modal.popups[0].firstItem, u"添加");
    EXPECT_EQ(fakes.modal.popups[0].itemCount, 2u);
    EXPECT_NE(file(1), 0u);  // the chosen "添加" changed nothing
    EXPECT_EQ(surface().treeNextSibling(ids::kMusicTree, file(1)), 0u);
    EXPECT_FALSE(surface().endResult().has_value());
}

TEST_F(MusicFiles, OutputWritesSongTxtAndEndsAccepted) {
    openTwoFiles();
    // Factor code typed and "saved to the list" never reaches the file.
    choose(factorOf(file(0)));
    user::clickInto(surface(), ids::kFactorCode);
    user::retype(surface(), ids::kFactorCode, u"has_war = yes");
    user::click(surface(), ids::kMusicSaveToList);
    EXPECT_FALSE(std::filesystem::exists(songFile()));
    user::click(surface(), ids::kMusicOutputFile);
    EXPECT_EQ(readBytes(songFile()), songBlock("battle.mp3") + songBlock("peace.mp3"));
    EXPECT_EQ(surface().endResult(), dialogkit::kIdOk);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

TEST_F(MusicFiles, UnwritableFolderWarnsErrorAndStaysOpen) {
    writeBytes(folder.path() / "program", "");  // a file where the folder should be
    programFolder = (folder.path() / "program").u16string() +
                    static_cast<char16_t>(std::filesystem::path::preferred_separator);
    openTwoFiles();
    user::click(surface(), ids::kMusicOutputFile);
    // The dialog's own text first, then the file and why it could not be written.
    EXPECT_EQ(fakes.prompter.texts(),
              std::vector<std::u16string>{u"error!\r\n文件：" + programFolder +
                                          u"song.txt\r\n原因：文件夹不存在。"});
    EXPECT_FALSE(surface().endResult().has_value());
}

TEST_F(MusicFiles, NameTheCodePageCannotHoldIsRefusedWithItsName) {
    writeBytes(songFile(), "previous");
    open({u"/m/ok.mp3", u"/m/\u6218\u4e89.mp3"}, CodePage::Latin1);
    user::click(surface(), ids::kMusicOutputFile);
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_NE(fakes.prompter.boxes[0].text.find(u"\u6218\u4e89.mp3"), std::u16string::npos);
    // Why, and what to do: a Generate first, which selects a code page that holds it.
    EXPECT_NE(fakes.prompter.boxes[0].text.find(u"单击“生成”一次"), std::u16string::npos);
    EXPECT_EQ(readBytes(songFile()), "previous");
    EXPECT_FALSE(surface().endResult().has_value());
    // The user may leave with "返回" after the refusal.
    user::click(surface(), ids::kMusicBack);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
}

// In English the dialog shows no Chinese word wherever the user goes: its captions, the tree,
// the hint each kind of item brings, the tree's menu and the warning of a refused name.
TEST_F(MusicFiles, InEnglishNoTextItShowsIsChinese) {
    language = leadercore::Language::English;
    open({u"/m/battle.mp3", u"/m/say \"hi\".mp3"});
    std::vector<std::u16string> shown{surface().text(ids::kFactorHint), factorText()};
    for (const int id : {ids::kMusicSaveToList, ids::kMusicOutputFile, ids::kMusicBack})
        shown.push_back(surface().text(id));
    for (const TreeItem item : {top(), file(0), factorOf(file(1))}) {
        shown.push_back(surface().treeItemText(ids::kMusicTree, item));
        choose(item);
        shown.push_back(factorText());
    }
    choose(file(0));
    user::rightClickTreeItem(surface(), ids::kMusicTree, file(0));
    ASSERT_EQ(fakes.modal.popups.size(), 1u);
    shown.push_back(fakes.modal.popups[0].firstItem);
    user::click(surface(), ids::kMusicOutputFile);
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    shown.push_back(fakes.prompter.boxes[0].text);
    for (const std::u16string& text : shown) {
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(holdsChinese(text)) << leadercore::toUtf8(text);
    }
    EXPECT_FALSE(std::filesystem::exists(songFile()));
}

enum class Leave { EnterInTree, EnterInFactorBox, Esc, CloseBox };

struct LeaveCase {
    const char* name;
    Leave how;
    std::optional<int> result;  // none: the dialog stays open
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class Leaving : public MusicFiles, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, WritesNothing) {
    const LeaveCase& c = GetParam();
    openTwoFiles();
    switch (c.how) {
        case Leave::EnterInTree:
            user::pressEnter(surface(), ids::kMusicTree);
            break;
        case Leave::EnterInFactorBox:
            // The box takes the focus only when a "播放因子" item has enabled it.
            choose(factorOf(file(0)));
            user::clickInto(surface(), ids::kFactorCode);
            ASSERT_EQ(surface().focusedControl(), ids::kFactorCode);
            user::pressEnter(surface(), ids::kFactorCode);
            break;
        case Leave::Esc:
            user::pressEscape(surface(), ids::kMusicTree);
            break;
        case Leave::CloseBox:
            user::closeWindow(surface());
            break;
    }
    EXPECT_EQ(surface().endResult(), c.result);
    EXPECT_FALSE(std::filesystem::exists(songFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Leaving,
    ::testing::Values(LeaveCase{"EnterInTheTreeAccepts", Leave::EnterInTree, dialogkit::kIdOk},
                      // The dialog has no default push button: the platform's multi-line
                      // edit would keep Enter, Qt's hands it on; both accept.
                      LeaveCase{"EnterInTheFactorBoxAccepts", Leave::EnterInFactorBox,
                                dialogkit::kIdOk},
                      LeaveCase{"EscCancels", Leave::Esc, dialogkit::kIdCancel},
                      LeaveCase{"TheCloseBoxCancels", Leave::CloseBox, dialogkit::kIdCancel}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvex::testing
