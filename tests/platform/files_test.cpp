// Files on the host: the case of new names, the umask, injected read faults, and the
// attributes kept in permissions and an extended attribute.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "tests/support/dos_test_helpers.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::Str;
using dostest::WriteFile;

class FilesTest : public testsupport::DriveFixture {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it.
    void MakeReadOnly(const std::string& relativePath) {
        ASSERT_EQ(::chmod((DrivePath('C') + "/" + relativePath).c_str(), 0444), 0);
    }
    // An empty result means the attribute is absent, empty or unreadable, including a value longer
    // than 16 bytes. The value has no closing zero, so its length comes from getxattr.
    std::string HostAttributeText(const std::string& relativePath) {
        char value[16];
        ssize_t length = ::getxattr((DrivePath('C') + "/" + relativePath).c_str(), "user.DOSATTRIB", value,
                                    sizeof value);
        return length < 0 ? "" : std::string(value, static_cast<size_t>(length));
    }
};

TEST_F(FilesTest, NewFilesTakeTheirUpperCaseNameAndTheNormalAttribute) {
    WriteFile("new.txt", "abc");
    EXPECT_EQ(ReadHostFile("NEW.TXT"), "abc");
    WriteHostFile("old.txt", "old contents");
    // Length 4 stores the text without its closing zero. 0x26 is hidden (0x02), system (0x04) and
    // archive (0x20), and writing the file anew must leave archive alone.
    ASSERT_EQ(::setxattr((DrivePath('C') + "/old.txt").c_str(), "user.DOSATTRIB", "0x26", 4, 0), 0);
    WriteFile("OLD.TXT", "new");
    // The existing entry is found whatever its case and keeps its host name; no second file in
    // capitals appears beside it.
    EXPECT_EQ(ReadHostFile("old.txt"), "new");
    EXPECT_FALSE(HostFileExists("OLD.TXT"));
    EXPECT_EQ(platform::GetAttributes("OLD.TXT"), platform::kArchive);
}

TEST_F(FilesTest, NewEntriesStayWritableWhateverTheUmask) {
    // This umask takes away the owner's write permission, which would make new entries read-only
    // if it were applied as it stands. It is restored before the first assertion, so a failure
    // cannot leave it in force for later tests.
    mode_t saved = ::umask(0277);
    WriteFile("NEW.TXT", "x");
    platform::IOResult made = platform::MakeDirectory("NEWDIR");
    ::umask(saved);
    ASSERT_TRUE(made.Succeeded());
    EXPECT_EQ(platform::GetAttributes("NEW.TXT"), platform::kArchive);
    // Creating a file inside shows that the new directory is writable too.
    WriteFile("NEWDIR\\INSIDE.TXT", "y");
    EXPECT_EQ(ReadHostFile("NEWDIR/INSIDE.TXT"), "y");
}

TEST_F(FilesTest, InjectedFaultsComeAfterTheGivenSuccesses) {
    WriteHostFile("B.BAT", "a\r\nb\r\nc\r\nd\r\n");
    // One read succeeds, then two fail, then reads succeed again.
    host::InjectTextReadFault(1, platform::kDiskReadError, 2);
    platform::FileHandle file;
    ASSERT_TRUE(platform::OpenTextForReading(file, "B.BAT").Succeeded());
    Text255 line;
    EXPECT_TRUE(platform::ReadTextLine(file, line).Succeeded());
    // A failing read still uses up its line: the first failure delivers "b", the second passes
    // "c", and the next good read gives "d".
    EXPECT_EQ(platform::ReadTextLine(file, line).code, platform::kDiskReadError);
    EXPECT_EQ(Str(line), "b");
    EXPECT_EQ(platform::ReadTextLine(file, line).code, platform::kDiskReadError);
    EXPECT_TRUE(platform::ReadTextLine(file, line).Succeeded());
    EXPECT_EQ(Str(line), "d");
    // The successful read of "d" did not clear the earlier error; it waits until LastIOResult is
    // called.
    EXPECT_EQ(platform::LastIOResult(), platform::kDiskReadError);
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
}

// No descriptor left on the host is too many open files, whatever is being opened.
TEST_F(FilesTest, NoHostDescriptorLeftIsTooManyOpenFiles) {
    WriteHostFile("A.TXT", "a");
    platform::FileHandle file;
    ASSERT_TRUE(platform::OpenTextForReading(file, "A.TXT").Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // dup returns the lowest free descriptor number, and the limit is one above the highest number
    // allowed. If 7 is the lowest free, 0 to 6 are in use and a limit of 7 leaves none to hand
    // out.
    int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    struct rlimit none = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    // The codes are kept and checked after the limit is restored, since an assertion that returned
    // early would leave the process unable to open anything.
    uint16_t opened = platform::OpenExistingFile(file, "A.TXT").code;
    uint16_t created = platform::CreateFile(file, "NEW.TXT").code;
    uint16_t made = platform::MakeDirectory("NEWDIR").code;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(opened, platform::kTooManyOpenFiles);
    EXPECT_EQ(created, platform::kTooManyOpenFiles);
    EXPECT_EQ(made, platform::kTooManyOpenFiles);
    EXPECT_FALSE(HostFileExists("NEW.TXT"));
    (void)platform::LastIOResult();
}

TEST_F(FilesTest, AttributesLiveInPermissionsAndTheExtendedAttribute) {
    WriteHostFile("F.TXT", "f");
    platform::SetAttributes("F.TXT", platform::kHidden | platform::kSystem | platform::kReadOnly);
    // 0x07 is read-only (0x01), hidden (0x02) and system (0x04). Read-only is kept twice, here and
    // as the missing write permission checked below.
    EXPECT_EQ(HostAttributeText("F.TXT"), "0x07");
    struct stat info;
    ASSERT_EQ(::stat((DrivePath('C') + "/F.TXT").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IWUSR, 0u);
    platform::SetAttributes("F.TXT", platform::kArchive);
    // Archive alone is the normal state and leaves no text in the extended attribute.
    EXPECT_EQ(HostAttributeText("F.TXT"), "");
    // Set on the host: a file without write permission is read-only and opens for
    // reading only; the extended attribute gives the others.
    WriteHostFile("LOCKED.TXT", "x");
    MakeReadOnly("LOCKED.TXT");
    // With no extended attribute set, archive is assumed, and the missing write permission adds
    // read-only.
    EXPECT_EQ(platform::GetAttributes("LOCKED.TXT"), platform::kReadOnly | platform::kArchive);
    platform::FileHandle file;
    // OpenExistingFile is denied here while OpenTextForReading succeeds on the same file.
    EXPECT_EQ(platform::OpenExistingFile(file, "LOCKED.TXT").code, platform::kAccessDenied);
    ASSERT_TRUE(platform::OpenTextForReading(file, "LOCKED.TXT").Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    WriteHostFile("HIDDEN.TXT", "h");
    ASSERT_EQ(::setxattr((DrivePath('C') + "/HIDDEN.TXT").c_str(), "user.DOSATTRIB", "0x22", 4, 0), 0);
    // 0x22 is hidden (0x02) and archive (0x20).
    EXPECT_EQ(platform::GetAttributes("HIDDEN.TXT"), platform::kHidden | platform::kArchive);
    (void)platform::LastIOResult();
}

}  // namespace
