// A host folder without write permission is no DOS read-only directory: the system
// itself never refuses to create, copy or delete in it. What the host then allows
// (everything, for root) happens; what it refuses gets the command's message. Read-only
// files, which the system refuses itself, are tested with DEL, COPY and COPY CON.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/api/files.h"
#include "tests/support/dir_del_helpers.h"

namespace testsupport {
namespace {

class WriteProtectedFolderTest : public FileCommandFixture {
protected:
    void SetUp() override {
        FileCommandFixture::SetUp();
        WriteHostFile("A.TXT", "a");
        WriteHostFile("LOCKED/OLD.TXT", "old");
        ASSERT_EQ(chmod(HostPath("LOCKED").c_str(), 0555), 0);
        hostAllowsWriting_ = ProbeWriting();
    }
    // Whether this user may write into the folder anyway.
    bool ProbeWriting() {
        std::string probe = HostPath("LOCKED/PROBE");
        int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (descriptor < 0) return false;
        close(descriptor);
        unlink(probe.c_str());
        return true;
    }
    // The command's message when the host refuses, nothing otherwise.
    std::string Refused(const std::string& message) const { return hostAllowsWriting_ ? "" : message; }

    bool hostAllowsWriting_ = false;
};

TEST_F(WriteProtectedFolderTest, ItIsNoReadOnlyDirectoryAndCommandsInsideAreLeftToTheHost) {
    EXPECT_EQ(platform::GetAttributes("LOCKED") & (platform::kDirectory | platform::kReadOnly), platform::kDirectory);
    EXPECT_EQ(platform::GetAttributes("LOCKED\\OLD.TXT") & platform::kReadOnly, 0);

    RunLine("MKDIR LOCKED\\NEW");
    EXPECT_EQ(Screen(), Refused(Message(message::kUnableToCreateDirectory, "LOCKED\\NEW")));
    EXPECT_EQ(HostFileExists("LOCKED/NEW"), hostAllowsWriting_);

    // The folder is a directory destination, not an unusable one.
    host::StartMemoryConsole(80, 25);
    RunLine("COPY A.TXT LOCKED");
    EXPECT_EQ(Row(1), "     A.TXT" + Refused(Message(message::kUnableToCopyFile, "A.TXT")));
    EXPECT_EQ(HostFileExists("LOCKED/A.TXT"), hostAllowsWriting_);

    host::StartMemoryConsole(80, 25);
    RunLine("DEL LOCKED\\OLD.TXT");
    EXPECT_EQ(Screen(), Refused(Message(message::kUnableToDeleteFile, "OLD.TXT")));
    EXPECT_EQ(HostFileExists("LOCKED/OLD.TXT"), !hostAllowsWriting_);
}

}  // namespace
}  // namespace testsupport
