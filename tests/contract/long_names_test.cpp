// Names and directories too long for DOS: every service refuses them with path not
// found and touches nothing; a directory holds at most 66 characters.
#include "platform/api/directories.h"
#include "platform/api/programs.h"
#include "platform/api/search.h"
#include "tests/contract/contract_fixture.h"
#include "tests/support/deep_paths.h"

namespace {

using dostest::Str;
using dostest::View;
using testsupport::DosPathOnC;
using testsupport::kDeepestFolder;
using testsupport::kTooDeepFolder;

// `name` behind as many ".\" as make 80 characters: cut to 79 it would lose its last one.
std::string EightyWith(const std::string& name) {
    // Each round adds two characters, so the result is exactly 80 only for a name of even length:
    // "SUBS" gets 38 pairs, 76 + 4. A name of odd length would come out at 81.
    std::string text;
    while (text.size() + name.size() < 80) text += ".\\";
    return text + name;
}

// The wrappers from here on bring services that report in different ways to one signature, a name
// in and a DOS code out, so that the table of cases can call them all alike.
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

// The outcome of a search is read from SearchError, not from a return value, so it is fetched
// right after the call.
uint16_t Search(TextView pattern) {
    platform::SearchRecord record;
    platform::FindFirstEntry(pattern, platform::kAnyEntry, record);
    return static_cast<uint16_t>(platform::SearchError());
}

uint16_t GetAttributesError(TextView name) {
    (void)platform::GetAttributes(name);
    return static_cast<uint16_t>(platform::SearchError());
}

// Read-only is a bit the bait file does not have: had a cut name reached ABCDEFGH.TX, the later
// check for the archive bit alone would fail.
uint16_t SetAttributesError(TextView name) {
    platform::SetAttributes(name, platform::kReadOnly);
    return static_cast<uint16_t>(platform::SearchError());
}

class LongNamesTest : public contract::ContractTest {
protected:
    std::string Current() { return Str(platform::CurrentDirectory(0)); }
};

TEST_F(LongNamesTest, EveryServiceRefusesAnEightyCharacterName) {
    // Cut to 79 characters, each name below would reach one of these.
    Seam().PutFile("C:\\ABCDEFGH.TX", "keep");
    // "SUBS" without its last letter, the bait for changing to and removing a directory.
    Seam().PutFolder("C:\\SUB");
    Seam().PutFile("C:\\RUN.COM", "#!/bin/sh\n");
    std::string file = EightyWith("ABCDEFGH.TXT");
    struct Case {
        const char* operation;
        std::string name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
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
        // Guards the table itself: at any other length a cut to 79 would not end on the bait's
        // name, and a refusal would prove less.
        ASSERT_EQ(each.name.size(), 80u) << each.operation;
        EXPECT_EQ(each.run(View(each.name)), platform::kPathNotFound) << each.operation;
        (void)platform::LastIOResult();
    }
    // Asked once more after the create case has run, which must not have made the name reachable.
    EXPECT_EQ(Open(View(file)), platform::kPathNotFound);
    (void)platform::LastIOResult();
    // Refused whole: the drive it names is not selected either.
    Seam().AddDrive('A');
    // "A:" takes the place of the first ".\", so the name keeps its 80 characters. The check of
    // the current directory at the end shows that C stayed selected.
    EXPECT_EQ(platform::ChangeDirectory(View("A:" + EightyWith("SUBS").substr(2))).code, platform::kPathNotFound);
    (void)platform::LastIOResult();
    // No code is looked at here; a start of RUN.COM would show up in the count of program starts
    // instead.
    platform::ExecuteProgram(View(EightyWith("RUN.COMX")), TextView());
    EXPECT_EQ(Seam().TakeProgramStarts(), 0u);

    // The old content shows that neither the create nor the erase reached the bait.
    EXPECT_EQ(Seam().FileBytes("C:\\ABCDEFGH.TX"), "keep");
    EXPECT_EQ(platform::GetAttributes("ABCDEFGH.TX"), platform::kArchive);
    EXPECT_TRUE(Seam().Exists("C:\\SUB"));
    // "NEWDIR" cut by one character.
    EXPECT_FALSE(Seam().Exists("C:\\NEWDI"));
    EXPECT_FALSE(Seam().Exists("C:\\ABCDEFGH.TXT"));
    EXPECT_EQ(Current(), "C:\\");
}

TEST_F(LongNamesTest, ADirectoryHoldsSixtySixCharactersAndAFileInItSeventyNine) {
    ASSERT_EQ(DosPathOnC(kDeepestFolder).size(), 66u);
    ASSERT_EQ(DosPathOnC(kTooDeepFolder).size(), 67u);
    // Only the parent is put in place, because MakeDirectory has to make the last folder, the one
    // that reaches 66 characters, itself.
    Seam().PutFolder(DosPathOnC(kDeepestFolder.substr(0, kDeepestFolder.rfind('/'))));
    EXPECT_EQ(platform::MakeDirectory(View(DosPathOnC(kDeepestFolder))).code, 0);
    EXPECT_EQ(platform::MakeDirectory(View(DosPathOnC(kTooDeepFolder))).code, platform::kPathNotFound);
    EXPECT_FALSE(Seam().Exists(DosPathOnC(kTooDeepFolder)));

    // The names without a path below are resolved against this directory, so nothing after it
    // would mean anything if the change failed.
    ASSERT_EQ(platform::ChangeDirectory(View(DosPathOnC(kDeepestFolder))).code, 0);
    EXPECT_EQ(Current(), DosPathOnC(kDeepestFolder));
    platform::FileHandle file;
    // 66 characters, a backslash and 12 for the name make 79, the longest path accepted.
    ASSERT_EQ(platform::CreateFile(file, "ABCDEFGH.TXT").code, 0);
    platform::OrFatal(platform::CloseFile(file));
    EXPECT_TRUE(Seam().Exists(DosPathOnC(kDeepestFolder) + "\\ABCDEFGH.TXT"));
    // Expanded, this one is 80 characters.
    EXPECT_EQ(platform::CreateFile(file, "ABCDEFGHI.TXT").code, platform::kPathNotFound);
    // Expanded this is only 70 characters, which a file may have but a directory may not.
    EXPECT_EQ(platform::MakeDirectory("SUB").code, platform::kPathNotFound);
    // The refused file and directory left no entry behind.
    EXPECT_EQ(dostest::SearchNames("*.*", platform::kAnyEntry), ". .. ABCDEFGH.TXT");
    (void)platform::LastIOResult();
}

}  // namespace
