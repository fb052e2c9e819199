// The tools as the user reaches them: through the main dialog's menu commands.
#include <QAction>
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "files/path_text.h"
#include "machine_faults.h"
#include "marvex_ids.h"
#include "music/initial_folder.h"
#include "music/music_command.h"
#include "platform/music_folder.h"
#include "tool_commands.h"
#include "tool_window_support.h"
#include "window_fixture.h"

namespace marvex::testing {
namespace {

using Outcome = dialogkit::OpenFilesResult::Outcome;

// Fixture that connects the tools to the main dialog's menu and runs them against the fakes. A
// test first sets the file chooser's answer and queues scripts for the modal dialogs, then calls
// choose(), because the dialogs open and close while the command runs.
class ToolCommands : public MarvexWindow {
  protected:
    void SetUp() override {
        MarvexWindow::SetUp();
        // Only the program folder is made here. The working folder stays absent, so that a test
        // can create it, lock it or put a plain file in its place.
        std::filesystem::create_directories(programPath());
        connect(programPath());
    }
    // The program folder is passed with a final slash, which comes back in the chooser's initial
    // folder. The install folder goes in as a callback that counts its calls and reads
    // installFolder at that moment. A test may call this again to give another program folder.
    void connect(const std::filesystem::path& program) {
        connectToolCommands(dialog, ToolsContext{program.u16string() + u"/",
                                                 [this] {
                                                     ++installAsked;
                                                     return installFolder;
                                                 },
                                                 work()});
    }
    std::filesystem::path programPath() const { return folder.path() / "program"; }
    std::filesystem::path work() const { return folder.path() / "work"; }
    // Triggers the action as a click on the menu entry would and then lets waiting events run, so
    // that callers can check the widgets right afterwards.
    void choose(int command) {
        dialogkit::qt::menuAction(main(), command)->trigger();
        input::settle();
    }
    void answerWithFiles(std::vector<std::u16string> paths) {
        fakes.files.answer = {Outcome::Chosen, std::move(paths)};
    }
    void clickIn(dialogkit::Surface& surface, int id) {
        input::clickCenter(dialogkit::qt::widget(surface, id));
        input::settle();
    }

