// The About box of Kolbrin: version from entries 201-204, the two-line contact text, and no
// link anywhere.
#include <QLabel>

#include "about_config.h"
#include "about_dialog.h"
#include "records/string_catalog.h"
#include "window_test_support.h"

namespace kolbrin {
namespace {

using namespace ids;
using testing::utf8;

TEST(AboutTexts, VersionIsTheFourCatalogDigitsJoinedByFullStops) {
    // Entry 204 holds the two-digit "32", so the parts are joined as whole strings, not digit by
    // digit.
    EXPECT_EQ(utf8(aboutVersionText(catalog::compactCatalog())), "1.3.3.32");
}

// Windows shows the file version in the program's properties: the same as in its About box.
TEST(AboutTexts, VersionIsTheProgramFileVersion) {
    EXPECT_EQ(utf8(aboutVersionText(catalog::compactCatalog())), KOLBRIN_FILE_VERSION);
}

TEST(AboutTexts, ContactTextIsNameTagNoteThenTheAddressOnTheSecondLine) {
    // Only the first piece is made a std::string; the rest are appended left to right, since two
    // char pointers cannot be added.
    const std::string expected =
        std::string(reinterpret_cast<const char*>(catalog::config::kMakerNameUtf8)) + " " +
        reinterpret_cast<const char*>(catalog::config::kMakerTagUtf8) + " " +
        reinterpret_cast<const char*>(catalog::config::kCopyrightNoteUtf8) + "\r\n" +
        reinterpret_cast<const char*>(catalog::config::kContactEmailUtf8);
    EXPECT_EQ(utf8(aboutContactText(catalog::compactCatalog())), expected);
}

TEST(AboutTexts, AnEmptyEntryStillLeavesItsSeparators) {
    // The address is entry 213 but comes last in the text, after the note in 214. With 212 empty,
    // "Maker" + " " + "" + " " + "(C) 2026" keeps both blanks.
    constexpr leadercore::CatalogEntry entries[] = {
        {211, u"Maker"}, {212, u""}, {213, u"a@b.invalid"}, {214, u"(C) 2026"}};
    const leadercore::StringCatalog catalog{entries};
    EXPECT_EQ(utf8(aboutContactText(catalog)), "Maker  (C) 2026\r\na@b.invalid");
}

// The kit is declared before the dialog because the dialog is built from its services; members are
// destroyed in reverse, so the kit also outlives it.
class AboutDialogTest : public ::testing::Test {
  protected:
    dialogkit::testing::TestServices kit{iconTable()};
    CAboutDlg about{kit.services(catalog::compactCatalog())};
};

TEST_F(AboutDialogTest, ShowsTheVersionAndTheContactTextAsPlainText) {
    about.create();
    about.surface().showWindow(true);
    EXPECT_EQ(utf8(about.surface().title()), "关于 Marvex");
    EXPECT_EQ(utf8(about.surface().text(kAboutVersion)), "1.3.3.32");
    // Only the passage from catalog to control is checked here; the wording itself is pinned by
    // the AboutTexts cases.
    EXPECT_EQ(about.surface().text(kAboutContact), aboutContactText(catalog::compactCatalog()));
    // qobject_cast gives null for any other widget class, so the assertion must come before the
    // first use.
    auto* contact = qobject_cast<QLabel*>(dialogkit::qt::widget(about.surface(), kAboutContact));
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->textFormat(), Qt::PlainText);  // the address is no link
    auto* icon = qobject_cast<QLabel*>(dialogkit::qt::widget(about.surface(), kAboutIcon));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
}

// Each way of closing gets a newly created dialog, so the three results are read separately.
TEST_F(AboutDialogTest, OkEscapeAndTheCloseBoxAllCloseIt) {
    about.create();
    dialogkit::testing::pressKey(dialogkit::qt::window(about.surface()), Qt::Key_Return);
    // The result is optional: an unset one has to stop the test before the next line dereferences
    // it.
    ASSERT_TRUE(about.surface().endResult());
    EXPECT_EQ(*about.surface().endResult(), dialogkit::kIdOk);
    about.destroy();
    about.create();
    dialogkit::testing::pressKey(dialogkit::qt::window(about.surface()), Qt::Key_Escape);
    ASSERT_TRUE(about.surface().endResult());
    EXPECT_EQ(*about.surface().endResult(), dialogkit::kIdCancel);
    about.destroy();
    about.create();
    // Closing the window from code sends the same close event as its title bar box, and must end
    // like Escape, with the cancel id.
    dialogkit::qt::window(about.surface())->close();
    ASSERT_TRUE(about.surface().endResult());
    EXPECT_EQ(*about.surface().endResult(), dialogkit::kIdCancel);
}

}  // namespace
}  // namespace kolbrin
