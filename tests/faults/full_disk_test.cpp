// A disk that fills up: the free-space test measured anew for every file, a console
// capture that cannot be stored, and a tool that writes a message file. A disk filling
// during one copy is tested with COPY itself.
#include <filesystem>
#include <string>

#include "platform/api/console.h"
#include "tests/support/dir_del_helpers.h"
#include "tests/support/tool_run_helpers.h"

namespace testsupport {
namespace {

class FullDiskTest : public FileCommandFixture {};

TEST_F(FullDiskTest, EachFileOfACopyFindsTheSpaceTheOnesBeforeLeft) {
    AddDrive('D', ",size=100");
    WriteHostFile("A.DAT", std::string(60, 'a'));
    WriteHostFile("B.DAT", std::string(60, 'b'));
    WriteHostFile("C.DAT", std::string(40, 'c'));
    EXPECT_EQ(RunLine("COPY *.DAT D:\\"), -1);
    EXPECT_EQ(Row(1), "     A.DAT");
    EXPECT_EQ(Row(2), "     B.DAT" + Message(message::kNotEnoughDiskSpace, "20"));
    EXPECT_EQ(Row(4), "     C.DAT");
    EXPECT_EQ(ReadHostFile("C.DAT", 'D'), std::string(40, 'c'));
    EXPECT_FALSE(HostFileExists("B.DAT", 'D'));
    host::StartMemoryConsole(80, 25);
    RunLine("DIR D:\\");
    EXPECT_NE(Screen().find(RightAligned("0", 31) + " " + Message(message::kBytesFree)), std::string::npos) << Screen();
}

TEST_F(FullDiskTest, ACaptureThatCannotBeStoredEndsTheInterpreter) {
    AddDrive('D', ",size=10");
    int code = RunLine("COPY CON D:\\NOTE.TXT", "first line\rsecond\r");
    EXPECT_EQ(code, 101);
    EXPECT_NE(Screen().find("Runtime error 101"), std::string::npos) << Screen();
    EXPECT_EQ(ReadHostFile("NOTE.TXT", 'D'), "first line");
}

TEST_F(FullDiskTest, AMessageFileThatDoesNotFitEndsCatmakeWithARuntimeError) {
    AddDrive('D', ",size=1000");
    std::filesystem::copy_file(SourceDirectory() + "/messages/english.lng", HostPath("ENGLISH.LNG"));
    ToolRun run = RunBuiltProgram("catmake", {"ENGLISH.LNG", "D:\\ENGLISH.MSG"},
                                  DrivePath('C') + ";D=" + DrivePath('D') + ",size=1000", DrivePath('C'));
    EXPECT_EQ(run.exitCode, 101) << run.output << run.errors;
    EXPECT_NE(run.output.find("Runtime error 101"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Done."), std::string::npos) << run.output;
}

}  // namespace
}  // namespace testsupport
