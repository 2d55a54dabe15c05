// Host links in a drive: followed while they lead to a place inside the drive's folder,
// no way out of it (nor written through when they lead nowhere) unless the drive
// follows links. A guard folder beside the drive must come through every test unchanged.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/api/search.h"
#include "platform/backends/host/drives/table.h"
#include "platform/backends/host/files/beneath.h"
#include "tests/support/dos_test_helpers.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::SearchNames;
using dostest::View;

std::string Text(const Text255& text) { return std::string(text.Data(), text.Length()); }
namespace fs = std::filesystem;

class LinksTest : public testsupport::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        guard_ = DrivePath('C') + "/../guard";
        fs::create_directories(guard_ + "/deep");
        WriteGuardFile("SECRET.TXT", "secret");
        WriteGuardFile("TARGET.TXT", "target");
        WriteHostFile("SRC.TXT", "source");
        WriteHostFile("SUB/IN.TXT", "inside");
        std::string sub = fs::canonical(DrivePath('C') + "/SUB").string();
        Link("../guard", "OUTLNK");
        Link(fs::canonical(guard_).string(), "ABSOUT");
        Link("../guard/TARGET.TXT", "SLINK.TXT");
        Link("../..", "UP");
        Link("../guard/MISSING.TXT", "DANG1.TXT");
        Link("NOWHERE.TXT", "DANGIN.TXT");
        Link("SUB", "INLNK");
        Link(sub, "ABSIN");
        Link("SUB/IN.TXT", "INFILE.TXT");
        // Inside at every step, though it climbs: SUB/.. is the root.
        Link("SUB/../SUB/IN.TXT", "CLIMB.TXT");
        Link("../../guard", "SUB/OUT2");
        guardBefore_ = GuardContents();
    }
    void TearDown() override {
        EXPECT_EQ(GuardContents(), guardBefore_) << "the folder outside the drive changed";
        DriveFixture::TearDown();
    }

    void Link(const std::string& target, const std::string& name) {
        fs::create_symlink(target, DrivePath('C') + "/" + name);
    }
    void WriteGuardFile(const std::string& name, const std::string& bytes) {
        int descriptor = ::open((guard_ + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::write(descriptor, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(descriptor);
    }
    // Every entry below the guard folder with its bytes, and the folder's own time.
    std::map<std::string, std::string> GuardContents() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(guard_))
            contents[entry.path().string()] =
                entry.is_directory() ? "<dir>" : testsupport::ReadWholeFile(entry.path().string());
        contents["<time>"] = std::to_string(fs::last_write_time(guard_).time_since_epoch().count());
        return contents;
    }
    std::string Names(const std::string& pattern) {
        std::string found = SearchNames(pattern, platform::kAnyEntry);
        return found.empty() ? "error " + std::to_string(platform::SearchError()) : found;
    }

    std::string guard_;
    std::map<std::string, std::string> guardBefore_;
};

