// Names and directories too long for DOS: every service refuses them with path not
// found and touches nothing; a directory holds at most 66 characters.
#include <filesystem>

#include "platform/dos.h"
#include "platform/host/testing/test_hooks.h"
#include "shell/common/file_exists.h"
#include "tests/platform/dos_test_helpers.h"
#include "tests/support/deep_paths.h"
#include "tests/support/drive_fixture.h"

namespace {

using dostest::Str;
using dostest::View;
using testsupport::DosPathOnC;
using testsupport::kDeepestFolder;
using testsupport::kTooDeepFolder;

// `name` behind as many ".\" as make 80 characters: cut to 79 it would lose its last one.
std::string EightyWith(const std::string& name) {
    std::string text;
    while (text.size() + name.size() < 80) text += ".\\";
    return text + name;
}

uint16_t Open(TextView name) {
    platform::FileHandle file;
    return platform::OpenExistingFile(file, name).code;
}

uint16_t OpenText(TextView name) {
    platform::FileHandle file;
    return platform::OpenTextForReading(file, name).code;
}

uint16_t Create(TextView name) {
    platform::FileHandle file;
    return platform::CreateFile(file, name).code;
}

uint16_t Search(TextView pattern) {
    platform::SearchRecord record;
    platform::FindFirstEntry(pattern, platform::kAnyEntry, record);
    return static_cast<uint16_t>(platform::SearchError());
}

uint16_t GetAttributesError(TextView name) {
    (void)platform::GetAttributes(name);
    return static_cast<uint16_t>(platform::SearchError());
}

uint16_t SetAttributesError(TextView name) {
    platform::SetAttributes(name, platform::kReadOnly);
    return static_cast<uint16_t>(platform::SearchError());
}

class LongNamesTest : public testsupport::DriveFixture {
protected:
    std::string Current() { return Str(platform::CurrentDirectory(0)); }
};

TEST_F(LongNamesTest, EveryServiceRefusesAnEightyCharacterName) {
    // Cut to 79 characters, each name below would reach one of these.
    WriteHostFile("ABCDEFGH.TX", "keep");
    MakeHostDirectory("SUB");
    WriteHostFile("RUN.COM", "#!/bin/sh\n");
    std::string file = EightyWith("ABCDEFGH.TXT");
    struct Case {
        const char* operation;
        std::string name;
        uint16_t (*run)(TextView name);  // the DOS code it fails with
    } cases[] = {
        {"open", file, Open},
        {"open text", file, OpenText},
        {"create", file, Create},
        {"erase", file, [](TextView name) { return platform::EraseFile(name).code; }},
        {"search", EightyWith("ABCDEFGH.TX?"), Search},
        {"get attributes", file, GetAttributesError},
        {"set attributes", file, SetAttributesError},
        {"change directory", EightyWith("SUBS"), [](TextView name) { return platform::ChangeDirectory(name).code; }},
        {"make directory", EightyWith("NEWDIR"), [](TextView name) { return platform::MakeDirectory(name).code; }},
        {"remove directory", EightyWith("SUBS"), [](TextView name) { return platform::RemoveDirectory(name).code; }},
    };
    for (const Case& each : cases) {
        ASSERT_EQ(each.name.size(), 80u) << each.operation;
        EXPECT_EQ(each.run(View(each.name)), platform::kPathNotFound) << each.operation;
        (void)platform::LastIOResult();
    }
    EXPECT_FALSE(FileExists(View(file)));
    // Refused whole: the drive it names is not selected either.
    AddDrive('A');
    EXPECT_EQ(platform::ChangeDirectory(View("A:" + EightyWith("SUBS").substr(2))).code, platform::kPathNotFound);
    (void)platform::LastIOResult();
    platform::ExecuteProgram(View(EightyWith("RUN.COMX")), TextView());
    EXPECT_EQ(host::TakeLaunchLog(), "");

    EXPECT_EQ(ReadHostFile("ABCDEFGH.TX"), "keep");
    EXPECT_EQ(platform::GetAttributes("ABCDEFGH.TX"), platform::kArchive);
    EXPECT_TRUE(HostFileExists("SUB"));
    EXPECT_FALSE(HostFileExists("NEWDI"));
    EXPECT_FALSE(HostFileExists("ABCDEFGH.TXT"));
    EXPECT_EQ(Current(), "C:\\");
}

TEST_F(LongNamesTest, ADirectoryHoldsSixtySixCharactersAndAFileInItSeventyNine) {
    ASSERT_EQ(DosPathOnC(kDeepestFolder).size(), 66u);
    ASSERT_EQ(DosPathOnC(kTooDeepFolder).size(), 67u);
    MakeHostDirectory(kDeepestFolder.substr(0, kDeepestFolder.rfind('/')));
    EXPECT_EQ(platform::MakeDirectory(View(DosPathOnC(kDeepestFolder))).code, 0);
    EXPECT_EQ(platform::MakeDirectory(View(DosPathOnC(kTooDeepFolder))).code, platform::kPathNotFound);
    EXPECT_FALSE(HostFileExists(kTooDeepFolder));

    // One made on the host cannot be entered, nor its files reached.
    WriteHostFile(kTooDeepFolder + "/X.TXT", "deep");
    EXPECT_EQ(platform::ChangeDirectory(View(DosPathOnC(kTooDeepFolder))).code, platform::kPathNotFound);
    EXPECT_EQ(Current(), "C:\\");
    EXPECT_EQ(dostest::SearchNames(DosPathOnC(kTooDeepFolder) + "\\*.*", platform::kAnyEntry), "");
    EXPECT_EQ(platform::SearchError(), platform::kPathNotFound);
    EXPECT_EQ(platform::EraseFile(View(DosPathOnC(kTooDeepFolder) + "\\X.TXT")).code, platform::kPathNotFound);
    EXPECT_EQ(ReadHostFile(kTooDeepFolder + "/X.TXT"), "deep");
    // Named as an entry of its parent, it is still found.
    EXPECT_EQ(dostest::SearchNames(DosPathOnC(kTooDeepFolder), platform::kAnyEntry), "GGGGGG.GGG");

    ASSERT_EQ(platform::ChangeDirectory(View(DosPathOnC(kDeepestFolder))).code, 0);
    EXPECT_EQ(Current(), DosPathOnC(kDeepestFolder));
    platform::FileHandle file;
    ASSERT_EQ(platform::CreateFile(file, "ABCDEFGH.TXT").code, 0);
    platform::OrFatal(platform::CloseFile(file));
    EXPECT_TRUE(HostFileExists(kDeepestFolder + "/ABCDEFGH.TXT"));
    // Expanded, this one is 80 characters.
    EXPECT_EQ(platform::CreateFile(file, "ABCDEFGHI.TXT").code, platform::kPathNotFound);
    EXPECT_EQ(platform::MakeDirectory("SUB").code, platform::kPathNotFound);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DrivePath('C') + "/" + kDeepestFolder),
                            std::filesystem::directory_iterator()),
              1);
    (void)platform::LastIOResult();
}

TEST_F(LongNamesTest, AStartFolderDeeperThanADirectoryStartsAtTheRoot) {
    MakeHostDirectory(kDeepestFolder);
    MakeHostDirectory(kTooDeepFolder + "/H");
    ApplyDrives(kDeepestFolder);
    EXPECT_EQ(Current(), DosPathOnC(kDeepestFolder));
    for (const std::string& folder : {kTooDeepFolder, kTooDeepFolder + "/H"}) {
        ApplyDrives(folder);
        EXPECT_EQ(Current(), "C:\\") << folder;
    }
}

}  // namespace
