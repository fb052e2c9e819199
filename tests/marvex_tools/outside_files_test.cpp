// Files the full generator reads from outside: a prefix's system.reg and the probe's 4.xml.
// Whatever stands under their names (a folder, a pipe, a device, a file too big or closed
// to the user, broken XML), the program neither crashes nor waits: it reads nothing.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game_install/game_install.h"
#include "game_install/wine_install.h"
#include "game_install/wine_registry.h"
#include "machine_faults.h"
#include "temp_folder.h"
#include "xml_probe/well_formed.h"
#include "xml_probe/xml_probe.h"

namespace {

namespace fs = std::filesystem;
namespace probe = marvex::xml_probe;
using namespace machine_faults;

// Backslashes are escaped twice, once for C++ and once for the registry format: the file holds
// C:\\Games\\HoI3, and the reader is expected to return C:\Games\HoI3.
const std::string kRegistry =
    "WINE REGISTRY Version 2\n\n"
    "[Software\\\\Paradox Interactive\\\\Hearts of Iron III] 1700000001\n"
    "\"CD\"=\"C:\\\\Games\\\\HoI3\"\n";
const std::string kDocument = "<r><name>x</name></r>";

// One thing that can stand under an expected file name. `arrange` puts it at `file`, using
// `contents` where the case has any to give; `readable` is the expected outcome for the registry
// and the XML document alike, so a case holds for both readers.
struct OutsideFile {
    const char* name;
    std::function<void(const fs::path& file, const std::string& contents)> arrange;
    bool readable;
    bool asNobody = false;
};

void plain(const fs::path& file, const std::string& contents) {
    writeBytes(file, contents);
}

// The readable cases are a plain file and a link to one; the others put nothing, or something
// other than an openable regular file, under the name. A link is therefore judged by its target:
// /dev/zero gives nothing, a real file gives its contents.
const OutsideFile kOutsideFiles[] = {
    {"RegularFile", plain, true},
    {"Missing", [](const fs::path&, const std::string&) {}, false},
    {"Folder", [](const fs::path& f, const std::string&) { fs::create_directory(f); }, false},
    // Opening a pipe with no writer for reading would wait for a writer for ever.
    {"Fifo", [](const fs::path& f, const std::string&) { ::mkfifo(f.c_str(), 0666); }, false},
    {"LinkToEndlessZeros",
     [](const fs::path& f, const std::string&) { fs::create_symlink("/dev/zero", f); }, false},
    {"LinkToARegularFile",
     [](const fs::path& f, const std::string& contents) {
         writeBytes(f.parent_path() / "real", contents);
         // A relative target is resolved from the link's own folder, so "real" finds the file
         // written beside it just above.
         fs::create_symlink("real", f);
     },
     true},
    {"ClosedToTheUser",
     [](const fs::path& f, const std::string& contents) {
         writeBytes(f, contents);
         // The contents are written before the mode is cleared, as an ordinary owner could not
         // open the file afterwards. Root ignores these mode bits, so this case also sets
         // asNobody; otherwise a test run as root would read the file.
         fs::permissions(f, fs::perms::none);
     },
     false, true},
};

class OutsideFiles : public ::testing::TestWithParam<OutsideFile> {
  protected:
    // Runs `read` as the user the case needs: 1 when it read the contents, 0 when nothing.
    bool readsAs(const std::function<bool()>& read) {
        if (!GetParam().asNobody) return read();
        // The callback answers with an int, so the bool travels as 1 or 0 and is turned back by
        // the comparison.
        return runAsNobody([&] { return read() ? 1 : 0; }) == 1;
    }
    TempFolder folder;
};

// A result without a value compares unequal to the expected string, so `read` is true only for
// exactly the right folder; nothing and a wrong value both count as not read.
TEST_P(OutsideFiles, TheRegistryGivesTheValueOnlyFromARegularFile) {
    const fs::path file = folder.path() / "system.reg";
    GetParam().arrange(file, kRegistry);
    const bool read = readsAs([&] {
        return marvex::wine::readStringValueFromFile(
                   file, marvex::platform::kGameInstallKey, marvex::platform::kGameInstallValue,
                   marvex::platform::kGameInstallBudget) == std::u16string(u"C:\\Games\\HoI3");
    });
    EXPECT_EQ(read, GetParam().readable);
}

// The whole lookup of the game in a prefix, as the music builder starts it.
TEST_P(OutsideFiles, ThePrefixGivesTheGameFolderOnlyFromARegularRegistryFile) {
    // A small prefix: the registry's C:\Games\HoI3 has to lead through the link dosdevices/c: to
    // drive_c/Games/HoI3. The link's target is relative to dosdevices, hence the "..". The game
    // folder must exist in every case, since fs::canonical below throws for a missing path, and so
    // that only the state of system.reg decides the outcome.
    fs::create_directories(folder.path() / "drive_c" / "Games" / "HoI3");
    fs::create_directory(folder.path() / "dosdevices");
    fs::create_directory_symlink("../drive_c", folder.path() / "dosdevices" / "c:");
    GetParam().arrange(folder.path() / "system.reg", kRegistry);
    const bool read = readsAs([&] {
        return marvex::wine::installFolderInPrefix(folder.path()) ==
               fs::canonical(folder.path() / "drive_c" / "Games" / "HoI3").u16string();
    });
    EXPECT_EQ(read, GetParam().readable);
}

// readDocument is given the folder and not the file, so the name arranged here has to be the one
// it looks for.
TEST_P(OutsideFiles, TheProbeReadsTheDocumentOnlyFromARegularFile) {
    const fs::path file = folder.path() / "4.xml";
    GetParam().arrange(file, kDocument);
    const bool read = readsAs([&] { return probe::readDocument(folder.path()) == kDocument; });
    EXPECT_EQ(read, GetParam().readable);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Marvex, OutsideFiles, ::testing::ValuesIn(kOutsideFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST beside the parameterised suite, whose tests run under the Marvex/ prefix. It does
// not derive from the fixture class, so it makes its own folder.
TEST(OutsideFiles, ARegistryFilePastTheLimitGivesNothing) {
    TempFolder folder;
    const fs::path file = folder.path() / "system.reg";
    {
        // The inner block closes the stream, which puts the header on disk before the file is
        // resized; written later, it would not be counted in the size.
        std::ofstream out(file, std::ios::binary);
        out << "WINE REGISTRY Version 2\n";
    }
    // Sparse: the value's key sits one byte past the limit, behind a hole of zeros.
    fs::resize_file(file, marvex::wine::kMaxRegistryFileBytes);
    {
        // Append mode keeps the existing bytes and writes at the end, at offset
        // kMaxRegistryFileBytes; a plain output stream would empty the file. The substr drops the
        // header, already written at the start, and leaves the key's section with its value.
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << kRegistry.substr(kRegistry.find('['));
    }
    EXPECT_EQ(marvex::wine::readStringValueFromFile(file, marvex::platform::kGameInstallKey,
                                                    marvex::platform::kGameInstallValue,
                                                    marvex::platform::kGameInstallBudget),
              std::nullopt);
}

struct XmlCase {
    const char* name;
    std::string bytes;
    bool wellFormed;
};

class XmlDocuments : public ::testing::TestWithParam<XmlCase> {};

// Checks both entry points on the same bytes: dumpText must give exactly the bare "next line" text
// for a malformed document and something else for a well-formed one, so the two cannot disagree
// unnoticed.
TEST_P(XmlDocuments, AreDocumentsOnlyWhenWellFormed) {
    EXPECT_EQ(probe::isWellFormed(GetParam().bytes), GetParam().wellFormed);
    const std::u16string dump = probe::dumpText(GetParam().bytes);
    EXPECT_EQ(dump == u"next line \r\n", !GetParam().wellFormed);
}

// Some cases turn on single bytes. &#55296; is 0xD800, the first surrogate, which is no character
// by itself. BrokenUtf8 is the three-byte character of Utf8Text without its last byte. The literal
// after \x01 is split because a hex escape takes every hex digit that follows: \x01b would be the
// one byte 0x1B, and the letter b would be lost.
INSTANTIATE_TEST_SUITE_P(
    XmlProbe, XmlDocuments,
    ::testing::Values(
        XmlCase{"OurOwnDocument", probe::probeDocument(), true},
        XmlCase{"CommentsAndBlanksAroundTheRoot", "<!-- a -->\n<r><name>x</name></r>\n", true},
        XmlCase{"CharacterAndNamedReferences", "<r><name a=\"&quot;\">&#65;&#x42;&amp;</name></r>",
                true},
        XmlCase{"Utf8Text", "<r><name>\xe7\x8e\x8b</name></r>", true},
        XmlCase{"TwoRootElements", "<r><name>x</name></r><r/>", false},
        XmlCase{"TextAfterTheRoot", "<r><name>x</name></r>tail", false},
        XmlCase{"TextBeforeTheRoot", "head<r><name>x</name></r>", false},
        XmlCase{"NulReference", "<r><name>a&#0;b</name></r>", false},
        XmlCase{"ControlCharacterReference", "<r><name>a&#x1B;b</name></r>", false},
        XmlCase{"SurrogateReference", "<r><name>&#55296;</name></r>", false},
        XmlCase{"RawControlCharacter",
                std::string("<r><name>a\x01"
                            "b</name></r>"),
                false},
        XmlCase{"RawNulByte", std::string("<r><name>a\0b</name></r>", 22), false},
        XmlCase{"ControlCharacterInAnAttribute", "<r><name a=\"\x07\">x</name></r>", false},
        XmlCase{"BrokenUtf8", "<r><name>\xe7\x8e</name></r>", false},
        XmlCase{"UndeclaredEntity", "<r><name>&nbsp;</name></r>", false},
        XmlCase{"UnclosedElement", "<r><name>x</name>", false},
        XmlCase{"NoElementAtAll", "just text", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
#endif
