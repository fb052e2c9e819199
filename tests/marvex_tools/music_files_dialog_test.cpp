// The music list dialog where the case rests on Qt's own widgets: the tree's first
// selection by keyboard, the factor box's line wrapping, the tree's tips and sideways scrolling,
// and a read-only folder (POSIX modes). The behaviour both backends share is in the dialogs suite.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolTip>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dialog_fixtures/music_files_fixture.h"
#include "machine_faults.h"
#include "marvex_ids.h"
#include "tool_window_support.h"

namespace marvex::testing {
namespace {

namespace input = dialogkit::testing;

// The tree and the buttons as Qt widgets.
class MusicFilesDialog : public MusicFilesFixture {
  protected:
    QWidget* widget(int id) { return dialogkit::qt::widget(surface(), id); }
    QTreeWidget* tree() { return treeWidget(surface(), ids::kMusicTree); }
    QTreeWidgetItem* top() { return tree()->topLevelItem(0); }
    QTreeWidgetItem* file(int index) { return top()->child(index); }
    void click(int id) {
        input::clickCenter(widget(id));
        input::settle();
    }
};

// Qt's view makes its first item current when it takes the focus without one; ours waits for
// the user. The first arrow key starts at the first item, as the platform's tree does.
TEST_F(MusicFilesDialog, TheFirstArrowKeySelectsTheFirstItemAndShowsItsHint) {
    open({u"/games/music/battle.mp3", u"/games/music/peace.mp3"});
    ASSERT_TRUE(tree()->hasFocus());
    EXPECT_EQ(tree()->currentItem(), nullptr);
    input::pressKey(tree(), Qt::Key_Down);
    input::settle();
    EXPECT_EQ(tree()->currentItem(), top());
    EXPECT_EQ(surface().text(ids::kFactorCode), u"请单击每个mp3文件获得详情");
    EXPECT_FALSE(surface().isEnabled(ids::kFactorCode));
}

TEST_F(MusicFilesDialog, TheFactorBoxScrollsSidewaysInsteadOfWrapping) {
    create({u"/games/music/battle.mp3"});
    // A long line of code stays one line.
    const auto* factorBox = qobject_cast<QPlainTextEdit*>(widget(ids::kFactorCode));
    ASSERT_NE(factorBox, nullptr);
    EXPECT_EQ(factorBox->lineWrapMode(), QPlainTextEdit::NoWrap);
}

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

// The tree has lines and buttons but no lines at the root, as its template asks: every file
// is joined by a dotted line to the top item and to the file below it, and carries a boxed
// sign; the top item has no line or button in front of it. Qt only: the platform's tree
// draws what its styles ask itself, while Qt's styles draw their own branches.
class TreeLines : public MusicFilesDialog {
  protected:
    void SetUp() override {
        openTwoFiles();
        file(0)->setExpanded(true);
        input::settle();
        picture = tree()->viewport()->grab().toImage();
        base = qGray(tree()->palette().color(QPalette::Base).rgb());
    }
    // Ink: clearly darker than the tree's background.
    bool inkAt(int x, int y) const {
        constexpr int kInkBelowBase = 40;
        return qGray(picture.pixel(x, y)) < base - kInkBelowBase;
    }
    bool inkInColumn(int x, int top, int bottom) const {
        for (int y = top; y <= bottom; ++y)
            if (inkAt(x, y)) return true;
        return false;
    }
    // The middle of the branch column just in front of the item's text.
    int ownColumnMiddle(QTreeWidgetItem* item) {
        return tree()->visualItemRect(item).left() - tree()->indentation() / 2;
    }
    QImage picture;
    int base = 0;
};

TEST_F(TreeLines, FilesAreJoinedByLinesAndCarryButtons) {
    constexpr int kButtonHalf = 4;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QRect row = tree()->visualItemRect(file(i));
        const int x = ownColumnMiddle(file(i));
        EXPECT_TRUE(inkInColumn(x, row.top(), row.center().y() - kButtonHalf - 1));  // line up
        EXPECT_TRUE(inkAt(x - kButtonHalf, row.center().y()));                       // the box
        // Only the first file has a sibling below it to join.
        EXPECT_EQ(inkInColumn(x, row.center().y() + kButtonHalf + 1, row.bottom()), i == 0);
    }
    // The first file's line runs on past its open branch to the second file.
    const QRect factorRow = tree()->visualItemRect(file(0)->child(0));
    EXPECT_TRUE(inkInColumn(ownColumnMiddle(file(0)), factorRow.top(), factorRow.bottom()));
}

TEST_F(TreeLines, TheTopItemHasNoLineOrButtonAtTheRoot) {
    const QRect row = tree()->visualItemRect(top());
    EXPECT_EQ(row.left(), 0);
    EXPECT_FALSE(tree()->rootIsDecorated());
}

#ifndef _WIN32
// Root writes into read-only folders, so the click's write runs as the unprivileged user; in
// this process, as it answers through the window.
TEST_F(MusicFilesDialog, ReadOnlyFolderWarnsErrorAndKeepsThePreviousFile) {
    writeBytes(songFile(), "previous");
    machine_faults::handToNobody(folder.path());
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    openTwoFiles();
    {
        const machine_faults::ActingAsNobody nobody;
        click(ids::kMusicOutputFile);
    }
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    // The dialog's own text first, then the file and why it could not be written.
    EXPECT_EQ(
        fakes.prompter.texts(),
        std::vector<std::u16string>{u"error!\r\n文件：" + programFolder +
                                    u"song.txt\r\n原因：没有写入权限（文件或文件夹为只读）。"});
    EXPECT_EQ(readBytes(songFile()), "previous");
    EXPECT_FALSE(surface().endResult().has_value());
}
#endif

}  // namespace
}  // namespace marvex::testing
