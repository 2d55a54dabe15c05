// Files and folders that vanish on the host while a command works on them: between a
// search's listing and an entry's turn, and a batch file removed while it runs. The host
// layer calls write(2), copy_file_range(2) and unlinkat(2); this program's own versions
// stand in front of them and remove the victim at the moment a command is in the middle
// of its matches.
#include <errno.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/api/console.h"
#include "platform/api/directories.h"
#include "shell/common/echo_flag.h"
#include "tests/support/dir_del_helpers.h"

namespace {

// A host path removed (with everything under it) at the first file write or at the first
// erasure, whichever `removeAtWrite` names; empty: nothing happens.
std::string victim;
bool removeAtWrite = false;

void RemoveVictim() {
    std::string path;
    path.swap(victim);  // once only, and unlink below must not come back here
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (removeAtWrite && !victim.empty() && descriptor > 2) RemoveVictim();
    return static_cast<ssize_t>(::syscall(SYS_write, descriptor, bytes, count));
}

extern "C" ssize_t copy_file_range(int source, off64_t* sourceOffset, int destination,
                                   off64_t* destinationOffset, size_t count, unsigned flags) {
    if (removeAtWrite && !victim.empty()) RemoveVictim();
    return static_cast<ssize_t>(::syscall(SYS_copy_file_range, source, sourceOffset, destination,
                                          destinationOffset, count, flags));
}

extern "C" int unlinkat(int folder, const char* path, int flags) {
    if (!removeAtWrite && !victim.empty()) RemoveVictim();
    return static_cast<int>(::syscall(SYS_unlinkat, folder, path, flags));
}

namespace testsupport {
namespace {

class VanishedFilesTest : public FileCommandFixture {
protected:
    void SetUp() override {
        FileCommandFixture::SetUp();
        AddDrive('D');
        for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) WriteHostFile(name, name);
    }
    void TearDown() override {
        victim.clear();
        FileCommandFixture::TearDown();
    }
    void VanishAtFirstWrite(const std::string& path) {
        victim = path;
        removeAtWrite = true;
    }
    void VanishAtFirstErasure(const std::string& path) {
        victim = path;
        removeAtWrite = false;
    }
};

TEST_F(VanishedFilesTest, DelReportsAListedFileThatIsGoneAndDeletesTheRest) {
    VanishAtFirstErasure(HostPath("B.TXT"));
    EXPECT_EQ(RunLine("DEL *.TXT"), -1);
    EXPECT_TRUE(victim.empty()) << "the listing came first, then the erasures";
    EXPECT_TRUE(ShowsAt(1, 1, Message(message::kUnableToDeleteFile, "B.TXT"), platform::kLightRed));
    EXPECT_EQ(Row(2), "");
    EXPECT_FALSE(HostFileExists("A.TXT"));
    EXPECT_FALSE(HostFileExists("C.TXT"));
}

TEST_F(VanishedFilesTest, CopyOfAListedSourceThatIsGoneShowsMessageTwoAndGoesOn) {
    VanishAtFirstWrite(HostPath("B.TXT"));
    EXPECT_EQ(RunLine("COPY *.TXT D:\\"), -1);
    EXPECT_EQ(Row(1), "     A.TXT");
    EXPECT_EQ(Row(2), "     B.TXT" + Message(message::kUnableToOpenFile, "B.TXT"));
    EXPECT_TRUE(ShowsAt(11, 2, Message(message::kUnableToOpenFile, "B.TXT"), platform::kLightRed));
    EXPECT_EQ(Row(3), "");
    EXPECT_EQ(Row(4), "     C.TXT");
    EXPECT_EQ(ReadHostFile("A.TXT", 'D'), "A.TXT");
    EXPECT_FALSE(HostFileExists("B.TXT", 'D'));
    EXPECT_EQ(ReadHostFile("C.TXT", 'D'), "C.TXT");
}

TEST_F(VanishedFilesTest, CopyIntoADestinationFolderThatIsGoneShowsMessageThreeForTheRest) {
    MakeHostDirectory("SUB", 'D');
    VanishAtFirstWrite(HostPath("SUB", 'D'));
    EXPECT_EQ(RunLine("COPY *.TXT D:\\SUB"), -1);
    EXPECT_EQ(Row(1), "     A.TXT");
    EXPECT_TRUE(ShowsAt(11, 2, Message(message::kUnableToCopyFile, "B.TXT"), platform::kLightRed));
    EXPECT_TRUE(ShowsAt(11, 4, Message(message::kUnableToCopyFile, "C.TXT"), platform::kLightRed));
    EXPECT_FALSE(HostFileExists("SUB", 'D'));
}

// Gone between the look-up and the erasure: the code says what DOS would have found.
TEST_F(VanishedFilesTest, AnEntryGoneBeforeItsErasureIsNotFound) {
    MakeHostDirectory("SUB");
    VanishAtFirstErasure(HostPath("B.TXT"));
    EXPECT_EQ(platform::EraseFile("B.TXT").code, platform::kFileNotFound);
    VanishAtFirstErasure(HostPath("SUB"));
    EXPECT_EQ(platform::RemoveDirectory("SUB").code, platform::kPathNotFound);
    EXPECT_EQ(platform::LastIOResult(), platform::kPathNotFound);
}

// A batch file whose second line starts a program that removes the batch file.
class VanishedBatchTest : public FileCommandFixture {
protected:
    void WriteProgram(const std::string& name, const std::string& command) {
        WriteHostFile(name, "#!/bin/sh\n" + command + "\n");
        ASSERT_EQ(chmod(HostPath(name).c_str(), 0755), 0);
    }
};

TEST_F(VanishedBatchTest, RemovedWhileItRunsTheOpenFileGoesOnToItsEnd) {
    WriteProgram("GONE.COM", "rm -f '" + HostPath("RUN.BAT") + "'");
    WriteHostFile("RUN.BAT", "@ECHO one\r\n@GONE\r\n@ECHO three\r\n");
    EchoEnabled = false;
    EXPECT_EQ(RunLine("RUN"), -1);
    EXPECT_FALSE(HostFileExists("RUN.BAT"));
    EXPECT_EQ(Screen(), "one\nthree");
    EXPECT_FALSE(EchoEnabled);
}

TEST_F(VanishedBatchTest, EmptiedWhileItRunsEndsAtWhatWasReadAhead) {
    WriteProgram("EMPTY.COM", ": > '" + HostPath("RUN.BAT") + "'");
    // A line longer than any read-ahead, doing nothing (only its first 255 characters
    // count); the line after it is not reached once the file is empty.
    std::string idle = "@CD" + std::string(200000, ' ') + "\r\n";
    WriteHostFile("RUN.BAT", "@ECHO one\r\n@EMPTY\r\n" + idle + "@ECHO three\r\n");
    EchoEnabled = false;
    EXPECT_EQ(RunLine("RUN"), -1);
    EXPECT_EQ(Screen(), "one");
    EXPECT_EQ(RunLine("ECHO after"), -1);
    EXPECT_EQ(Screen(), "one\nafter");
}

}  // namespace
}  // namespace testsupport
