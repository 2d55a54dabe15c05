// Host failures that no drive setting produces: a disk that fills up during a copy or a
// capture, a source that cannot be read or erased, and ways out in the middle of a
// copy. The host layer calls read(2), write(2), copy_file_range(2) and unlinkat(2); this
// program's own versions stand in front of them.
#include <errno.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "catalogue/catalogue.h"
#include "tests/copy/copy_fixture.h"
#include "tests/support/tool_run_helpers.h"

namespace {

// Bytes that file writes may still store before the disk is full; negative: no limit.
// The standard streams are never limited. The first refused write frees the disk again.
long long storableBytes = -1;
// Host names ending in this are not erased; empty: every erasure passes.
std::string refusedErasure;
// File reads that still succeed before one fails; negative: no limit.
int readsBeforeFailure = -1;
// The next file write also presses Ctrl+Break.
bool breakOnWrite = false;

// False when the disk is full: the call fails with ENOSPC. Otherwise `count` is cut to
// what the disk still stores.
bool Storable(int descriptor, size_t& count) {
    if (storableBytes < 0 || descriptor <= 2) return true;
    if (storableBytes == 0) {
        storableBytes = -1;
        errno = ENOSPC;
        return false;
    }
    if (static_cast<long long>(count) > storableBytes) count = static_cast<size_t>(storableBytes);
    storableBytes -= static_cast<long long>(count);
    return true;
}

}  // namespace

extern "C" ssize_t read(int descriptor, void* bytes, size_t count) {
    if (readsBeforeFailure >= 0 && descriptor > 2) {
        if (readsBeforeFailure == 0) {
            readsBeforeFailure = -1;
            errno = EIO;
            return -1;
        }
        --readsBeforeFailure;
    }
    return static_cast<ssize_t>(::syscall(SYS_read, descriptor, bytes, count));
}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (breakOnWrite && descriptor > 2) {
        breakOnWrite = false;
        host::RaiseBreak();
    }
    if (!Storable(descriptor, count)) return -1;
    return static_cast<ssize_t>(::syscall(SYS_write, descriptor, bytes, count));
}

extern "C" ssize_t copy_file_range(int source, off64_t* sourceOffset, int destination,
                                   off64_t* destinationOffset, size_t count, unsigned flags) {
    // A failing read or a break on write needs the calls it counts: the copy goes
    // through read(2) and write(2) then, as on a file system without this call.
    if (readsBeforeFailure >= 0 || breakOnWrite) {
        errno = EXDEV;
        return -1;
    }
    size_t allowed = count;
    if (!Storable(destination, allowed)) return -1;
    auto moved = static_cast<ssize_t>(::syscall(SYS_copy_file_range, source, sourceOffset, destination,
                                                destinationOffset, allowed, flags));
    // A source shorter than the allowance stores less; the rest of the disk stays free.
    if (storableBytes >= 0 && destination > 2 && moved >= 0) storableBytes += static_cast<long long>(allowed) - moved;
    return moved;
}

extern "C" int unlinkat(int folder, const char* path, int flags) {
    size_t length = std::strlen(path);
    if (!refusedErasure.empty() && length >= refusedErasure.size() &&
        refusedErasure == path + length - refusedErasure.size()) {
        errno = EACCES;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_unlinkat, folder, path, flags));
}

