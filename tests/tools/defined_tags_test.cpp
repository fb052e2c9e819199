// The tags a folder's common/countries.txt defines: keys whose value is a quoted file,
// comments and odd lines passed over, the folders' names in any case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/defined_tags.h"
#include "temp_folder.h"

namespace {

using Tags = std::vector<std::u16string>;

struct TagsCase {
    // Becomes part of the test's name, so letters and digits only, and no two rows alike.
    const char* name;
    const char* text;
    Tags tags;
};

class DefinedTags : public ::testing::TestWithParam<TagsCase> {};

// The whole vector is compared, so tags must come out in the order of their lines.
TEST_P(DefinedTags, AreTheKeysOfQuotedFiles) {
    EXPECT_EQ(modids::scanDefinedTags(GetParam().text), GetParam().tags);
}

// A comment after the value does not undo the line: CAL counts, while TEX behind the # does not.
// The rows expecting nothing separate the two conditions: NoQuotedValue has sound keys with a bare
// or block value, and NoTagKey has quoted values whose key is absent, two words or itself quoted.
INSTANTIATE_TEST_SUITE_P(
    Texts, DefinedTags,
    ::testing::Values(TagsCase{"TwoLines",
                               "GER = \"countries/Germany.txt\"\nTEX = \"countries/Texas.txt\"\n",
                               {u"GER", u"TEX"}},
                      TagsCase{"CrlfAndBlanks",
                               "\tREB=\"countries/Rebels.txt\"\r\n  USA   =  \"x.txt\"  \r\n",
                               {u"REB", u"USA"}},
                      TagsCase{"CommentedOut",
                               "# TEX = \"countries/Texas.txt\"\nCAL = \"c.txt\" # new\n",
                               {u"CAL"}},
                      TagsCase{"NoQuotedValue", "TEX = countries/Texas.txt\nFOO = { a = b }\n", {}},
                      TagsCase{"NoTagKey", "= \"c.txt\"\nA B = \"c.txt\"\n\"Q\" = \"c.txt\"\n", {}},
                      TagsCase{"LastLineWithoutEnd", "NEW = \"countries/New.txt\"", {u"NEW"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The game folder uses lower-case names and the mod folder mixed and upper case, which matters on
// file systems that tell case apart.
TEST(DefinedTagsOfFolders, AreReadFolderByFolderInAnyCase) {
    const TempFolder root;
    std::filesystem::create_directories(root.path() / "game" / "common");
    writeBytes(root.path() / "game" / "common" / "countries.txt", "GER = \"g.txt\"\n");
    std::filesystem::create_directories(root.path() / "mod" / "Common");
    writeBytes(root.path() / "mod" / "Common" / "COUNTRIES.TXT", "TEX = \"t.txt\"\n");
    // "bare" exists without a common folder and "missing" is never made. Both must add nothing,
    // and since "bare" is passed before "mod", TEX also shows that reading goes on past it.
    std::filesystem::create_directories(root.path() / "bare");
    EXPECT_EQ(modids::readModTags({root.path() / "game", root.path() / "bare", root.path() / "mod",
                                   root.path() / "missing"}),
              (Tags{u"GER", u"TEX"}));
}

}  // namespace