    std::u16string installFolder = u"/wine/drive_c/HoI3";
    int installAsked = 0;
};

TEST_F(ToolCommands, MusicChooserAsksForSeveralMp3FilesInTheGamesMusicFolder) {
    choose(ids::kCmdBuildMusic);
    ASSERT_EQ(fakes.files.requests.size(), 1u);
    const dialogkit::OpenFilesRequest& request = fakes.files.requests[0];
    EXPECT_EQ(request.title, u"请选择音乐文件");
    EXPECT_EQ(request.filter, u"HOI3音乐文件 (*.mp3)|*.mp3||");
    EXPECT_TRUE(request.multiSelect);
    // The message for a selection that is too big names this same number, so the two have to
    // change together.
    EXPECT_EQ(request.bufferChars, 78301u);
    EXPECT_EQ(request.initialFolder, installFolder + std::u16string(platform::musicSubfolder()));
    EXPECT_EQ(installAsked, 1);
}

TEST_F(ToolCommands, ProgramInsideTheGameOpensTheChooserInItsOwnFolder) {
    const auto inside = folder.path() / "Hearts of Iron III" / "tools";
    // Connects a second time, after SetUp already did. A single request with the new folder shows
    // that this connection took the place of the first one and did not add to it.
    connect(inside);
    choose(ids::kCmdBuildMusic);
    ASSERT_EQ(fakes.files.requests.size(), 1u);
    EXPECT_EQ(fakes.files.requests[0].initialFolder, inside.u16string() + u"/");
    EXPECT_EQ(installAsked, 0);
}

// How the list dialog is left, when the chooser lets it open.
enum class ListLeave { NotShown, Back, CloseBox, Enter };

struct CancelCase {
    const char* what;
    Outcome chooser;
    ListLeave list;
    std::u16string pane;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.what;
}

// The fixture already derives from the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring that base in twice. The leading colons are needed
// because plain testing would mean marvex::testing here.
class MusicCancels : public ToolCommands, public ::testing::WithParamInterface<CancelCase> {};

const std::u16string kEarlierPane = u"文件生成成功！";

TEST_P(MusicCancels, ReportInTheOutputPane) {
    const CancelCase& c = GetParam();
    // The pane starts with an earlier message, so a case that must keep the text can be told from
    // one that must replace it. load() carries the new value into the widget.
    dialog.outputText() = kEarlierPane;
    dialog.load();
    // A path is given even when the chooser is cancelled or fails, so the outcome alone has to
    // decide whether the list dialog opens.
    fakes.files.answer = {c.chooser, {u"/m/a.mp3"}};
    // The script is queued in every case, but it runs only if the list dialog opens. With NotShown
    // it stays unused, which the count of dialog titles at the end confirms.
    fakes.modal.queueDialog([this, how = c.list](dialogkit::Surface& list) {
        QWidget* tree = dialogkit::qt::widget(list, ids::kMusicTree);
        switch (how) {
            case ListLeave::NotShown:
                break;
            case ListLeave::Back:
                clickIn(list, ids::kMusicBack);
                break;
            case ListLeave::CloseBox:
                dialogkit::qt::window(list)->close();
                break;
            case ListLeave::Enter:
                // Return is pressed while the tree has the focus, not a button, as it would be
                // after the user picked an entry.
                tree->setFocus();
                input::pressKey(tree, Qt::Key_Return);
                break;
        }
        input::settle();
        // The dialog ended by itself, not by the script's end.
        EXPECT_TRUE(list.endResult().has_value());
    });
    choose(ids::kCmdBuildMusic);
    // The widget and the variable behind it are compared separately, since a message set in one of
    // them alone would be lost at the next exchange between the two.
    EXPECT_EQ(main().text(ids::kOutput), c.pane);
    EXPECT_EQ(dialog.outputText(), c.pane);
    EXPECT_FALSE(std::filesystem::exists(programPath() / "song.txt"));
    EXPECT_EQ(fakes.modal.dialogTitles.size(), c.chooser == Outcome::Chosen ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Music, MusicCancels,
    ::testing::Values(
        CancelCase{"chooser cancelled", Outcome::Cancelled, ListLeave::NotShown, u"未选取文件!"},
        CancelCase{"selection too big", Outcome::Failed, ListLeave::NotShown,
                   u"选取的文件太多！一次选取的文件夹和全部文件名合计不能超过78301个字符。"
                   u"每次输出都会覆盖song.txt，请在一次选取中少选一些文件。"},
        CancelCase{"list dialog back", Outcome::Chosen, ListLeave::Back, u"取消背景音乐文件生成!"},
        CancelCase{"list dialog closed", Outcome::Chosen, ListLeave::CloseBox,
                   u"取消背景音乐文件生成!"},
        // Enter accepts the list without writing song.txt; the pane keeps what it had.
        CancelCase{"list dialog accepted by Enter", Outcome::Chosen, ListLeave::Enter,
                   kEarlierPane}));

// The pane wraps a message wider than itself, Chinese between characters, and a path that
// has no blank inside the path: every line stays inside the pane, so it can be read whole.
TEST_F(ToolCommands, ATooBigSelectionIsReadableWholeInThePane) {
    fakes.files.answer = {Outcome::Failed, {}};
    choose(ids::kCmdBuildMusic);
    QWidget* pane = widget(ids::kOutput);
    const int oneLine = pane->fontMetrics().height();
    // Lower limit for the number of lines: the width of the whole text on one line, divided by the
    // pane's width, plus one. A text 1000 pixels wide in a pane of 300 gives 1000 / 300 + 1 = 4.
    const int wanted = pane->fontMetrics().horizontalAdvance(
                           QString::fromStdU16String(main().text(ids::kOutput))) /
                           pane->width() +
                       1;
    const std::vector<input::InkBand> lines = input::inkBands(pane);
    ASSERT_GE(static_cast<int>(lines.size()), wanted);
    // The last line has to end above the lower edge of the pane, or part of the message would be
    // cut off.
    EXPECT_LT(lines.back().bottom, pane->height());
    EXPECT_LT(lines.front().bottom - lines.front().top, oneLine);  // one line per band

    // The path has no blank to break at, so it reaches three lines only if the pane also breaks
    // inside it.
    dialog.outputText() =
        u"Leaders.txt文件创建失败！/home/模组作者/Hearts_of_Iron_III/mod/"
        u"my_big_leader_mod/history/leaders/Leaders.txt";
    dialog.load();
    EXPECT_GE(input::inkBands(pane).size(), 3u);
}

// A preview keeps its lines whole, each on one line of the pane as the game reads it; the
// message that follows it wraps again.
TEST_F(ToolCommands, APreviewKeepsItsLinesWholeAndTheNextMessageWrapsAgain) {
    auto& countryPage = dialog.page(ids::kCountryPageIndex).surface();
    countryPage.setText(ids::kCountryTag, u"GER");
    countryPage.setCheckState(ids::kAllowCustomCountry, 1);
    clickIn(main(), ids::kPreview);
    const std::u16string preview = main().text(ids::kOutput);
    ASSERT_EQ(preview.rfind(u"0 = {", 0), 0u);
    QWidget* pane = widget(ids::kOutput);
    const int longest =
        pane->fontMetrics().horizontalAdvance(QStringLiteral("\t\t1936.1.1 = { rank = 1 }"));
    ASSERT_GT(longest, pane->width() / 2);
    const auto lines = static_cast<std::size_t>(std::count(preview.begin(), preview.end(), u'\n'));
    // One band of ink per line; an underscore below its line counts as none.
    constexpr int kUnderscore = 2;
    const std::vector<input::InkBand> bands = input::inkBands(pane);
    EXPECT_EQ(std::count_if(bands.begin(), bands.end(),
                            [](const input::InkBand& b) { return b.bottom - b.top > kUnderscore; }),
              static_cast<std::ptrdiff_t>(lines));

    fakes.files.answer = {Outcome::Failed, {}};
    choose(ids::kCmdBuildMusic);
    EXPECT_GE(input::inkBands(pane).size(), 2u);
}

TEST_F(ToolCommands, MusicWrittenTwiceGivesTheSameFileAndKeepsThePane) {
    dialog.outputText() = u"文件生成成功！";
    dialog.load();
    answerWithFiles({u"/games/music/battle.mp3"});
    // The second run must replace the file; appending would give two blocks. Each run queues a
    // script of its own, as one script serves one dialog.
    for (int run = 0; run < 2; ++run) {
        fakes.modal.queueDialog(
            [this](dialogkit::Surface& list) { clickIn(list, ids::kMusicOutputFile); });
        choose(ids::kCmdBuildMusic);
        EXPECT_EQ(readBytes(programPath() / "song.txt"),
                  "song = {\r\n\t\tname = \"battle.mp3\"\r\n\r\n\t\tchance = {\r\n\t\t\tmodifier = "
                  "{\r\n\t\t\t}\r\n\t\t}\r\n}\r\n");
        // Writing song.txt puts no message of its own into the pane, so the text set at the start
        // is still there.
        EXPECT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    }
    EXPECT_EQ(fakes.modal.dialogTitles, (std::vector<std::u16string>{u"Dialog", u"Dialog"}));
}

TEST_F(ToolCommands, MusicUsesTheCodePageInForce) {
    // The commands were connected in SetUp, before this line, so the tool has to look up the code
    // page when it runs and not keep the one it started with.
    codePage = leadercore::CodePage::Cp936;  // as a Generate run under "CHS" leaves it
    answerWithFiles({u"/m/\u6218\u4e89.mp3"});
    fakes.modal.queueDialog(
        [this](dialogkit::Surface& list) { clickIn(list, ids::kMusicOutputFile); });
    choose(ids::kCmdBuildMusic);
    EXPECT_NE(readBytes(programPath() / "song.txt").find("\"\xd5\xbd\xd5\xf9.mp3\""),
              std::string::npos);
}

// The refusal's advice works: after one Generate with the start's name boxes, the same
// Chinese name is written.
TEST_F(ToolCommands, AChineseNameRefusedAtStartIsWrittenAfterAGenerate) {
    // Serves both the refused and the accepted attempt. After a refusal the list dialog is still
    // open and has no end result, so the script leaves it with Back; after a successful write it
    // has already ended and the second click is left out.
    const auto outputToFile = [this] {
        answerWithFiles({u"/m/\u534e\u590f.mp3"});
        fakes.modal.queueDialog([this](dialogkit::Surface& list) {
            clickIn(list, ids::kMusicOutputFile);
            if (!list.endResult()) clickIn(list, ids::kMusicBack);
        });
        choose(ids::kCmdBuildMusic);
    };
    outputToFile();
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_NE(fakes.prompter.boxes[0].text.find(u"单击“生成”一次"), std::u16string::npos);
    EXPECT_FALSE(std::filesystem::exists(programPath() / "song.txt"));

    // A country tag and one land leader are enough for a run. The name boxes stay as the program
    // starts with them, because the advice promises that this alone helps.
    choosePage(2);
    retype(pageWidget(2, ids::kCountryTag), "ger");
    retypeCount(ids::kLandCount, "1");
    click(ids::kGenerate);
    // Stops the test if the run failed, since the second attempt would then prove nothing about
    // the advice.
    ASSERT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    outputToFile();
    // The one box is still the refusal from the first attempt; a second one would mean the name
    // was refused again. In the file U+534E U+590F stand as BB AA CF C4.
    EXPECT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_NE(readBytes(programPath() / "song.txt").find("\"\xbb\xaa\xcf\xc4.mp3\""),
              std::string::npos);
}

struct TransferCase {
    const char* what;
    int command;
    int button;
    std::u16string shown;
};

void PrintTo(const TransferCase& c, std::ostream* os) {
    *os << c.what;
}

class TransferCommands : public ToolCommands, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TransferCommands, OpenTheDialogInTheirModeAndLeaveTheMainDialogAlone) {
    const TransferCase& c = GetParam();
    // The choosers give a file to read and one to write, outside the program's folder.
    writeBytes(folder.path() / "in.toml", "skill = 5\n");
    fakes.files.answer = {Outcome::Chosen, {leadercore::pathText16(folder.path() / "in.toml")}};
    fakes.files.saveAnswer = leadercore::pathText16(folder.path() / "out.toml");
    std::u16string shown;
    fakes.modal.queueDialog([&](dialogkit::Surface& transfer) {
        clickIn(transfer, c.button);
        shown = transfer.text(ids::kTransferResult);
    });
    choose(c.command);
    EXPECT_EQ(shown, c.shown) << c.what;
    EXPECT_EQ(main().text(ids::kOutput), u"") << c.what;
    EXPECT_EQ(main().text(ids::kLandCount), u"0") << c.what;
    EXPECT_FALSE(main().endResult().has_value()) << c.what;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "program")) << c.what;
    EXPECT_EQ(std::filesystem::exists(folder.path() / "out.toml"), c.shown == u"导出成功!")
        << c.what;
}