namespace testsupport {
namespace {

class CopyHostFaultTest : public CopyFixture {
protected:
    void TearDown() override {
        storableBytes = -1;
        refusedErasure.clear();
        readsBeforeFailure = -1;
        breakOnWrite = false;
        CopyFixture::TearDown();
    }
};

TEST_F(CopyHostFaultTest, ShortWriteErasesThePartialCopyKeepsTheSourceAndGoesOn) {
    AddDrive('D');
    const std::string big(10000, 'x');
    WriteHostFile("A.TXT", big);
    SetDosAttributes("A.TXT", platform::kHidden | platform::kArchive);
    WriteHostFile("B.TXT", "b");
    storableBytes = 5000;
    EXPECT_EQ(RunLine("MOVE *.TXT D:\\"), -1);
    // The percentage shown before the failure is gone; the message follows the name.
    EXPECT_TRUE(ShowsFailedRow(1, "A.TXT", 3, "A.TXT"));
    EXPECT_TRUE(ShowsCopiedRow(3, "B.TXT"));
    EXPECT_FALSE(HostFileExists("A.TXT", 'D'));
    EXPECT_EQ(ReadHostFile("A.TXT"), big);
    EXPECT_EQ(Attributes("A.TXT"), platform::kHidden | platform::kArchive);
    EXPECT_EQ(ReadHostFile("B.TXT", 'D'), "b");
    EXPECT_FALSE(HostFileExists("B.TXT"));
}

TEST_F(CopyHostFaultTest, MovedSourceThatCannotBeErasedStaysWithItsAttributes) {
    AddDrive('D');
    WriteHostFile("RO.TXT", "r");
    MakeReadOnly("RO.TXT");
    refusedErasure = "RO.TXT";
    RunLine("MOVE RO.TXT D:\\");
    // The row keeps the white "100%", the message follows it; the indent falls below.
    EXPECT_TRUE(ShowsAt(1, 1, "100%", platform::kWhite));
    EXPECT_TRUE(ShowsAt(5, 1, Message(message::kUnableToDeleteFile, "RO.TXT"), platform::kLightRed));
    EXPECT_EQ(Row(2), "");
    EXPECT_EQ(platform::CursorRow(), 3);
    EXPECT_EQ(ReadHostFile("RO.TXT"), "r");
    EXPECT_EQ(Attributes("RO.TXT"), platform::kReadOnly | platform::kArchive);
    EXPECT_EQ(ReadHostFile("RO.TXT", 'D'), "r");
    EXPECT_EQ(Attributes("D:\\RO.TXT"), platform::kReadOnly | platform::kArchive);
}

// Every way out in the middle of a COPY leaves the files as they were: the source with
// all its attributes, no partial destination. A heap too small for the copy's block
// ends the program before anything is touched, so an old destination stays whole.
enum class WayOut { kHeapTooSmall, kBreakDuringCopy, kReadFailureDuringCopy };

struct WayOutCase {
    const char* seen;
    WayOut wayOut;
    bool oldDestination;
    int exitCode;
    const char* screenShows;
};

TEST_F(CopyHostFaultTest, AWayOutDuringACopyLeavesEveryFileAsItWas) {
    const WayOutCase cases[] = {
        {"a large catalogue leaves no room for the block", WayOut::kHeapTooSmall, true, 203, "Runtime error 203"},
        {"Ctrl+Break between two blocks", WayOut::kBreakDuringCopy, false, 255, "^C"},
        {"Ctrl+Break over an old destination", WayOut::kBreakDuringCopy, true, 255, "^C"},
        {"a read that fails half-way", WayOut::kReadFailureDuringCopy, false, 100, "Runtime error 100"},
    };
    AddDrive('D');
    const std::string source(300000, 's');
    const uint8_t attributes = platform::kReadOnly | platform::kHidden | platform::kSystem;
    // 630 full records: more than the heap keeps free beside the 4,096-byte block.
    std::string large;
    for (int i = 0; i < 630; ++i) large += MessageRecordBytes(std::string(255, 'm'));
    WriteHostFile("LARGE.MSG", large);
    for (const WayOutCase& c : cases) {
        SCOPED_TRACE(c.seen);
        host::StartMemoryConsole(80, 25);
        WriteHostFile("SOURCE.DAT", source);
        SetDosAttributes("SOURCE.DAT", platform::kHidden | platform::kSystem);
        MakeReadOnly("SOURCE.DAT");
        if (c.oldDestination) WriteHostFile("COPY.DAT", "old", 'D');
        if (c.wayOut == WayOut::kHeapTooSmall) {
            LoadCatalogue("LARGE.MSG");
            ASSERT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded);
        }
        breakOnWrite = c.wayOut == WayOut::kBreakDuringCopy;
        // The first read fills the read-ahead; the second one fails.
        if (c.wayOut == WayOut::kReadFailureDuringCopy) readsBeforeFailure = 1;

        EXPECT_EQ(RunLine("COPY SOURCE.DAT D:\\COPY.DAT"), c.exitCode);
        EXPECT_NE(Screen().find(c.screenShows), std::string::npos) << Screen();
        EXPECT_EQ(ReadHostFile("SOURCE.DAT"), source);
        EXPECT_EQ(Attributes("SOURCE.DAT"), attributes);
        if (c.wayOut == WayOut::kHeapTooSmall) {
            EXPECT_EQ(ReadHostFile("COPY.DAT", 'D'), "old");
        } else {
            EXPECT_FALSE(HostFileExists("COPY.DAT", 'D'));
        }

        readsBeforeFailure = -1;
        breakOnWrite = false;
        FreeCatalogue();
        std::filesystem::remove(HostPath("COPY.DAT", 'D'));
        std::filesystem::permissions(HostPath("SOURCE.DAT"), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        platform::SetAttributes("SOURCE.DAT", platform::kArchive);
    }
}

// The end of input ends the interpreter as EXIT does; lines a capture has taken are
// stored first, and a disk that refuses them ends it with a runtime error instead.
TEST_F(CopyHostFaultTest, InputEndingDuringACaptureOnAFullDiskEndsWithRuntimeError101) {
    AddDrive('D');
    storableBytes = 0;
    EXPECT_EQ(RunLine("COPY CON D:\\NOTE.TXT", "first line\r"), 101);
    EXPECT_NE(Screen().find("Runtime error 101"), std::string::npos) << Screen();
}

TEST_F(CopyHostFaultTest, InputEndingDuringACaptureStoresTheTakenLines) {
    AddDrive('D');
    EXPECT_EQ(RunLine("COPY CON D:\\NOTE.TXT", "first line\rsecond\r"), 0);
    EXPECT_EQ(ReadHostFile("NOTE.TXT", 'D'), "first line\r\nsecond\r\n");
}

}  // namespace
}  // namespace testsupport
