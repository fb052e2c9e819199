// The production services of the Qt backend, driven through their real modal windows: a
// timer answers each window as a user would, so no test waits on one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "dialogkit_qt/qt_services.h"
#include "dialogkit_qt/qt_text.h"
#include "dialogkit_qt/qt_translations.h"

namespace {

namespace qt = dialogkit::qt;
using dialogkit::OpenFilesResult;

// Short enough that a window is answered soon after it opens, while the event loop still gets time
// to show it between two looks.
constexpr int kPollMilliseconds = 10;

// Runs `answer` on the first modal window that opens after this call.
void answerNextModal(std::function<void(QWidget*)> answer) {
    // The application owns the timer, so one that never meets a modal window is still freed at the
    // end. Until then it keeps waiting and would answer a later test's window, so each call should
    // be followed by code that opens one.
    auto* poll = new QTimer(QApplication::instance());
    poll->setInterval(kPollMilliseconds);
    // The modal window blocks its caller but runs an event loop of its own, and this timer fires
    // inside that loop. The answer is moved into the lambda, because answerNextModal has returned
    // long before it is needed.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        // Stopped before the answer runs, so that an answer which lets events through cannot be
        // started a second time.
        poll->stop();
        // Deleting the timer at once would destroy the lambda while it is running, and the answer
        // with it; deleteLater waits until control is back in an event loop.
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

// A label that is not found gives an empty string, so a renamed child shows up as a failed
// comparison in the test instead of a crash inside the event loop.
QString labelText(QWidget* window, const char* name) {
    const auto* label = window->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

QStringList buttonTexts(QWidget* window) {
    QStringList texts;
    // Hidden buttons and buttons without text are left out, so the result can be compared with
    // exactly what the user can read.
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) texts << button->text();
    }
    return texts;
}

// The translations are a member, so every test starts with newly built ones, and a test that
// switches to English does not hand that object on to the next.
class PlatformServices : public ::testing::Test {
  protected:
    qt::PlatformTranslations translations;
};

TEST_F(PlatformServices, QtsOwnChineseCatalogIsInstalledWithItsLocale) {
    ASSERT_TRUE(translations.loaded());
    // Sizes and dates in the chooser follow the default locale.
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    EXPECT_EQ(QLocale().formattedDataSize(0), QStringLiteral("0 字节"));
}

TEST_F(PlatformServices, WarningBoxShowsTheChineseOkButton) {
    // Filled by reference from the timer's lambda. That is sound because message() returns only
    // after the box has closed, while this variable still exists.
    QStringList shown;
    answerNextModal([&shown](QWidget* box) {
        shown = buttonTexts(box);
        static_cast<QMessageBox*>(box)->accept();
    });
    qt::QtPrompter(u"Marvex").message(dialogkit::BoxIcon::Warning, u"警告");
    EXPECT_EQ(shown, QStringList{QStringLiteral("确定")});
}

TEST_F(PlatformServices, EnglishTakesQtsOwnTextsAndChineseBringsItsCatalogBack) {
    translations.use(leadercore::Language::English);
    // Qt's built-in texts are English already, so this language needs no catalog; the Chinese one
    // just has to be out of the way.
    EXPECT_FALSE(translations.installed());
    EXPECT_EQ(QLocale().language(), QLocale::English);
    QStringList shown;
    answerNextModal([&shown](QWidget* box) {
        shown = buttonTexts(box);
        static_cast<QMessageBox*>(box)->accept();
    });
    qt::QtPrompter(u"Marvex").message(dialogkit::BoxIcon::Warning, u"Warning");
    EXPECT_EQ(shown, QStringList{QStringLiteral("OK")});

    translations.use(leadercore::Language::Chinese);
    EXPECT_TRUE(translations.installed());
    // The locale has to come back together with the catalog, or sizes and dates would stay English
    // among Chinese labels.
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
}

class FileChooser : public PlatformServices {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Opening for writing creates an empty battle.mp3, which gives the chooser an existing
        // file to pick; the file is closed when SetUp ends.
        QFile song(folder.filePath(QStringLiteral("battle.mp3")));
        ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    }

    // The default buffer is roomy for the one short path picked here; the test of the limit passes
    // its own smaller size.
    dialogkit::OpenFilesRequest request(std::size_t bufferChars = 78301) const {
        dialogkit::OpenFilesRequest r;
        r.title = u"请选择音乐文件";
        r.filter = u"HOI3音乐文件 (*.mp3)|*.mp3||";
        r.initialFolder = qt::toU16(folder.path());
        r.multiSelect = true;
        r.bufferChars = bufferChars;
        return r;
    }

    QTemporaryDir folder;
    qt::QtFileChooser chooser;
};

