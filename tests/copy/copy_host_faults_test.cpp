// Host failures that no drive setting produces: a disk that fills up during a copy,
// and a source that cannot be erased after it was moved. The host layer calls write(2),
// copy_file_range(2) and unlink(2); this program's own versions stand in front of them.
#include <errno.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/copy/copy_fixture.h"

namespace {

// Bytes that file writes may still store before the disk is full; negative: no limit.
// The standard streams are never limited. The first refused write frees the disk again.
long long storableBytes = -1;
// Host paths ending in this are not erased; empty: every erasure passes.
std::string refusedErasure;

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

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (!Storable(descriptor, count)) return -1;
    return static_cast<ssize_t>(::syscall(SYS_write, descriptor, bytes, count));
}

extern "C" ssize_t copy_file_range(int source, off64_t* sourceOffset, int destination,
                                   off64_t* destinationOffset, size_t count, unsigned flags) {
    size_t allowed = count;
    if (!Storable(destination, allowed)) return -1;
    auto moved = static_cast<ssize_t>(::syscall(SYS_copy_file_range, source, sourceOffset, destination,
                                                destinationOffset, allowed, flags));
    // A source shorter than the allowance stores less; the rest of the disk stays free.
    if (storableBytes >= 0 && destination > 2 && moved >= 0) storableBytes += static_cast<long long>(allowed) - moved;
    return moved;
}

extern "C" int unlink(const char* path) {
    size_t length = std::strlen(path);
    if (!refusedErasure.empty() && length >= refusedErasure.size() &&
        refusedErasure == path + length - refusedErasure.size()) {
        errno = EACCES;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_unlink, path));
}

namespace testsupport {
namespace {

class CopyHostFaultTest : public CopyFixture {
protected:
    void TearDown() override {
        storableBytes = -1;
        refusedErasure.clear();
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
    refusedErasure = "/C/RO.TXT";
    RunLine("MOVE RO.TXT D:\\");
    // The row keeps the white "100%", the message follows it; the indent falls below.
    EXPECT_TRUE(ShowsAt(1, 1, "100%", platform::kWhite));
    EXPECT_TRUE(ShowsAt(5, 1, Message(5, "RO.TXT"), platform::kLightRed));
    EXPECT_EQ(Row(2), "");
    EXPECT_EQ(platform::CursorRow(), 3);
    EXPECT_EQ(ReadHostFile("RO.TXT"), "r");
    EXPECT_EQ(Attributes("RO.TXT"), platform::kReadOnly | platform::kArchive);
    EXPECT_EQ(ReadHostFile("RO.TXT", 'D'), "r");
    EXPECT_EQ(Attributes("D:\\RO.TXT"), platform::kReadOnly | platform::kArchive);
}

}  // namespace
}  // namespace testsupport