TEST_F(LinksTest, ListingsShowTheLinksThatStayInsideOnly) {
    struct Case {
        const char* pattern;
        const char* found;
    } cases[] = {
        {"*.*", "ABSIN CLIMB.TXT INFILE.TXT INLNK SRC.TXT SUB"},
        {"INLNK\\*.*", ". .. IN.TXT"},
        {"ABSIN\\*.*", ". .. IN.TXT"},
        {"SUB\\*.*", ". .. IN.TXT"},
        {"UP\\*.*", "error 3"},
        {"OUTLNK\\*.*", "error 3"},
        {"ABSOUT\\*.*", "error 3"},
        {"SUB\\OUT2\\*.*", "error 3"},
        {"SLINK.TXT", "error 2"},
        {"DANG1.TXT", "error 2"},
        {"DANGIN.TXT", "error 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.pattern), c.found) << c.pattern;
}

TEST_F(LinksTest, NoLinkLeadsOutOfTheDriveOrIsWrittenThroughWhenItLeadsNowhere) {
    const std::string capture = "typed\r\x1a\r";
    for (const char* line : {"CD OUTLNK", "CD UP", "CD ABSOUT", "CD SUB\\OUT2"}) {
        RunLine(line);
        EXPECT_EQ(Text(platform::CurrentDirectory(0)), "C:\\") << line;
    }
    RunLine("COPY OUTLNK\\SECRET.TXT X.TXT");
    RunLine("COPY ABSOUT\\SECRET.TXT Y.TXT");
    EXPECT_FALSE(HostFileExists("X.TXT"));
    EXPECT_FALSE(HostFileExists("Y.TXT"));
    for (const char* line : {"COPY SRC.TXT OUTLNK\\PLANTED.TXT", "COPY SRC.TXT SLINK.TXT", "COPY SRC.TXT DANG1.TXT",
                             "COPY SRC.TXT UP\\PLANTED.TXT", "MOVE SRC.TXT SUB\\OUT2", "MKDIR OUTLNK\\NEW",
                             "DEL OUTLNK\\*.*", "RMDIR OUTLNK\\DEEP", "COPY SRC.TXT DANGIN.TXT"})
        RunLine(line);
    RunLine("COPY CON DANG2.TXT", capture);
    fs::create_symlink("../guard/TYPED.TXT", DrivePath('C') + "/DANG3.TXT");
    RunLine("COPY CON DANG3.TXT", capture);
    // The link inside the drive led nowhere and still does; the source stayed.
    EXPECT_FALSE(fs::exists(DrivePath('C') + "/NOWHERE.TXT"));
    EXPECT_EQ(ReadHostFile("SRC.TXT"), "source");
    platform::SetAttributes("SLINK.TXT", platform::kHidden);
    EXPECT_NE(platform::SearchError(), 0);
}

TEST_F(LinksTest, LinksLeadingInsideAreFollowed) {
    RunLine("COPY INFILE.TXT A.TXT");
    EXPECT_EQ(ReadHostFile("A.TXT"), "inside");
    RunLine("COPY CLIMB.TXT B.TXT");
    EXPECT_EQ(ReadHostFile("B.TXT"), "inside");
    RunLine("COPY SRC.TXT ABSIN\\NEW.TXT");
    EXPECT_EQ(ReadHostFile("SUB/NEW.TXT"), "source");
    RunLine("COPY SRC.TXT INFILE.TXT");
    EXPECT_EQ(ReadHostFile("SUB/IN.TXT"), "source");
    platform::SetAttributes("INFILE.TXT", platform::kHidden | platform::kArchive);
    EXPECT_EQ(platform::GetAttributes("SUB\\IN.TXT"), platform::kHidden | platform::kArchive);
    RunLine("CD ABSIN");
    EXPECT_EQ(Text(platform::CurrentDirectory(0)), "C:\\ABSIN");
}

// A command over many files opens them from their folder held open: a link that
// leads out of that folder but stays on the drive is still followed, one leading out of
// the drive is still no entry.
TEST_F(LinksTest, ACommandOverAFoldersFilesFollowsItsLinksAsEveryOpenDoes) {
    Link("../SRC.TXT", "SUB/UPFILE.TXT");
    MakeHostDirectory("COPIES");
    RunLine("COPY SUB\\*.* COPIES");
    EXPECT_EQ(ReadHostFile("COPIES/UPFILE.TXT"), "source");
    EXPECT_EQ(ReadHostFile("COPIES/IN.TXT"), "inside");
    EXPECT_FALSE(HostFileExists("COPIES/OUT2"));
    RunLine("COPY COPIES\\IN.TXT SUB\\UPFILE.TXT");
    EXPECT_EQ(ReadHostFile("SRC.TXT"), "inside");
    RunLine("DEL SUB\\*.*", "Y");
    EXPECT_TRUE(fs::is_symlink(DrivePath('C') + "/SUB/OUT2"));
    EXPECT_FALSE(fs::exists(DrivePath('C') + "/SUB/IN.TXT"));
    EXPECT_EQ(ReadHostFile("SRC.TXT"), "inside");
}

// The check and the use are one step: a link changed after the name was looked up
// still cannot lead out when the file is opened.
TEST_F(LinksTest, ALinkTurnedOutwardsAfterTheLookUpIsRefusedWhenOpened) {
    Link("SUB/IN.TXT", "SWAP.TXT");
    ASSERT_EQ(Names("SWAP.TXT"), "SWAP.TXT");
    host::Drive& drive = *host::FindDrive('C');
    std::string path = drive.root + "/SWAP.TXT";
    fs::remove(path);
    fs::create_symlink("../guard/SECRET.TXT", path);
    for (int flags : {O_RDONLY, O_RDWR | O_TRUNC, O_PATH}) {
        errno = 0;
        EXPECT_LT(host::OpenBeneath(drive, path, flags), 0) << flags;
        EXPECT_EQ(errno, EXDEV) << flags;
    }
    // Through a folder turned into a link as well.
    fs::remove(drive.root + "/INLNK");
    fs::create_symlink("../guard", drive.root + "/INLNK");
    EXPECT_LT(host::OpenBeneath(drive, drive.root + "/INLNK/SECRET.TXT", O_RDONLY), 0);
    platform::FileHandle file;
    EXPECT_TRUE(platform::OpenTextForReading(file, View("SWAP.TXT")).Failed());
}

// The root is held open: one removed and made anew is found again by its path, for a
// listing of the root itself and a file made there.
TEST_F(LinksTest, ARootRemovedAndMadeAnewIsTheNewFolder) {
    ASSERT_EQ(Names("SRC.TXT"), "SRC.TXT");
    std::string root = host::FindDrive('C')->root;
    fs::remove_all(root);
    fs::create_directory(root);
    WriteHostFile("LAST.TXT", "last");
    EXPECT_EQ(Names("*.*"), "LAST.TXT");
    platform::FileHandle file;
    ASSERT_TRUE(platform::CreateFile(file, View("MADE.TXT")).Succeeded());
    (void)platform::CloseFile(file);
    EXPECT_TRUE(HostFileExists("MADE.TXT"));
}

TEST_F(LinksTest, ADriveThatFollowsLinksReachesWhatTheyLeadTo) {
    std::string guard = guard_;
    AddDrive('D');
    fs::create_symlink(fs::canonical(guard).string(), DrivePath('D') + "/OUTLNK");
    AddDrive('E', ",links=follow");
    fs::create_symlink(fs::canonical(guard).string(), DrivePath('E') + "/OUTLNK");
    ApplyDrives();
    EXPECT_EQ(Names("D:\\*.*"), "error 2");
    EXPECT_EQ(Names("E:\\*.*"), "OUTLNK");
    RunLine("COPY E:\\OUTLNK\\SECRET.TXT C:\\X.TXT");
    EXPECT_EQ(ReadHostFile("X.TXT"), "secret");
}

}  // namespace
