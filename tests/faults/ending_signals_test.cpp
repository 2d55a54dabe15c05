// A request to end (SIGTERM, SIGHUP) or Ctrl+Break (SIGINT) in the middle of a command
// leaves nothing half-done: a copy gives the source its attributes back and leaves no
// partial destination, a capture stores the lines it took. Each run is the real
// program on a pseudo terminal of its own.
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/drive_fixture.h"
#include "tests/support/faults_pty.h"

namespace testsupport {
namespace {

constexpr char kAttributeName[] = "user.DOSATTRIB";

class EndingSignalsTest : public PtyDriveTest {
protected:
    // Permissions and the stored DOS attributes, to compare before and after.
    std::string Attributes(const std::string& name) const {
        std::string path = drive_ + "/" + name;
        struct stat info = {};
        if (::stat(path.c_str(), &info) != 0) return "missing";
        char value[16] = {};
        ssize_t length = ::getxattr(path.c_str(), kAttributeName, value, sizeof value - 1);
        return std::to_string(info.st_mode & 0777) + " " + std::string(value, length > 0 ? length : 0);
    }
    std::string Contents(const std::string& name) const { return ReadWholeFile(drive_ + "/" + name); }
    static void ExpectEnding(const PtyRun& run, int signalNumber) {
        EXPECT_FALSE(run.timedOut) << run.missing;
        if (signalNumber == SIGINT) {
            EXPECT_EQ(run.exitCode, 255);
        } else {
            EXPECT_EQ(run.endingSignal, signalNumber);
        }
    }
};

// Rows: the signals seen ending a copy; the source is read-only, hidden and system.
TEST_F(EndingSignalsTest, ACopyCutShortLeavesTheSourceWholeAndNoPartialCopy) {
    const std::string source = drive_ + "/SOURCE.DAT";
    // Sparse, so large enough that the copy is still running when the signal comes.
    std::ofstream(source).close();
    ASSERT_EQ(::truncate(source.c_str(), 512L << 20), 0);
    if (::setxattr(source.c_str(), kAttributeName, "0x07", 4, 0) != 0) GTEST_SKIP() << "no extended attributes";
    ASSERT_EQ(::chmod(source.c_str(), 0444), 0);
    const std::string before = Attributes("SOURCE.DAT");
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        PtyRun run = Run({{kPrompt, "COPY SOURCE.DAT COPY.DAT\r"}, {"%", "", signalNumber}});
        ExpectEnding(run, signalNumber);
        EXPECT_EQ(Attributes("SOURCE.DAT"), before);
        EXPECT_FALSE(std::filesystem::exists(drive_ + "/COPY.DAT"));
        std::filesystem::remove(drive_ + "/COPY.DAT");
    }
}

// Rows: the signals of a closed terminal while COPY CON has taken a line and a half.
TEST_F(EndingSignalsTest, ACaptureCutShortStoresTheFinishedLines) {
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        // "def" shows only once the line before it has been taken.
        PtyRun run = Run({{kPrompt, "COPY CON NOTE.TXT\rabc\rdef"}, {"def", "", signalNumber}});
        ExpectEnding(run, signalNumber);
        EXPECT_EQ(Contents("NOTE.TXT"), "abc\r\n");
    }
}

}  // namespace
}  // namespace testsupport
