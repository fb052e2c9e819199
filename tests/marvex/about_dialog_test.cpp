#include <QAction>
#include <QLabel>
#include <QTest>

#include "catalog_numbers.h"
#include "window_fixture.h"

namespace marvex::testing {
namespace {

TEST_F(MarvexWindow, TheAboutBoxShowsVersionCopyrightAndTheMailLink) {
    struct Seen {
        std::u16string title, version, copyright, link;
        bool hasIcon = false;
    } seen;
    fakes.modal.queueDialog([&seen](dialogkit::Surface& about) {
        seen = {about.title(), about.text(ids::kAboutVersion), about.text(ids::kAboutCopyright),
                about.text(ids::kAboutLink), false};
        auto* icon = static_cast<QLabel*>(dialogkit::qt::widget(about, ids::kAboutIcon));
        seen.hasIcon = !icon->pixmap().isNull();
        auto* link = static_cast<QLabel*>(dialogkit::qt::widget(about, ids::kAboutLink));
        input::settle();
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
    EXPECT_EQ(seen.link, u"<a>" + address + u"</a>");
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_EQ(fakes.links.opened, std::vector<std::u16string>{u"mailto:" + address});
}

TEST_F(MarvexWindow, EachOpeningIsAFreshAboutBox) {
    std::vector<std::u16string> versions;
    for (int opening = 0; opening < 2; ++opening) {
        fakes.modal.queueDialog([&versions](dialogkit::Surface& about) {
            versions.push_back(about.text(ids::kAboutVersion));
            about.notify(dialogkit::kIdOk, dialogkit::Event::Clicked);
        });
        dialogkit::qt::menuAction(main(), ids::kCmdAbout)->trigger();
    }
    EXPECT_EQ(versions, (std::vector<std::u16string>{u"1.5.5.39", u"1.5.5.39"}));
    EXPECT_EQ(fakes.modal.dialogTitles.size(), 2u);
}

}  // namespace
}  // namespace marvex::testing
