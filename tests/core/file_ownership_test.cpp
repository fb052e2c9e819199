// A replaced file is still the user's file: its permission bits and owner stay, a symbolic
// link is followed to the file it names and stays a link.
#ifndef _WIN32
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "files/text_file.h"
#include "machine_faults.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using leadercore::CodePage;
using leadercore::writeTextFile;

constexpr char16_t kNewText[] = u"new leaders\r\n";
// The same text as kNewText. All of it is ASCII, so Latin1 gives one equal byte for each
// character; the two constants must change together.
constexpr const char* kNewBytes = "new leaders\r\n";

// The asked and real paths start out equal. A case that puts a link at asked points real at the
// file behind it, and the test reads from the difference that a link must remain.
struct Layout {
    fs::path folder;
    fs::path asked;  // the name the program is given
    fs::path real;   // the regular file that must receive the text
};

struct KeptCase {
    const char* name;
    std::function<void(Layout&)> arrange;
    mode_t permissions = 0;  // 0: not checked
};

class ReplacedFile : public ::testing::TestWithParam<KeptCase> {
  protected:
    TempFolder temp;
};

TEST_P(ReplacedFile, ReceivesTheTextAndStaysTheUsersFile) {
    Layout layout{temp.path(), temp.path() / "Leaders.txt", temp.path() / "Leaders.txt"};
    GetParam().arrange(layout);
    // Has to come after arrange, which may have changed real.
    const bool asLink = layout.asked != layout.real;

    ASSERT_TRUE(writeTextFile(layout.asked, kNewText, CodePage::Latin1).ok());
    EXPECT_EQ(readBytes(layout.real), kNewBytes);
    // is_symlink looks at the name itself and not at what it leads to, so a link replaced by a
    // regular file is caught here even when the text is right.
    EXPECT_EQ(fs::is_symlink(layout.asked), asLink);
    if (GetParam().permissions != 0) {
        struct stat info {};
        ASSERT_EQ(::stat(layout.real.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, GetParam().permissions);
    }
}

// The bits are set with chmod because the mode given when a file is created is cut down by the
// process's umask.
void existingWithMode(Layout& l, mode_t mode) {
    writeBytes(l.real, "old");
    ASSERT_EQ(::chmod(l.real.c_str(), mode), 0);
}

const KeptCase kKeptCases[] = {
    {"OwnerOnly0600", [](Layout& l) { existingWithMode(l, 0600); }, 0600},
    {"GroupReadable0640", [](Layout& l) { existingWithMode(l, 0640); }, 0640},
    {"Executable0755", [](Layout& l) { existingWithMode(l, 0755); }, 0755},
    {"AbsoluteLink",
     [](Layout& l) {
         fs::create_directory(l.folder / "mod");
         l.real = l.folder / "mod" / "leaders.txt";
         existingWithMode(l, 0640);
         fs::create_symlink(l.real, l.asked);
     },
     0640},
    {"RelativeLinkThroughAnotherLink",
     [](Layout& l) {
         fs::create_directories(l.folder / "mod" / "history");
         l.real = l.folder / "mod" / "history" / "leaders.txt";
         writeBytes(l.real, "old");
         // A relative link counts from the folder that holds it, not from the working directory.
         // Leaders.txt leads to mod/current.txt, whose history/leaders.txt then means
         // mod/history/leaders.txt.
         fs::create_symlink("history/leaders.txt", l.folder / "mod" / "current.txt");
         fs::create_symlink("mod/current.txt", l.asked);
     }},
    {"LinkToAFileNotYetMade",
     [](Layout& l) {
         // Nothing exists under this name yet, so the link dangles. The write has to create the
         // file the link names and leave the link in place.
         l.real = l.folder / "made-by-the-run.txt";
         fs::create_symlink("made-by-the-run.txt", l.asked);
     }},
};

INSTANTIATE_TEST_SUITE_P(AtomicFile, ReplacedFile, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplacedFileOwner, StaysWhenRootRewritesAnotherUsersFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempFolder temp;
    const fs::path target = temp.path() / "Leaders.txt";
    writeBytes(target, "old");
    ASSERT_EQ(::chown(target.c_str(), machine_faults::kNobody, machine_faults::kNoGroup), 0);
    ASSERT_TRUE(writeTextFile(target, kNewText, CodePage::Latin1).ok());
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // A file that root creates starts out as root's, so a replacement passes only if the old owner
    // and group were carried over to it.
    EXPECT_EQ(info.st_uid, machine_faults::kNobody);
    EXPECT_EQ(info.st_gid, machine_faults::kNoGroup);
}

class LinkChain : public ::testing::TestWithParam<int> {};

// A chain of links is followed exactly as far as the system itself follows one.
TEST_P(LinkChain, IsFollowedWhereTheSystemOpensIt) {
    TempFolder temp;
    const fs::path real = temp.path() / "Leaders.txt";
    writeBytes(real, "old");
    fs::path next = real;
    // Builds the chain from its far end. With 3, link3 names Leaders.txt, link2 names link3 and
    // link1 names link2; next ends as link1, and opening it passes through all three.
    for (int i = GetParam(); i > 0; --i) {
        const fs::path link = temp.path() / ("link" + std::to_string(i));
        fs::create_symlink(next.filename(), link);
        next = link;
    }
    // The system's own answer is the expected result, so the test holds no limit of its own.
    // Opening for reading leaves the file unchanged.
    const int fd = ::open(next.c_str(), O_RDONLY);
    const bool systemOpens = fd >= 0;
    if (fd >= 0) ::close(fd);
    EXPECT_EQ(writeTextFile(next, kNewText, CodePage::Latin1).ok(), systemOpens);
    EXPECT_EQ(readBytes(real), systemOpens ? kNewBytes : "old");
    EXPECT_TRUE(fs::is_symlink(next));
}

// Linux gives up after 40 links in one lookup, so 39, 40 and 41 lie around that limit.
INSTANTIATE_TEST_SUITE_P(AtomicFile, LinkChain, ::testing::Values(1, 39, 40, 41),
                         [](const auto& info) { return std::to_string(info.param) + "Links"; });

// The ACLs and attributes of a file, as getfacl and getfattr would list them.
std::string aclOf(const fs::path& file) {
    // Without the header the output holds no file name or owner, only the access entries that are
    // to be compared.
    const std::string command = "getfacl --omit-header --absolute-names '" + file.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    ::pclose(pipe);
    return text;
}

// The entries go to the shell unquoted, so that "-d -m ..." splits into separate arguments; the
// path is quoted to stay whole.
bool setAcl(const fs::path& target, const char* entries) {
    const std::string command =
        std::string("setfacl ") + entries + " '" + target.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

struct AclCase {
    const char* name;
    const char* fileAcl;    // setfacl arguments for the old file; "" for none
    const char* folderAcl;  // setfacl arguments for a default ACL of the folder; "" for none
};

void PrintTo(const AclCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplacedFileAcl : public ::testing::TestWithParam<AclCase> {};

// The new file grants and withholds what the old one did: the same ACL entries, the same
// mode, and no ACL the folder would hand a new file when the old file had none.
TEST_P(ReplacedFileAcl, KeepsTheOldFilesAccessAclAndMode) {
    if (std::system("setfacl --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setfacl";
    TempFolder temp;
    const fs::path target = temp.path() / "Leaders.txt";
    writeBytes(target, "old");
    // The mode goes first: once a file has a mask, chmod changes the mask and not the owning
    // group's entry, which would undo the m:: value of a case.
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    const AclCase& c = GetParam();
    // The folder gets its default ACL after the target exists, so the old file inherits nothing
    // from it, while a file created there later would.
    if ((*c.fileAcl != '\0' && !setAcl(target, c.fileAcl)) ||
        (*c.folderAcl != '\0' && !setAcl(temp.path(), c.folderAcl)))
        GTEST_SKIP() << "this file system takes no ACLs";
    // ENOTSUP means that the file system keeps no user attributes and is accepted; another error
    // fails the test. The 3 is the length of "mod" without its ending zero.
    ASSERT_EQ(::setxattr(target.c_str(), "user.origin", "mod", 3, 0) == 0 || errno == ENOTSUP,
              true);
    // Read after all the setup, because setfacl changes the group bits of the mode too.
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    const std::string acl = aclOf(target);

    ASSERT_TRUE(writeTextFile(target, kNewText, CodePage::Latin1).ok());
    EXPECT_EQ(readBytes(target), kNewBytes);
    EXPECT_EQ(aclOf(target), acl);
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    // getxattr adds no ending zero. The value fills three of the eight zeroed bytes, and the rest
    // end the string for the comparison.
    char origin[8] = {};
    if (::getxattr(target.c_str(), "user.origin", origin, sizeof origin) >= 0)
        EXPECT_STREQ(origin, "mod");
    else
        EXPECT_EQ(errno, ENOTSUP) << "the attribute was lost";
}

// With an ACL the mode's group bits show the mask. The first case turns 0644 into 0664 although
// the group's own entry is only r--, so copying the mode alone would let the group write. In the
// second the mode is 0604: without its entry, nobody would count among the others and could read.
INSTANTIATE_TEST_SUITE_P(
    AtomicFile, ReplacedFileAcl,
    ::testing::Values(AclCase{"NamedUserAndNarrowGroup", "-m u:nobody:rw-,g::r--,m::rw-", ""},
                      AclCase{"DeniedToOthersThroughTheMask", "-m u:nobody:r--,m::---", ""},
                      AclCase{"NoneWhereTheFolderHandsOneDown", "", "-d -m u:nobody:rwx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplacedFileOwner, AnEmptyNameIsRefused) {
    const auto result = writeTextFile(fs::path(), kNewText, CodePage::Latin1);
    EXPECT_EQ(result.status, leadercore::TextFileResult::Status::CannotCreate);
    EXPECT_EQ(result.failure.kind, leadercore::FileFailureKind::EmptyName);
}

// Permissions do not keep root from replacing /dev/null, so the refusal has to come from the
// file's type. The check at the end shows that the name still leads to a character device.
TEST(ReplacedFileOwner, TheNullDeviceStaysADeviceEvenForRoot) {
    const auto result = writeTextFile("/dev/null", kNewText, CodePage::Latin1);
    EXPECT_EQ(result.failure.kind, leadercore::FileFailureKind::NotRegularFile);
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

}  // namespace
#endif
