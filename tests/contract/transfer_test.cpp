// Block transfers: the bytes arrive whole and in order whether the backend moves them
// itself (the host moves a large piece ahead of the blocks) or they pass through the
// buffer, and any other operation on either file sees exact positions and sizes.
#include <string>
#include <vector>

#include "platform/api/files.h"
#include "platform/api/heap.h"
#include "tests/contract/contract_fixture.h"

namespace {

constexpr uint16_t kBlock = 4096;
// More than one piece the host moves ahead, and not a whole number of blocks.
constexpr size_t kPastOnePiece = (1 << 20) + 3 * kBlock + 7;

std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

class TransferTest : public contract::ContractTest {
protected:
    struct Outcome {
        std::vector<uint16_t> blocks;  // bytes moved by each block
        bool stored = true;
    };
    // Blocks until the source ends or a block is not stored, as COPY moves them.
    Outcome TransferAll(const std::string& sourceName, const std::string& destinationName) {
        Outcome outcome;
        platform::FileHandle source, destination;
        EXPECT_TRUE(platform::OpenExistingFile(source, dostest::View(sourceName)).Succeeded());
        EXPECT_TRUE(platform::CreateFile(destination, dostest::View(destinationName)).Succeeded());
        platform::HeapBlock buffer = platform::AllocateBlock(kBlock);
        bool atEnd = false;
        while (!atEnd && outcome.stored) {
            uint16_t moved = 0;
            EXPECT_TRUE(platform::TransferBlock(source, destination, buffer, kBlock, moved, outcome.stored)
                            .Succeeded());
            outcome.blocks.push_back(moved);
            EXPECT_TRUE(platform::AtEndOfFile(source, atEnd).Succeeded());
        }
        if (outcome.stored) outcome.stored = platform::FlushFile(destination).Succeeded();
        EXPECT_TRUE(platform::CloseFile(source).Succeeded());
        (void)platform::CloseFile(destination);
        platform::ReleaseBlock(buffer, kBlock);
        return outcome;
    }
};

TEST_F(TransferTest, EveryByteArrivesInWholeBlocksWhereverItGoes) {
    Seam().AddDrive('D');
    Seam().AddDrive('A', "", 2000000);
    struct Case {
        size_t size;
        const char* destination;
        const char* readBack;  // nullptr: nothing to read back
    } cases[] = {
        {1, "D:\\OUT.BIN", "D:\\OUT.BIN"},
        {kBlock, "D:\\OUT.BIN", "D:\\OUT.BIN"},
        {kBlock + 1, "D:\\OUT.BIN", "D:\\OUT.BIN"},
        {kPastOnePiece, "D:\\OUT.BIN", "D:\\OUT.BIN"},
        {kPastOnePiece, "COPY.BIN", "C:\\COPY.BIN"},
        // A capped drive counts every write; a device holds nothing.
        {kPastOnePiece, "A:\\OUT.BIN", "A:\\OUT.BIN"},
        {kPastOnePiece, "NUL", nullptr},
    };
    for (const Case& c : cases) {
        const std::string bytes = Pattern(c.size);
        Seam().PutFile("C:\\SOURCE.BIN", bytes);
        Outcome outcome = TransferAll("SOURCE.BIN", c.destination);
        EXPECT_TRUE(outcome.stored) << c.destination << " " << c.size;
        std::vector<uint16_t> expected((c.size + kBlock - 1) / kBlock, kBlock);
        if (c.size % kBlock != 0) expected.back() = static_cast<uint16_t>(c.size % kBlock);
        EXPECT_EQ(outcome.blocks, expected) << c.destination << " " << c.size;
        if (c.readBack != nullptr) {
            EXPECT_TRUE(Seam().FileBytes(c.readBack) == bytes) << c.destination << " " << c.size;
        }
    }
}

TEST_F(TransferTest, AFullCappedDriveRefusesTheBlockThatPassesItsCap) {
    Seam().AddDrive('A', "", 10000);
    Seam().PutFile("C:\\SOURCE.BIN", Pattern(3 * kBlock));
    Outcome outcome = TransferAll("SOURCE.BIN", "A:\\OUT.BIN");
    EXPECT_FALSE(outcome.stored);
    EXPECT_EQ(outcome.blocks, (std::vector<uint16_t>{kBlock, kBlock, kBlock}));
    EXPECT_EQ(platform::LastIOResult(), platform::kDiskWriteError);
}

// Reads, writes and sizes between blocks: bytes read ahead and held back come first,
// and bytes moved ahead are given back before anything else looks.
TEST_F(TransferTest, OtherOperationsBetweenBlocksSeeExactPositions) {
    Seam().AddDrive('D');
    const std::string bytes = Pattern(100000);
    Seam().PutFile("C:\\SOURCE.BIN", bytes);
    platform::FileHandle source, destination;
    ASSERT_TRUE(platform::OpenExistingFile(source, "SOURCE.BIN").Succeeded());
    ASSERT_TRUE(platform::CreateFile(destination, "D:\\OUT.BIN").Succeeded());
    char buffer[10];
    platform::HeapBlock block = platform::AllocateBlock(kBlock);
    uint16_t moved = 0;
    ASSERT_TRUE(platform::ReadBlock(source, buffer, 10, moved).Succeeded());
    ASSERT_TRUE(platform::WriteBlock(destination, "hdr", 3).Succeeded());
    bool stored = false;
    ASSERT_TRUE(platform::TransferBlock(source, destination, block, kBlock, moved, stored).Succeeded());
    EXPECT_TRUE(stored);
    EXPECT_EQ(moved, kBlock);
    ASSERT_TRUE(platform::ReadBlock(source, buffer, 10, moved).Succeeded());
    EXPECT_EQ(std::string(buffer, moved), bytes.substr(10 + kBlock, 10));
    int32_t size = 0;
    ASSERT_TRUE(platform::FileSize(destination, size).Succeeded());
    EXPECT_EQ(size, 3 + kBlock);
    ASSERT_TRUE(platform::TransferBlock(source, destination, block, kBlock, moved, stored).Succeeded());
    // Closing the source mid-transfer gives the destination's surplus back as well.
    ASSERT_TRUE(platform::CloseFile(source).Succeeded());
    ASSERT_TRUE(platform::WriteBlock(destination, "++", 2).Succeeded());
    ASSERT_TRUE(platform::CloseFile(destination).Succeeded());
    EXPECT_TRUE(Seam().FileBytes("D:\\OUT.BIN") == "hdr" + bytes.substr(10, kBlock) + bytes.substr(20 + kBlock, kBlock) + "++");
}

}  // namespace
