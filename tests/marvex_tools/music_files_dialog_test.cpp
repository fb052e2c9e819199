#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolTip>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "catalogs.h"
#include "icon_resources.h"
#include "marvex_ids.h"
#include "music/music_files_dialog.h"
#include "temp_folder.h"
#include "test_services.h"
#include "tool_window_support.h"

namespace marvex::testing {
namespace {

namespace input = dialogkit::testing;
using leadercore::CodePage;
using music::CMusicFiles;

std::string songBlock(const std::string& name) {
    return "song = {\r\n\t\tname = \"" + name +
           "\"\r\n\r\n\t\tchance = {\r\n\t\t\tmodifier = {\r\n\t\t\t}\r\n\t\t}\r\n}\r\n";
}

class MusicFilesDialog : public ::testing::Test {
  protected:
    void create(const std::vector<std::u16string>& paths, CodePage page = CodePage::Latin1) {
        dialog = std::make_unique<CMusicFiles>(fakes.services(catalog::fullCatalog()), page);
        dialog->fillNames(paths);
        dialog->setFolder(programFolder);
        dialog->create();
    }
    void show() {
        dialog->surface().showWindow(true);
        input::settle();
    }
    void open(const std::vector<std::u16string>& paths, CodePage page = CodePage::Latin1) {
        create(paths, page);
        show();
    }
    void openTwoFiles() { open({u"/games/music/battle.mp3", u"/games/music/peace.mp3"}); }

    dialogkit::Surface& surface() { return dialog->surface(); }
    QWidget* widget(int id) { return dialogkit::qt::widget(surface(), id); }
    QTreeWidget* tree() { return treeWidget(surface(), ids::kMusicTree); }
    QTreeWidgetItem* top() { return tree()->topLevelItem(0); }
    QTreeWidgetItem* file(int index) { return top()->child(index); }
    std::u16string factorText() { return surface().text(ids::kFactorCode); }
    std::filesystem::path songFile() const { return folder.path() / "song.txt"; }
    void click(int id) {
        input::clickCenter(widget(id));
        input::settle();
    }

