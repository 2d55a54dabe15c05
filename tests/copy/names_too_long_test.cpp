// Commands given a name or directory too long for DOS: the ordinary failure, or no
// match, and not one file, directory or current directory changed.
#include <filesystem>
#include <map>
#include <string>

#include "tests/copy/copy_fixture.h"
#include "tests/support/deep_paths.h"

namespace testsupport {
namespace {

class NamesTooLongTest : public CopyFixture {
protected:
    void MakeDrive() {
        std::filesystem::remove_all(DrivePath('C'));
        MakeHostDirectory("");
        for (const char* name : {"ABCD1.TXT", "ABCD2.TXT", "ABCD3.TXT", "SUB/A.TX", "SUB/B.TXT"})
            WriteHostFile(name, name);
        for (const char* name : {"SRC.TXT", "AB.T", "A.TX", "B.TXT"})
            WriteHostFile(kEightLevelFolder + "/" + name, name);
        MakeHostDirectory(kTooDeepFolder);
        MakeHostDirectory(kDeepestFolder);
    }
    // Every file with its bytes and every directory, by host path.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DrivePath('C'))) {
            std::string path = entry.path().string().substr(DrivePath('C').size() + 1);
            contents[path] = entry.is_directory() ? "<dir>" : ReadHostFile(path);
        }
        return contents;
    }
};

TEST_F(NamesTooLongTest, NothingIsCutIntoAnotherName) {
    std::string eighty = "C:\\SUB\\";
    while (eighty.size() < 75) eighty += ".\\";
    eighty += "*.TXT";
    ASSERT_EQ(eighty.size(), 80u);
    ASSERT_EQ(DosPathOnC(kEightLevelFolder).size(), 74u);
    std::string newTooDeep = DosPathOnC(kTooDeepFolder);
    newTooDeep.back() = 'H';
    struct Case {
        std::string start;  // host folder the interpreter starts in
        std::string line;
        std::string shown;  // rows 1 and 2: a long message wraps
    } cases[] = {
        // With the destination's "\" and a name, past 79: every file went to ...\ABCD.
        {"", "MOVE ABCD*.TXT " + DosPathOnC(kEightLevelFolder), Message(message::kInvalidDirectory)},
        // Current directory and AB.TXT past 79: AB.T was overwritten.
        {kEightLevelFolder, "COPY SRC.TXT AB.TXT", ""},
        // Words of 80 characters: cut to 79, *.TXT became *.TX.
        {"", "MOVE " + DosPathOnC(kEightLevelFolder) + "\\*.TXT C:\\", ""},
        {"", "MOVE " + eighty + " C:\\", ""},
        {"", "MKDIR " + newTooDeep, Message(message::kUnableToCreateDirectory, newTooDeep)},
        {"", "CD " + DosPathOnC(kTooDeepFolder), Message(message::kInvalidDirectory)},
    };
    for (const Case& each : cases) {
        MakeDrive();
        ApplyDrives(each.start);
        host::StartMemoryConsole(80, 25);
        std::map<std::string, std::string> before = Contents();
        std::string directories = Directories();
        RunLine(each.line);
        EXPECT_EQ(Contents(), before) << each.line;
        EXPECT_EQ(Directories(), directories) << each.line;
        EXPECT_EQ(Row(1) + Row(2), each.shown) << each.line;
    }
}

TEST_F(NamesTooLongTest, TheDeepestDirectoryWorksToItsLastName) {
    MakeDrive();
    ASSERT_EQ(DosPathOnC(kDeepestFolder).size(), 66u);
    RunLine("CD " + DosPathOnC(kDeepestFolder));
    RunLine("COPY C:\\ABCD1.TXT ABCDEFGH.TXT");
    EXPECT_EQ(ReadHostFile(kDeepestFolder + "/ABCDEFGH.TXT"), "ABCD1.TXT");
    EXPECT_EQ(Text(platform::CurrentDirectory(0)), DosPathOnC(kDeepestFolder));
}

}  // namespace
}  // namespace testsupport
