/*
 * Checks the XML probe from its single steps up to a whole run, which leaves 4.xml and out.txt in
 * a folder. The fixed tree is parsed from probeDocument, while other documents go through
 * readDocument and dumpText, or straight into dumpText. A document that cannot be used still gives
 * a dump, the single line, whereas a failed write comes back as a result whose status and warning
 * are checked. Tests that need files set them up in a TempFolder of their own.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <ostream>
#include <string>

#include "machine_faults.h"
#include "temp_folder.h"
#include "xml_probe/xml_probe.h"

using leadercore::CodePage;
namespace probe = marvex::xml_probe;

namespace {

// The dump of the fixed tree: a heading of two lines, then three lines for each of the two name
// elements (name, an empty line, the text), so 2 + 2 * 3 = 8. The space after "next line" belongs
// to the expected bytes.
const std::string kEightLines = "name\r\nnext line \r\nname\r\n\r\nwa ng\r\nname\r\n\r\nli\r\n";

TEST(XmlProbe, DocumentHoldsExactlyTheFixedTree) {
    pugi::xml_document document;
    const std::string bytes = probe::probeDocument();
    // By default pugixml drops the declaration and text nodes made of white space alone. These
    // flags keep both, so indentation between the elements would show up as an extra child and
    // fail the walk below.
    ASSERT_TRUE(
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_full | pugi::parse_ws_pcdata));
    pugi::xml_node declaration = document.first_child();
    ASSERT_EQ(declaration.type(), pugi::node_declaration);
    EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
    EXPECT_STREQ(declaration.attribute("encoding").value(), "UTF-8");

    pugi::xml_node root = declaration.next_sibling();
    EXPECT_STREQ(root.name(), "root");
    EXPECT_FALSE(root.next_sibling());  // one document element, nothing after it
    EXPECT_STREQ(root.attribute("Property").value(), "15");
    EXPECT_FALSE(root.attribute("Property").next_attribute());

    const char* ids[] = {"12", "13"};
    const char* texts[] = {"wa ng", "li"};
    int index = 0;
    for (pugi::xml_node name : root.children()) {
        // Stops before a third child could index past the ends of ids and texts.
        ASSERT_LT(index, 2);
        EXPECT_STREQ(name.name(), "name");
        EXPECT_STREQ(name.attribute("ID").value(), ids[index]);
        EXPECT_FALSE(name.attribute("ID").next_attribute());
        // child_value would also return the text of a CDATA section, so the node type is checked
        // on its own.
        ASSERT_EQ(name.first_child().type(), pugi::node_pcdata);
        EXPECT_FALSE(name.first_child().next_sibling());
        EXPECT_STREQ(name.child_value(), texts[index]);
        ++index;
    }
    // A root with too few children ends the loop early without any failure; only this count
    // notices it.
    EXPECT_EQ(index, 2);
}

TEST(XmlProbe, TwoRunsWriteTheEightLinesAndIdenticalFiles) {
    TempFolder folder;
    ASSERT_TRUE(probe::runProbes(folder.path(), CodePage::Latin1).ok());
    const std::string firstXml = readBytes(folder.path() / "4.xml");
    EXPECT_EQ(readBytes(folder.path() / "out.txt"), kEightLines);

    // The second run meets the files of the first, so text appended instead of replaced would
    // show. The code page changes as well, but the expected dump is plain ASCII, which both pages
    // encode in the same bytes.
    ASSERT_TRUE(probe::runProbes(folder.path(), CodePage::Cp936).ok());
    EXPECT_EQ(readBytes(folder.path() / "4.xml"), firstXml);
    EXPECT_EQ(readBytes(folder.path() / "out.txt"), kEightLines);
    EXPECT_EQ(folder.fileCount(), 2);
}

struct DumpCase {
    const char* what;
    std::string document;
    std::string dump;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const DumpCase& c, std::ostream* os) {
    *os << c.what;
}

class Dumps : public testing::TestWithParam<DumpCase> {};

TEST_P(Dumps, FollowTheNameQuery) {
    const DumpCase& c = GetParam();
    TempFolder folder;
    writeBytes(folder.path() / "4.xml", c.document);
    const auto bytes = probe::readDocument(folder.path());
    // This holds for the empty file too: it counts as a document that was read, unlike a missing
    // one, although both dump the same line.
    ASSERT_TRUE(bytes.has_value());
    const std::u16string text = probe::dumpText(bytes);
    // Each UTF-16 unit is narrowed to one char, which keeps its value only while the dumps are
    // ASCII. A case with other characters needs a real conversion here.
    EXPECT_EQ(std::string(text.begin(), text.end()), c.dump) << c.what;
}

// The dump without any name element lacks the first "name" line as well. A refused document gives
// the same text, so a dump alone does not tell the two apart.
const std::string kNextLineOnly = "next line \r\n";

// The first case pins down two things: a name element is found below another element, and its text
// includes that of its descendants, so y and the z inside b give "yz". The unclosed name element
// shows that nothing parsed before an error reaches the dump.
INSTANTIATE_TEST_SUITE_P(
    XmlProbe, Dumps,
    testing::Values(
        DumpCase{"older file with other names",
                 "<r><a><name>x</name></a><name>y<b>z</b></name></r>",
                 "name\r\nnext line \r\nname\r\n\r\nx\r\nname\r\n\r\nyz\r\n"},
        DumpCase{"white space survives, line feeds go out as CR LF", "<r><name> a\r\nb </name></r>",
                 "name\r\nnext line \r\nname\r\n\r\n a\r\nb \r\n"},
        DumpCase{"no name element", "<root/>", kNextLineOnly},
        DumpCase{"not well-formed", "<root><name>x</root>", kNextLineOnly},
        DumpCase{"empty file", "", kNextLineOnly},
        // A document type is refused outright: neither internal entities (the billion
        // laughs) nor external ones are ever looked at.
        DumpCase{"entity expansion",
                 "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                 "<r><name>&b;</name></r>",
                 kNextLineOnly},
        DumpCase{"external entity",
                 "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r><name>&x;</name></r>",
                 kNextLineOnly},
        // A reference to an entity nobody declared is not well-formed XML.
        DumpCase{"undeclared entity makes no document", "<r><name>&x;</name></r>", kNextLineOnly}));

TEST(XmlProbe, MissingOrOversizedDocumentGivesTheSingleLine) {
    TempFolder folder;
    EXPECT_EQ(probe::readDocument(folder.path()), std::nullopt);
    EXPECT_EQ(probe::dumpText(std::nullopt), u"next line \r\n");
    // The spaces alone fill the limit, so the tags push the file over it whatever its value. The
    // XML is well-formed and holds a name element, which leaves the size as the reason for the
    // refusal.
    writeBytes(folder.path() / "4.xml",
               "<r>" + std::string(probe::kMaxDocumentBytes, ' ') + "<name>x</name></r>");
    EXPECT_EQ(probe::readDocument(folder.path()), std::nullopt);
}

// Each level costs 13 bytes, 6 for the opening tag and 7 for the closing one, plus one byte for
// the text. That is where the division by 13 in the test below comes from. A depth of 0 would give
// a bare "t" without any element.
std::string nested(int depth) {
    std::string document;
    for (int i = 0; i < depth; ++i) document += "<name>";
    document += "t";
    for (int i = 0; i < depth; ++i) document += "</name>";
    return document;
}

TEST(XmlProbe, NestingDeeperThanTheLimitIsNoDocument) {
    // Elements down to the limit, the text one level further.
    const std::u16string deepest = probe::dumpText(nested(probe::kMaxNestingDepth - 1));
    // The heading is 6 + 12 = 18 characters long, line ends included. Comparing only that much
    // shows that the document was accepted without spelling out the dump of every level.
    EXPECT_EQ(deepest.substr(0, 18), u"name\r\nnext line \r\n");
    EXPECT_EQ(probe::dumpText(nested(probe::kMaxNestingDepth)), u"next line \r\n");
    // A file at the size limit, nested as deep as it can be, is refused quickly too.
    EXPECT_EQ(probe::dumpText(nested(static_cast<int>(probe::kMaxDocumentBytes / 13))),
              u"next line \r\n");
}

TEST(XmlProbe, UnwritableOutputStopsWithAWarningNamingItsWholePath) {
    TempFolder folder;
    // out.txt as a folder cannot be replaced by a file, even by root.
    std::filesystem::create_directory(folder.path() / "out.txt");
    const auto result = probe::runProbes(folder.path(), CodePage::Latin1);
    EXPECT_FALSE(result.ok());
    // The line breaks on both sides are part of the search, so the path must fill its line to the
    // end and be followed by another one.
    EXPECT_NE(probe::probeWarning(result, folder.path())
                  .find(u"\r\n文件：" + (folder.path() / "out.txt").u16string() + u"\r\n"),
              std::u16string::npos);
    // The failed run must not have removed the folder standing in its way.
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "out.txt"));
}

TEST(XmlProbe, TextTheCodePageCannotHoldWritesNothing) {
    TempFolder folder;
    const auto out = folder.path() / "out.txt";
    writeBytes(out, "previous");
    // The three bytes are the UTF-8 form of U+6218, far above U+00FF, where Latin-1 ends. The text
    // goes to writeTextFile directly because the fixed tree holds nothing that Latin-1 lacks.
    const auto written = leadercore::writeTextFile(
        out, probe::dumpText(std::string("<r><name>\xe6\x88\x98</name></r>")), CodePage::Latin1);
    EXPECT_EQ(written.status, leadercore::TextFileResult::Status::Unrepresentable);
    const std::u16string warning = probe::probeWarning(written, folder.path());
    EXPECT_NE(warning.find(u"U+6218"), std::u16string::npos);
    EXPECT_NE(warning.find(u"\r\n文件：" + out.u16string()), std::u16string::npos);
    // The refusal has to come before the old content is touched; a file emptied first would fail
    // here.
    EXPECT_EQ(readBytes(out), "previous");
}

TEST(XmlProbe, FolderThatIsNoFolderStopsTheCommand) {
    TempFolder folder;
    // The name is taken by an ordinary file, so nothing can be created beneath it. The count at
    // the end expects this file alone.
    writeBytes(folder.path() / "work", "");
    const auto result = probe::runProbes(folder.path() / "work", CodePage::Latin1);
    EXPECT_EQ(result.status, leadercore::TextFileResult::Status::CannotCreate);
    EXPECT_EQ(folder.fileCount(), 1);
}

#ifndef _WIN32
// Root writes into read-only folders, so the probes run as the unprivileged user.
TEST(XmlProbe, ReadOnlyFolderKeepsBothFiles) {
    TempFolder folder;
    writeBytes(folder.path() / "4.xml", "<r><name>old</name></r>");
    writeBytes(folder.path() / "out.txt", "previous");
    machine_faults::handToNobody(folder.path());
    // Without write permission on the folder no entry can be added, renamed or removed in it,
    // while the files inside can still be reached.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const int cannotCreate = machine_faults::runAsNobody([&] {
        return probe::runProbes(folder.path(), CodePage::Latin1).status ==
               leadercore::TextFileResult::Status::CannotCreate;
    });
    // Write permission returns before the checks, so a failure among them cannot leave the folder
    // locked.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(cannotCreate, 1);
    EXPECT_EQ(readBytes(folder.path() / "4.xml"), "<r><name>old</name></r>");
    EXPECT_EQ(readBytes(folder.path() / "out.txt"), "previous");
}
#endif

}  // namespace