// Each command is tried with its own button and with the button of the other mode. The other
// button must do nothing, so the result line still reads 静态.
INSTANTIATE_TEST_SUITE_P(
    Transfer, TransferCommands,
    ::testing::Values(
        TransferCase{"import", ids::kCmdImportSettings, ids::kTransferImport, u"导入成功!"},
        TransferCase{"import, other button", ids::kCmdImportSettings, ids::kTransferExport,
                     u"静态"},
        TransferCase{"export", ids::kCmdExportSettings, ids::kTransferExport, u"导出成功!"},
        TransferCase{"export, other button", ids::kCmdExportSettings, ids::kTransferImport,
                     u"静态"}));

// Eight lines with CRLF ends, two of them empty. The blank at the end of the second line belongs
// to the expected bytes.
const std::string kEightLines = "name\r\nnext line \r\nname\r\n\r\nwa ng\r\nname\r\n\r\nli\r\n";

TEST_F(ToolCommands, FileNewWritesTheProbeFilesTwiceAlike) {
    std::filesystem::create_directories(work());
    choose(ids::kCmdNew);
    const std::string firstXml = readBytes(work() / "4.xml");
    EXPECT_NE(firstXml.find("<root Property=\"15\">"), std::string::npos);
    EXPECT_EQ(readBytes(work() / "out.txt"), kEightLines);
    // The second run finds the files of the first and must replace them with the same bytes,
    // neither adding to them nor asking anything.
    choose(ids::kCmdNew);
    EXPECT_EQ(readBytes(work() / "4.xml"), firstXml);
    EXPECT_EQ(readBytes(work() / "out.txt"), kEightLines);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
    EXPECT_EQ(main().text(ids::kOutput), u"");
}