    dialogkit::testing::TestServices fakes{iconTable()};
    TempFolder folder;
    std::u16string programFolder = folder.path().u16string() + u"/";
    std::unique_ptr<CMusicFiles> dialog;
};

TEST_F(MusicFilesDialog, StartsWithItsTextsAndTheTreeOfBareNames) {
    create({u"/games/music/battle.mp3", u"/games/music/peace.mp3"});
    EXPECT_EQ(surface().title(), u"Dialog");
    EXPECT_EQ(surface().text(ids::kFactorHint), u"不需要缩进");
    EXPECT_EQ(factorText(), u"请在此输入factor内的代码");
    EXPECT_TRUE(surface().isEnabled(ids::kFactorCode));
    // The factor box scrolls sideways: a long line of code stays one line.
    const auto* factorBox = qobject_cast<QPlainTextEdit*>(widget(ids::kFactorCode));
    ASSERT_NE(factorBox, nullptr);
    EXPECT_EQ(factorBox->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(surface().text(ids::kMusicSaveToList), u"保存到列表");
    EXPECT_EQ(surface().text(ids::kMusicOutputFile), u"输出到文件");
    EXPECT_EQ(surface().text(ids::kMusicBack), u"返回");
    EXPECT_FALSE(surface().hasControl(dialogkit::kIdOk));

    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_EQ(top()->text(0), QStringLiteral("所有mp3文件"));
    EXPECT_TRUE(top()->isExpanded());
    const auto topHandle = surface().treeChild(ids::kMusicTree, dialogkit::kTreeRoot);
    EXPECT_EQ(surface().treeItemData(ids::kMusicTree, topHandle), 0);
    ASSERT_EQ(top()->childCount(), 2);
    const char16_t* names[] = {u"battle.mp3", u"peace.mp3"};
    auto item = surface().treeChild(ids::kMusicTree, topHandle);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(surface().treeItemText(ids::kMusicTree, item), names[i]);
        EXPECT_EQ(surface().treeItemData(ids::kMusicTree, item), 1);
        EXPECT_FALSE(surface().isTreeItemExpanded(ids::kMusicTree, item));
        const auto factor = surface().treeChild(ids::kMusicTree, item);
        EXPECT_EQ(surface().treeItemText(ids::kMusicTree, factor), u"播放因子");
        EXPECT_EQ(surface().treeItemData(ids::kMusicTree, factor), 0);
        EXPECT_EQ(surface().treeNextSibling(ids::kMusicTree, factor), 0u);
        item = surface().treeNextSibling(ids::kMusicTree, item);
    }
    EXPECT_EQ(item, 0u);

    // Shown, the tree takes the focus and, like the platform's tree, selects its first item.
    show();
    EXPECT_EQ(tree()->currentItem(), top());
    EXPECT_EQ(factorText(), u"请单击每个mp3文件获得详情");
}

struct HintCase {
    const char* what;
    int fileIndex;    // -1: the top item
    bool factorItem;  // the file's "播放因子" child instead of the file
    std::u16string hint;
    bool enabled;
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.what;
}

class SelectionHints : public MusicFilesDialog, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SelectionHints, FollowTheSelectedItem) {
    const HintCase& c = GetParam();
    openTwoFiles();
    QTreeWidgetItem* item = c.fileIndex < 0 ? top() : file(c.fileIndex);
    if (c.factorItem) {
        item->setExpanded(true);
        item = item->child(0);
    }
    clickItem(tree(), item);
    EXPECT_EQ(factorText(), c.hint) << c.what;
    EXPECT_EQ(surface().isEnabled(ids::kFactorCode), c.enabled) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    MusicFiles, SelectionHints,
    ::testing::Values(HintCase{"top item", -1, false, u"请单击每个mp3文件获得详情", false},
                      HintCase{"file item", 1, false,
                               u"此节点有1因素\r\n请双击mp3文件编辑\r\n播放因子", false},
                      HintCase{"play factor", 0, true, u"请在此输入factor\r\n内的代码", true}));

// A name too long for the tree: the tree scrolls sideways to it and tips it in full.
constexpr char16_t kLongName[] =
    u"1939年9月1日_波兰战役_第一阶段_装甲集团军突破维斯瓦河防线_管弦乐完整版_重制.mp3";

struct NameTipCase {
    const char* what;
    std::u16string name;
    bool scrollsAndTips;
};

void PrintTo(const NameTipCase& c, std::ostream* os) {
    *os << c.what;
}

class NameTips : public MusicFilesDialog, public ::testing::WithParamInterface<NameTipCase> {
  protected:
    // The tip the tree shows when the mouse rests on `item`, or empty for none.
    QString tipOver(QTreeWidgetItem* item) {
        // A tip fades out a moment after it is hidden; start from none shown.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = tree()->visualItemRect(item).center();
        QHelpEvent rest(QEvent::ToolTip, at, tree()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree()->viewport(), &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_P(NameTips, ALongNameScrollsSidewaysAndShowsInATip) {
    const NameTipCase& c = GetParam();
    open({u"/games/music/" + c.name});
    EXPECT_EQ(tree()->horizontalScrollBar()->maximum() > 0, c.scrollsAndTips);
    const QString tip = tipOver(file(0));
    EXPECT_EQ(tip, c.scrollsAndTips ? QString::fromStdU16String(c.name) : QString());
    // The top item is always whole: no tip.
    EXPECT_EQ(tipOver(top()), QString());
}

INSTANTIATE_TEST_SUITE_P(MusicFiles, NameTips,
                         ::testing::Values(NameTipCase{"long", kLongName, true},
                                           NameTipCase{"short", u"peace.mp3", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MusicFilesDialog, EmptyListShowsTheTopItemAloneWithTheFactorHint) {
    open({});
    ASSERT_EQ(top()->childCount(), 0);
    clickItem(tree(), top());
    EXPECT_EQ(factorText(), u"请在此输入factor\r\n内的代码");
    EXPECT_TRUE(surface().isEnabled(ids::kFactorCode));
}

TEST_F(MusicFilesDialog, ClickingIntoTheEnabledEditClearsIt) {
    openTwoFiles();
    file(0)->setExpanded(true);
    clickItem(tree(), file(0)->child(0));
    ASSERT_TRUE(surface().isEnabled(ids::kFactorCode));
    click(ids::kFactorCode);
    EXPECT_EQ(factorText(), u"");
}

TEST_F(MusicFilesDialog, ContextMenuOnlyForASelectedFileItem) {
    openTwoFiles();
    fakes.modal.answerPopupsWith(ids::kCmdMusicAdd);  // "添加" does nothing
    clickItem(tree(), top());
    requestMenuOver(tree(), file(0));  // the item under the cursor does not count
    EXPECT_TRUE(fakes.modal.popups.empty());

    file(1)->setExpanded(true);
    clickItem(tree(), file(1)->child(0));
    requestMenuOver(tree(), file(1)->child(0));
    EXPECT_TRUE(fakes.modal.popups.empty());

    clickItem(tree(), file(1));
    requestMenuOver(tree(), top());
    ASSERT_EQ(fakes.modal.popups.size(), 1u);
    EXPECT_EQ(fakes.modal.popups[0].firstItem, u"添加");
    EXPECT_EQ(fakes.modal.popups[0].itemCount, 2u);
    EXPECT_EQ(tree()->topLevelItem(0)->childCount(), 2);  // the chosen "添加" changed nothing
    EXPECT_FALSE(surface().endResult().has_value());
}

TEST_F(MusicFilesDialog, OutputWritesSongTxtAndEndsAccepted) {
    openTwoFiles();
    // Factor code typed and "saved to the list" never reaches the file.
    file(0)->setExpanded(true);
    clickItem(tree(), file(0)->child(0));
    click(ids::kFactorCode);
    input::typeText(widget(ids::kFactorCode), QStringLiteral("has_war = yes"));
    click(ids::kMusicSaveToList);
    EXPECT_FALSE(std::filesystem::exists(songFile()));
    click(ids::kMusicOutputFile);
    EXPECT_EQ(readBytes(songFile()), songBlock("battle.mp3") + songBlock("peace.mp3"));
    EXPECT_EQ(surface().endResult(), dialogkit::kIdOk);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

TEST_F(MusicFilesDialog, UnwritableFolderWarnsErrorAndStaysOpen) {
    writeBytes(folder.path() / "program", "");  // a file where the folder should be
    programFolder = (folder.path() / "program").u16string() + u"/";
    openTwoFiles();
    click(ids::kMusicOutputFile);
    // The dialog's own text first, then the file and why it could not be written.
    EXPECT_EQ(fakes.prompter.texts(),
              std::vector<std::u16string>{u"error!\r\n文件：" + programFolder +
                                          u"song.txt\r\n原因：文件夹不存在。"});
    EXPECT_FALSE(surface().endResult().has_value());
}

#ifndef _WIN32
TEST_F(MusicFilesDialog, ReadOnlyFolderWarnsErrorAndKeepsThePreviousFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
    writeBytes(songFile(), "previous");
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    openTwoFiles();
    click(ids::kMusicOutputFile);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(fakes.prompter.texts(), std::vector<std::u16string>{u"error!"});
    EXPECT_EQ(readBytes(songFile()), "previous");
    EXPECT_FALSE(surface().endResult().has_value());
}
#endif

TEST_F(MusicFilesDialog, NameTheCodePageCannotHoldIsRefusedWithItsName) {
    writeBytes(songFile(), "previous");
    open({u"/m/ok.mp3", u"/m/\u6218\u4e89.mp3"}, CodePage::Latin1);
    click(ids::kMusicOutputFile);
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_NE(fakes.prompter.boxes[0].text.find(u"\u6218\u4e89.mp3"), std::u16string::npos);
    EXPECT_EQ(readBytes(songFile()), "previous");
    EXPECT_FALSE(surface().endResult().has_value());
    // The user may leave with "返回" after the refusal.
    click(ids::kMusicBack);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
}

enum class Leave { EnterInTree, EnterInFactorBox, Esc, CloseBox };

struct LeaveCase {
    const char* what;
    Leave how;
    int result;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.what;
}

class Leaving : public MusicFilesDialog, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, WritesNothing) {
    const LeaveCase& c = GetParam();
    openTwoFiles();
    switch (c.how) {
        case Leave::EnterInTree:
            tree()->setFocus();
            input::pressKey(tree(), Qt::Key_Return);
            break;
        case Leave::EnterInFactorBox:
            // The box takes the focus only when a "播放因子" item has enabled it.
            file(0)->setExpanded(true);
            clickItem(tree(), file(0)->child(0));
            click(ids::kFactorCode);
            ASSERT_TRUE(widget(ids::kFactorCode)->hasFocus());
            input::pressKey(widget(ids::kFactorCode), Qt::Key_Return);
            break;
        case Leave::Esc:
            tree()->setFocus();
            input::pressKey(tree(), Qt::Key_Escape);
            break;
        case Leave::CloseBox:
            dialogkit::qt::window(surface())->close();
            break;
    }
    input::settle();
    EXPECT_EQ(surface().endResult(), c.result);
    EXPECT_FALSE(std::filesystem::exists(songFile()));
}

INSTANTIATE_TEST_SUITE_P(
    MusicFiles, Leaving,
    ::testing::Values(LeaveCase{"Enter in the tree accepts", Leave::EnterInTree, dialogkit::kIdOk},
                      LeaveCase{"Enter in the factor box accepts", Leave::EnterInFactorBox,
                                dialogkit::kIdOk},
                      LeaveCase{"Esc cancels", Leave::Esc, dialogkit::kIdCancel},
                      LeaveCase{"the close box cancels", Leave::CloseBox, dialogkit::kIdCancel}));

}  // namespace
}  // namespace marvex::testing
