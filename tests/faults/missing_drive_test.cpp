// A drive that does not exist, named by each command: one clear answer, and the current
// drive and directory stay as they were. DIR, DEL, a COPY destination and COPY CON on a
// missing drive are tested with those commands.
#include <string>

#include "platform/api/directories.h"
#include "platform/api/errors.h"
#include "tests/support/dir_del_helpers.h"

namespace testsupport {
namespace {

std::string Text(const ShortTextBase& text) { return std::string(text.Data(), text.Length()); }

class MissingDriveTest : public FileCommandFixture {};

struct MissingDriveCase {
    std::string line;
    std::string screen;  // all the command leaves on the screen
};

TEST_F(MissingDriveTest, EveryCommandAnswersAndNothingMoves) {
    WriteHostFile("WORK/A.TXT", "a");
    ASSERT_TRUE(platform::ChangeDirectory("C:\\WORK").Succeeded());
    const MissingDriveCase cases[] = {
        {"CD Q:\\", Message(message::kInvalidDirectory)},
        {"CD Q:\\TEMP", Message(message::kInvalidDirectory)},
        {"MKDIR Q:\\NEW", Message(message::kUnableToCreateDirectory, "Q:\\NEW")},
        {"RMDIR Q:\\OLD", Message(message::kUnableToRemoveDirectory, "Q:\\OLD")},
        {"COPY Q:\\*.TXT C:\\", ""},
        {"MOVE Q:A.TXT B.TXT", ""},
        {"Q:\\PROG", Message(message::kBadCommandOrFileName)},
        {"Q:PROG.EXE one", Message(message::kFileNotFound, "PROG.EXE")},
        {"Q:\\RUN.BAT", Message(message::kFileNotFound, "RUN.BAT")},
    };
    for (const MissingDriveCase& test : cases) {
        SCOPED_TRACE(test.line);
        host::StartMemoryConsole(80, 25);
        EXPECT_EQ(RunLine(test.line), -1);
        EXPECT_EQ(Screen(), test.screen);
        EXPECT_EQ(Text(platform::CurrentDirectory(0)), "C:\\WORK");
    }
    EXPECT_FALSE(HostFileExists("B.TXT"));
    EXPECT_FALSE(HostFileExists("WORK/B.TXT"));
    EXPECT_EQ(ReadHostFile("WORK/A.TXT"), "a");
}

}  // namespace
}  // namespace testsupport