TEST_F(ToolCommands, FileNewInAFolderThatRefusesFilesWarnsAndTheProgramGoesOn) {
    writeBytes(work(), "");  // a file where the working folder should be
    choose(ids::kCmdNew);
    // Neither 4.xml nor out.txt can be created here, yet the user gets one box and not one for
    // each file.
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_NE(fakes.prompter.boxes[0].text.find(u"out.txt"), std::u16string::npos);
    EXPECT_FALSE(main().endResult().has_value());
    choose(ids::kCmdImportSettings);  // still answering commands
    EXPECT_EQ(fakes.modal.dialogTitles.size(), 1u);
}

#ifndef _WIN32
// Root writes into read-only folders, so the command runs as the unprivileged user; in this
// process, as it answers through the window.
TEST_F(ToolCommands, FileNewInAReadOnlyFolderKeepsTheOlderFiles) {
    std::filesystem::create_directories(work());
    // Only 4.xml exists beforehand. The test can then show both effects of a refused write: the
    // old file keeps its bytes, and the other one does not appear.
    writeBytes(work() / "4.xml", "<r><name>old</name></r>");
    machine_faults::handToNobody(work());
    std::filesystem::permissions(
        work(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        // The changed user lasts for this block only, so the permissions below are restored, and
        // the files read, under the user the test started with.
        const machine_faults::ActingAsNobody nobody;
        choose(ids::kCmdNew);
    }
    std::filesystem::permissions(work(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readBytes(work() / "4.xml"), "<r><name>old</name></r>");
    EXPECT_FALSE(std::filesystem::exists(work() / "out.txt"));
    EXPECT_EQ(fakes.prompter.boxes.size(), 1u);
}
#endif

}  // namespace
}  // namespace marvex::testing