// Picks battle.mp3 as a user types its name and presses Open.
void pickBattle(QWidget* window) {
    auto* dialog = static_cast<QFileDialog*>(window);
    // Looks up the edit box by the object name Qt's own file dialog gives it; a native system
    // dialog would have no such child. The bare name is resolved against the folder the dialog
    // shows, which is the request's initial folder.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QStringLiteral("battle.mp3"));
    // QFileDialog declares accept() protected while QDialog has it public, hence the cast. The
    // call is virtual, so QFileDialog's version still runs and checks the typed name.
    static_cast<QDialog*>(dialog)->accept();  // Open, as the button does
}

TEST_F(FileChooser, SpeaksChinese) {
    QString lookIn;
    QString fileName;
    QStringList buttons;
    answerNextModal([&](QWidget* dialog) {
        lookIn = labelText(dialog, "lookInLabel");
        fileName = labelText(dialog, "fileNameLabel");
        const auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        for (const QAbstractButton* button : box->buttons()) buttons << button->text();
        // Rejecting closes the dialog after its texts are copied; without it openFiles() would not
        // return. It also gives the Cancelled outcome expected below.
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(chooser.openFiles(request()).outcome, OpenFilesResult::Outcome::Cancelled);
    EXPECT_EQ(lookIn, QStringLiteral("查找范围："));
    EXPECT_EQ(fileName, QStringLiteral("文件名称(&N)："));
    EXPECT_TRUE(buttons.contains(QStringLiteral("打开(&O)"))) << buttons.join(u',').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("取消"))) << buttons.join(u',').toStdString();
}

TEST_F(FileChooser, ReturnsThePickedPathAndSavesNoHistory) {
    answerNextModal(pickBattle);
    const OpenFilesResult result = chooser.openFiles(request());
    ASSERT_EQ(result.outcome, OpenFilesResult::Outcome::Chosen);
    ASSERT_EQ(result.paths.size(), 1u);
    EXPECT_EQ(qt::toQString(result.paths[0]), folder.filePath(QStringLiteral("battle.mp3")));
    // What the dialog saved on closing, a later run would read here.
    const QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
    // This needs a settings scope without earlier Qt entries: keys that another Qt program had
    // saved there would fail the check too.
    EXPECT_TRUE(qtSettings.allKeys().isEmpty()) << qtSettings.fileName().toStdString();
    EXPECT_FALSE(QFile::exists(qtSettings.fileName())) << qtSettings.fileName().toStdString();
}

// Leaders.txt and the probe files are written into the working folder: a pick in another
// folder must not move it there.
TEST_F(FileChooser, APickLeavesTheWorkingFolderWhereItWas) {
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    answerNextModal(pickBattle);
    const OpenFilesResult result = chooser.openFiles(request());
    // The folder is noted and the old one restored before any assertion, because a failed ASSERT
    // leaves the test at once and the process would stay in a folder that is about to be deleted.
    const QString after = QDir::currentPath();
    QDir::setCurrent(before);
    ASSERT_EQ(result.outcome, OpenFilesResult::Outcome::Chosen);
    // The system reports the working folder with symbolic links resolved, so the temporary path is
    // resolved the same way before comparing.
    EXPECT_EQ(after, QDir(working.path()).canonicalPath());
}

TEST_F(FileChooser, AnAnswerBeyondTheBufferFails) {
    answerNextModal(pickBattle);
    // Room for the folder alone. The full answer adds a slash and the ten characters of
    // battle.mp3, so it is 11 characters too long, whatever the folder is called.
    const std::size_t tooSmall = static_cast<std::size_t>(folder.path().size());
    const OpenFilesResult result = chooser.openFiles(request(tooSmall));
    EXPECT_EQ(result.outcome, OpenFilesResult::Outcome::Failed);
    EXPECT_TRUE(result.paths.empty());
}

}  // namespace

namespace {

TEST_F(FileChooser, SpeaksEnglishWhenTheWindowsDo) {
    translations.use(leadercore::Language::English);
    QString lookIn;
    QStringList buttons;
    answerNextModal([&](QWidget* dialog) {
        lookIn = labelText(dialog, "lookInLabel");
        const auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        for (const QAbstractButton* button : box->buttons()) buttons << button->text();
        static_cast<QDialog*>(dialog)->reject();
    });
    // Title and filter come from the caller, so they are replaced by hand; the labels and buttons
    // checked below are the dialog's own and follow the translations.
    dialogkit::OpenFilesRequest english = request();
    english.title = u"Choose music files";
    english.filter = u"HOI3 music files (*.mp3)|*.mp3||";
    EXPECT_EQ(chooser.openFiles(english).outcome, OpenFilesResult::Outcome::Cancelled);
    EXPECT_EQ(lookIn, QStringLiteral("Look in:"));
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Open"))) << buttons.join(u',').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join(u',').toStdString();
}

}  // namespace
