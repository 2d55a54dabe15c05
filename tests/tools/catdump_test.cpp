/*
 * Runs catdump as a program on files placed in the test's drive folder, then checks the exit code,
 * the printed lines and the files left behind. Message files are built with MessageRecordBytes,
 * and the expected text is spelled out byte by byte. A usage error or a file that cannot be opened
 * or created still exits with 0, so those tests tell the outcomes apart by the printed line and by
 * what the files hold afterwards. Only a read that fails during the conversion gives another exit
 * code.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/tool_test_fixture.h"

namespace {

using testsupport::MessageRecordBytes;

class CatdumpTest : public testsupport::ToolTest {};

TEST_F(CatdumpTest, FewerThanTwoNamesGiveTheUsageLine) {
    // A valid ENGLISH.MSG is present, so the missing ENGLISH.LNG at the end shows that one name
    // alone starts no conversion.
    WriteHostFile("ENGLISH.MSG", MessageRecordBytes("x"));
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"english"}}) {
        testsupport::ToolRun run = Run("catdump", arguments);
        EXPECT_EQ(run.exitCode, 0);
        ExpectOutput(run, "CATDUMP", {"Syntax: CATDUMP filename.msg filename.lng"});
    }
    EXPECT_FALSE(HostFileExists("ENGLISH.LNG"));
}

TEST_F(CatdumpTest, WritesAMarkerAndTheTextOfEachRecord) {
    // The 'Z', '#' and 'q' passed with the texts must not reach the output. The last text has an
    // explicit size of 5 and mixes a line feed with bytes 1 and 255, which must come through
    // unchanged.
    WriteHostFile("THREE.MSG", MessageRecordBytes("First $ text", 'Z') + MessageRecordBytes("", '#') +
                                   MessageRecordBytes(std::string("a\nb\x01\xff", 5), 'q'));
    testsupport::ToolRun run = Run("catdump", {"three.msg", "three.lng"});
    EXPECT_EQ(run.exitCode, 0);
    ExpectOutput(run, "CATDUMP", {"Done."});
    EXPECT_EQ(ReadHostFile("THREE.LNG"), std::string("#\r\nFirst $ text\r\n#\r\n\r\n#\r\na\nb\x01\xff\r\n"));
}

TEST_F(CatdumpTest, EmptyMessageFileGivesAnEmptyText) {
    WriteHostFile("EMPTY.MSG", "");
    // The old content has to vanish: the output is created, and so emptied, even though no record
    // follows.
    WriteHostFile("EMPTY.LNG", "old content");
    testsupport::ToolRun run = Run("catdump", {"empty.msg", "empty.lng"});
    ExpectOutput(run, "CATDUMP", {"Done."});
    EXPECT_TRUE(HostFileExists("EMPTY.LNG"));
    EXPECT_EQ(ReadHostFile("EMPTY.LNG"), "");
}

TEST_F(CatdumpTest, DefaultExtensionsOnlyForNamesWithoutAnyDot) {
    WriteHostFile("ENGLISH.MSG", MessageRecordBytes("one"));
    WriteHostFile("DATA", MessageRecordBytes("two"));
    MakeHostDirectory("SUB");

    // The same bare name serves twice because each side gets its own extension: ENGLISH.MSG is
    // read and ENGLISH.LNG is written.
    ExpectOutput(Run("catdump", {"english", "english"}), "CATDUMP", {"Done."});
    EXPECT_EQ(ReadHostFile("ENGLISH.LNG"), "#\r\none\r\n");

    // "..\data" holds a dot in its directory part, so it is used as it is.
    ExpectOutput(Run("catdump", {"..\\data", "out"}, "SUB"), "CATDUMP", {"Done."});
    EXPECT_EQ(ReadHostFile("SUB/OUT.LNG"), "#\r\ntwo\r\n");
}

TEST_F(CatdumpTest, InputThatDoesNotOpenChangesNothing) {
    WriteHostFile("LOCKED.MSG", MessageRecordBytes("x"));
    // The file stays readable but is write-protected, and catdump is expected to refuse it like a
    // missing one.
    chmod((DrivePath() + "/LOCKED.MSG").c_str(), 0444);
    WriteHostFile("OUT.LNG", "keep");
    for (const char* input : {"missing.msg", "locked.msg", "NODIR\\a.msg"}) {
        testsupport::ToolRun run = Run("catdump", {input, "out.lng"});
        EXPECT_EQ(run.exitCode, 0) << input;
        ExpectOutput(run, "CATDUMP", {"Cannot open file."});
        // The input is opened before the output is created, so a failed open must leave an
        // existing output as it was.
        EXPECT_EQ(ReadHostFile("OUT.LNG"), "keep") << input;
    }
}

TEST_F(CatdumpTest, OutputThatCannotBeCreated) {
    WriteHostFile("IN.MSG", MessageRecordBytes("x"));
    // A directory already holds the output name, so no file can be created under it.
    MakeHostDirectory("TAKEN.LNG");
    for (const char* output : {"taken.lng", "NODIR\\out.lng"}) {
        testsupport::ToolRun run = Run("catdump", {"in.msg", output});
        EXPECT_EQ(run.exitCode, 0) << output;
        ExpectOutput(run, "CATDUMP", {"Cannot write file."});
    }
}

TEST_F(CatdumpTest, RefusesTheSameFileUnderAnyOfItsNames) {
    const std::string original = MessageRecordBytes("keep me", 'k');
    WriteHostFile("SUB/SAME.MSG", original);
    // Each spelling resolves to SUB/SAME.MSG from the start folder SUB: other letter case, a dot
    // folder, a way through the parent, a full path, and a drive letter without a backslash. A
    // spelling that slipped through would let the creation empty the input.
    for (const char* output : {"same.msg", "SAME.MSG", ".\\same.msg", "..\\sub\\same.msg", "C:\\SUB\\SAME.MSG",
                               "C:same.msg"}) {
        testsupport::ToolRun run = Run("catdump", {"same.msg", output}, "SUB");
        EXPECT_EQ(run.exitCode, 0) << output;
        ExpectOutput(run, "CATDUMP", {"Cannot write file."});
        EXPECT_EQ(ReadHostFile("SUB/SAME.MSG"), original) << output;
    }
}

TEST_F(CatdumpTest, RefusesTheSameFileThroughTwoDrivesOnOneFolder) {
    const std::string original = MessageRecordBytes("keep me", 'k');
    WriteHostFile("a-long-name.msg", original);
    // C: and D: both on the drive folder; the long host name shows as its alias.
    testsupport::ToolRun run = testsupport::RunBuiltProgram(
        "catdump", {"C:\\A-LONG~1.MSG", "D:\\A-LONG~1.MSG"}, DrivePath('C') + ";D=" + DrivePath('C'),
        DrivePath('C'));
    EXPECT_EQ(run.exitCode, 0);
    ExpectOutput(run, "CATDUMP", {"Cannot write file."});
    EXPECT_EQ(ReadHostFile("a-long-name.msg"), original);
}

TEST_F(CatdumpTest, PartialLastRecordEndsWithRuntimeError100AfterTheWholeOnes) {
    // The file ends in 10 bytes where a record needs 256, so two reads succeed and the third
    // fails.
    WriteHostFile("PART.MSG", MessageRecordBytes("one") + MessageRecordBytes("two") + std::string(10, 'x'));
    testsupport::ToolRun run = Run("catdump", {"part.msg", "part.lng"});
    EXPECT_EQ(run.exitCode, 100);
    // Both streams are searched, so the test does not depend on which one carries the message.
    EXPECT_NE((run.output + run.errors).find("Runtime error 100"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Done."), std::string::npos);
    // rfind with position 0 tests for a prefix: the two whole records must be in the file, and the
    // test leaves open what follows them.
    EXPECT_EQ(ReadHostFile("PART.LNG").rfind("#\r\none\r\n#\r\ntwo\r\n", 0), 0u);
}

}  // namespace
