// A request to end (any terminating signal that can be caught) or Ctrl+Break (SIGINT)
// in the middle of a command leaves nothing half-done: a copy gives the source its
// attributes back and leaves no partial destination, a capture stores the lines it
// took. A write refused by a file-size limit fails the copy alone. Each run is the
// real program on a pseudo terminal of its own.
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
    // Sparse, so large enough that a copy is still running when something cuts it short;
    // read-only, hidden and system. Made afresh, whatever a run before left of it. False
    // without extended attributes.
    bool MakeMarkedSource(const std::string& name) const {
        const std::string source = drive_ + "/" + name;
        std::filesystem::remove(source);
        std::ofstream(source).close();
        if (::truncate(source.c_str(), 512L << 20) != 0) return false;
        if (::setxattr(source.c_str(), kAttributeName, "0x07", 4, 0) != 0) return false;
        return ::chmod(source.c_str(), 0444) == 0;
    }
    static void ExpectEnding(const PtyRun& run, int signalNumber) {
        EXPECT_FALSE(run.timedOut) << run.missing;
        if (signalNumber == SIGINT) {
            EXPECT_EQ(run.exitCode, 255);
        } else {
            EXPECT_EQ(run.endingSignal, signalNumber);
        }
    }
};

// Rows: the terminating signals that can be caught, and Ctrl+Break.
TEST_F(EndingSignalsTest, ACopyCutShortLeavesTheSourceWholeAndNoPartialCopy) {
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM,
                             SIGPROF, SIGIO, SIGPWR, SIGRTMIN, SIGRTMAX}) {
        SCOPED_TRACE(signalNumber);
        if (!MakeMarkedSource("SOURCE.DAT")) GTEST_SKIP() << "no extended attributes";
        const std::string before = Attributes("SOURCE.DAT");
        PtyRun run = Run({{kPrompt, "COPY SOURCE.DAT COPY.DAT\r"}, {"%", "", signalNumber}});
        ExpectEnding(run, signalNumber);
        EXPECT_EQ(Attributes("SOURCE.DAT"), before);
        EXPECT_FALSE(std::filesystem::exists(drive_ + "/COPY.DAT"));
        std::filesystem::remove(drive_ + "/COPY.DAT");
    }
}

// The limit refuses a block of the copy: the write fails as on a full disk, which the
// copy checks, rather than SIGXFSZ ending the program half-way.
TEST_F(EndingSignalsTest, AFileSizeLimitFailsTheCopyAndNothingElse) {
    if (!MakeMarkedSource("SOURCE.DAT")) GTEST_SKIP() << "no extended attributes";
    const std::string before = Attributes("SOURCE.DAT");
    PtyOptions options;
    options.drives = "C=" + drive_;
    options.workingDirectory = drive_;
    options.fileSizeLimit = 10240000;
    PtyRun run = RunOnPty(options, {{kPrompt, "COPY SOURCE.DAT COPY.DAT\r"},
                                    {"Unable to copy file SOURCE.DAT", ""},
                                    {kPrompt, "EXIT\r"}});
    EXPECT_FALSE(run.timedOut) << run.missing << WithoutEscapes(run.output);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Attributes("SOURCE.DAT"), before);
    EXPECT_FALSE(std::filesystem::exists(drive_ + "/COPY.DAT"));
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
