// The current directory removed on the host under the interpreter: every command gets
// a clear answer and the interpreter goes on.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/api/console.h"
#include "platform/api/directories.h"
#include "tests/support/dir_del_helpers.h"

namespace testsupport {
namespace {

std::string Text(const ShortTextBase& text) { return std::string(text.Data(), text.Length()); }

class VanishedDirectoryTest : public FileCommandFixture {
protected:
    void SetUp() override {
        FileCommandFixture::SetUp();
        AddDrive('D');
        WriteHostFile("KEEP.TXT", "k");
        MakeHostDirectory("SUB");
        // Writes the folder it was started in.
        WriteHostFile("PWD.COM", "#!/bin/sh\npwd > '" + HostPath("STARTED.TXT") + "'\n");
        ASSERT_EQ(chmod(HostPath("PWD.COM").c_str(), 0755), 0);
    }
    // C:\WORK made current, then removed behind the interpreter's back.
    void EnterVanishingDirectory() {
        WriteHostFile("WORK/A.TXT", "a");
        ASSERT_TRUE(platform::ChangeDirectory("C:\\WORK").Succeeded());
        std::filesystem::remove_all(HostPath("WORK"));
    }
};

struct VanishedCase {
    std::string line;
    std::string shown;      // a row the command leaves; "" for none
    std::string directory;  // the current directory afterwards
};

TEST_F(VanishedDirectoryTest, EveryCommandAnswersAndTheInterpreterGoesOn) {
    const VanishedCase cases[] = {
        {"DIR", "    " + Message(message::kNoFiles) + "              0 bytes", "C:\\WORK"},
        {"CD SUB", Message(message::kInvalidDirectory), "C:\\WORK"},
        {"CD ..", "", "C:\\"},
        {"MKDIR NEW", Message(message::kUnableToCreateDirectory, "NEW"), "C:\\WORK"},
        {"COPY CON X.TXT", Message(message::kUnableToCreateFile), "C:\\WORK"},
        {"DEL *.TXT", "", "C:\\WORK"},
        {"TRELCMDI", Message(message::kBadCommandOrFileName), "C:\\WORK"},
        // A program starts in the drive's root, which becomes the current directory.
        {"\\PWD", "", "C:\\"},
        {"COPY A.TXT D:", "", "C:\\WORK"},
        {"COPY \\KEEP.TXT D:\\", "     KEEP.TXT", "C:\\WORK"},
        {"COPY \\KEEP.TXT .", Message(message::kInvalidDirectory), "C:\\WORK"},
        {"COPY \\KEEP.TXT Q:", Message(message::kInvalidDirectory), "C:\\WORK"},
        {"COPY D:\\KEEP.TXT \\NEW.TXT", "     KEEP.TXT", "C:\\WORK"},
        // The removed directory cannot be entered again: the drive stays in the one the
        // destination test entered.
        {"MOVE \\KEEP.TXT \\SUB", "     KEEP.TXT", "C:\\SUB"},
    };
    for (const VanishedCase& test : cases) {
        SCOPED_TRACE(test.line);
        EnterVanishingDirectory();
        host::StartMemoryConsole(80, 25);
        EXPECT_EQ(RunLine(test.line), -1);
        if (!test.shown.empty()) {
            EXPECT_NE(("\n" + Screen() + "\n").find("\n" + test.shown + "\n"), std::string::npos) << Screen();
        } else {
            EXPECT_EQ(Screen(), "");
        }
        EXPECT_EQ(Text(platform::CurrentDirectory(0)), test.directory);
    }
    EXPECT_EQ(ReadHostFile("STARTED.TXT"), DrivePath('C') + "\n");
    EXPECT_TRUE(HostFileExists("KEEP.TXT", 'D'));
    EXPECT_TRUE(HostFileExists("NEW.TXT"));
    EXPECT_TRUE(HostFileExists("SUB/KEEP.TXT"));
    EXPECT_FALSE(HostFileExists("KEEP.TXT"));
    EXPECT_FALSE(HostFileExists("WORK"));
}

// A program started from the prompt removes the folder it runs in; the prompt keeps
// naming the directory, and the next commands answer as above.
TEST_F(VanishedDirectoryTest, RemovedByAProgramTheSessionGoesOn) {
    MakeHostDirectory("WORK");
    WriteHostFile("RMWORK.COM", "#!/bin/sh\nrm -rf '" + HostPath("WORK") + "'\n");
    ASSERT_EQ(chmod(HostPath("RMWORK.COM").c_str(), 0755), 0);
    int code = RunInterpreterWithKeys("CD WORK\r\\RMWORK\rDIR\rCOPY \\KEEP.TXT D:\\\rCD ..\r");
    EXPECT_EQ(code, 0);
    std::string screen = Screen() + "\n";
    EXPECT_FALSE(HostFileExists("WORK"));
    for (std::string row : {"C:\\WORK>DIR", "C:\\WORK>COPY \\KEEP.TXT D:\\", "     KEEP.TXT", "C:\\WORK>CD ..", "C:\\>"})
        EXPECT_NE(screen.find("\n" + row + "\n"), std::string::npos) << row << "\n" << screen;
    EXPECT_EQ(screen.find("Runtime error"), std::string::npos) << screen;
    EXPECT_EQ(ReadHostFile("KEEP.TXT", 'D'), "k");
}

}  // namespace
}  // namespace testsupport
