// A disk that fills up during a copy: the block write that is not stored whole. The
// host layer writes through write(2); this program's own write stands in front of it
// and stores only what the test allows.
#include <errno.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

#include "tests/copy/copy_fixture.h"

namespace {

// Bytes that file writes may still store before the disk is full; negative: no limit.
// The standard streams are never limited. The first refused write frees the disk again.
long long storableBytes = -1;

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (storableBytes >= 0 && descriptor > 2) {
        if (storableBytes == 0) {
            storableBytes = -1;
            errno = ENOSPC;
            return -1;
        }
        if (static_cast<long long>(count) > storableBytes) count = static_cast<size_t>(storableBytes);
        storableBytes -= static_cast<long long>(count);
    }
    return static_cast<ssize_t>(::syscall(SYS_write, descriptor, bytes, count));
}

namespace testsupport {
namespace {

class CopyDiskFullTest : public CopyFixture {
protected:
    void TearDown() override {
        storableBytes = -1;
        CopyFixture::TearDown();
    }
};

TEST_F(CopyDiskFullTest, ShortWriteErasesThePartialCopyKeepsTheSourceAndGoesOn) {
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

}  // namespace
}  // namespace testsupport
