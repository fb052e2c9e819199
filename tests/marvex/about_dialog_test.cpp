/*
 * Opens the About box through the menu command of the Marvex window and checks its texts, its icon
 * and how its link responds to mouse and keys. Each test queues a callback with fakes.modal before
 * it triggers the menu action, because the callback is what works on the box while it is open.
 * What the callback sees is copied into locals captured by reference, and most checks run on those
 * after trigger() returns.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "records/catalog_numbers.h"
#include "window_fixture.h"

namespace marvex::testing {
namespace {

TEST_F(MarvexWindow, TheAboutBoxShowsVersionCopyrightAndTheMailLink) {
    struct Seen {
        std::u16string title, version, copyright, link;
        bool hasIcon = false;
    } seen;
    fakes.modal.queueDialog([&seen](dialogkit::Surface& about) {
        // The closing false only fills the last member; hasIcon gets its value from the label's
        // pixmap below.
        seen = {about.title(), about.text(ids::kAboutVersion), about.text(ids::kAboutCopyright),
                about.text(ids::kAboutLink), false};
        auto* icon = static_cast<QLabel*>(dialogkit::qt::widget(about, ids::kAboutIcon));
        seen.hasIcon = !icon->pixmap().isNull();
        auto* link = static_cast<QLabel*>(dialogkit::qt::widget(about, ids::kAboutLink));
        input::settle();
        // Aims 8 pixels in from the left edge at half height, to land on the link's text; the
        // middle of a label wider than its text could miss it.
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(8, link->height() / 2));
    });
    dialogkit::qt::menuAction(main(), ids::kCmdAbout)->trigger();

    std::u16string name, tag, note, address;
    catalog::fullCatalog().lookup(catalog::kAboutMakerName, name);
    catalog::fullCatalog().lookup(catalog::kAboutMakerTag, tag);
    catalog::fullCatalog().lookup(catalog::kAboutCopyrightNote, note);
    catalog::fullCatalog().lookup(catalog::kAboutContactEmail, address);
    EXPECT_EQ(seen.title, u"关于 Marvex");
    EXPECT_EQ(seen.version, u"1.5.5.39");
    EXPECT_EQ(seen.copyright, name + u" " + tag + u" " + note);
    // The anchor carries no href, so the mailto: target checked below cannot be read from this
    // text.
    EXPECT_EQ(seen.link, u"<a>" + address + u"</a>");
    EXPECT_TRUE(seen.hasIcon);
    // Comparing the whole list also fails if one click opens the link twice.
    EXPECT_EQ(fakes.links.opened, std::vector<std::u16string>{u"mailto:" + address});
}

struct LinkKeyCase {
    const char* name;
    Qt::Key key;
};

void PrintTo(const LinkKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutLinkFromTheKeyboard : public MarvexWindow,
                                 public ::testing::WithParamInterface<LinkKeyCase> {};

// Tab from the OK button to the link, then the key: the mail target opens as a click opens
// it, and the box stays open.
TEST_P(AboutLinkFromTheKeyboard, OpensTheMailTargetAndKeepsTheBoxOpen) {
    // Starts as true so that the test fails if the callback never runs or stops early: a failed
    // ASSERT_EQ inside the lambda leaves only the lambda.
    bool endedByTheKey = true;
    fakes.modal.queueDialog([&endedByTheKey](dialogkit::Surface& about) {
        QWidget* window = dialogkit::qt::window(about);
        // QApplication::focusWidget() is null without an active window, and the key clicks below
        // need a target.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        about.setFocus(dialogkit::kIdOk);
        input::settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(about.focusedControl(), ids::kAboutLink);
        QTest::keyClick(QApplication::focusWidget(), GetParam().key);
        input::settle();
        endedByTheKey = about.endResult().has_value();
    });
    dialogkit::qt::menuAction(main(), ids::kCmdAbout)->trigger();

    std::u16string address;
    catalog::fullCatalog().lookup(catalog::kAboutContactEmail, address);
    EXPECT_EQ(fakes.links.opened, std::vector<std::u16string>{u"mailto:" + address});
    EXPECT_FALSE(endedByTheKey);
}

// Key_Return is the main Enter key and Key_Enter the keypad's, so both need a case.
INSTANTIATE_TEST_SUITE_P(Keys, AboutLinkFromTheKeyboard,
                         ::testing::Values(LinkKeyCase{"Enter", Qt::Key_Return},
                                           LinkKeyCase{"KeypadEnter", Qt::Key_Enter},
                                           LinkKeyCase{"Space", Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarvexWindow, EachOpeningIsAFreshAboutBox) {
    std::vector<std::u16string> versions;
    for (int opening = 0; opening < 2; ++opening) {
        fakes.modal.queueDialog([&versions](dialogkit::Surface& about) {
            versions.push_back(about.text(ids::kAboutVersion));
            about.notify(dialogkit::kIdOk, dialogkit::Event::Clicked);
        });
        dialogkit::qt::menuAction(main(), ids::kCmdAbout)->trigger();
    }
    // Two entries show that both callbacks ran, one for each opening.
    EXPECT_EQ(versions, (std::vector<std::u16string>{u"1.5.5.39", u"1.5.5.39"}));
    EXPECT_EQ(fakes.modal.dialogTitles.size(), 2u);
}

}  // namespace
}  // namespace marvex::testing
