// Block transfers: the bytes arrive whole and in order whether the backend moves them
// itself (the host moves a large piece ahead of the blocks) or they pass through the
// buffer, and any other operation on either file sees exact positions and sizes.
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/api/heap.h"
#include "tests/contract/contract_helpers.h"

namespace {

using namespace contract;

constexpr uint16_t kBlock = 4096;
// More than one piece the host moves ahead, and not a whole number of blocks.
constexpr uint32_t kPastOnePiece = (1ul << 20) + 3 * kBlock + 7;
constexpr uint16_t kMostBlocks = 300;

uint8_t Pattern(uint32_t index) { return static_cast<uint8_t>(index * 7 % 251); }

struct Outcome {
    uint16_t blocks[kMostBlocks];  // bytes moved by each block
    uint16_t count = 0;
    bool stored = true;
};

// Blocks until the source ends or a block is not stored, as COPY moves them.
void TransferAll(TextView sourceName, TextView destinationName, Outcome& outcome) {
    platform::FileHandle source, destination;
    CHECK(platform::OpenExistingFile(source, sourceName).Succeeded());
    CHECK(platform::CreateFile(destination, destinationName).Succeeded());
    platform::HeapBlock buffer = platform::AllocateBlock(kBlock);
    bool atEnd = false;
    while (!atEnd && outcome.stored && outcome.count < kMostBlocks) {
        uint16_t moved = 0;
        CHECK(platform::TransferBlock(source, destination, buffer, kBlock, moved, outcome.stored).Succeeded());
        outcome.blocks[outcome.count++] = moved;
        CHECK(platform::AtEndOfFile(source, atEnd).Succeeded());
    }
    if (outcome.stored) outcome.stored = platform::FlushFile(destination).Succeeded();
    CHECK(platform::CloseFile(source).Succeeded());
    (void)platform::CloseFile(destination);
    platform::ReleaseBlock(buffer, kBlock);
}

// Whole blocks, then what is left of `size`.
void CheckBlocks(const Outcome& outcome, uint32_t size) {
    uint16_t expected = static_cast<uint16_t>((size + kBlock - 1) / kBlock);
    REQUIRE_EQ(outcome.count, expected);
    for (uint16_t index = 0; index < outcome.count; ++index) {
        uint32_t left = size - uint32_t{index} * kBlock;
        CHECK_EQ(outcome.blocks[index], left < kBlock ? left : kBlock);
    }
}

TEST(FilesTransfer, EveryByteArrivesInWholeBlocksWhereverItGoes) {
    AddDrive('D');
    bool capped = !Lacks(Gap::kDriveCapacity);
    if (capped) AddDrive('A', TextView(), 2000000);
    struct Case {
        const char* label;
        uint32_t size;
        const char* destination;
        const char* readBack;  // nullptr: nothing to read back
        bool needsCap;
    } cases[] = {
        {"1 byte", 1, "D:\\OUT.BIN", "D:\\OUT.BIN", false},
        {"a block", kBlock, "D:\\OUT.BIN", "D:\\OUT.BIN", false},
        {"a block and a byte", kBlock + 1, "D:\\OUT.BIN", "D:\\OUT.BIN", false},
        {"past a piece", kPastOnePiece, "D:\\OUT.BIN", "D:\\OUT.BIN", false},
        {"on the same drive", kPastOnePiece, "COPY.BIN", "C:\\COPY.BIN", false},
        // A capped drive counts every write; a device holds nothing.
        {"capped", kPastOnePiece, "A:\\OUT.BIN", "A:\\OUT.BIN", true},
        {"device", kPastOnePiece, "NUL", nullptr, false},
    };
    for (const Case& c : cases) {
        if (c.needsCap && !capped) continue;
        CASE_LABEL(c.label);
        PutFile("C:\\SOURCE.BIN", c.size, Pattern);
        static Outcome outcome;
        outcome = Outcome();
        TransferAll("SOURCE.BIN", ViewOf(c.destination), outcome);
        CHECK(outcome.stored);
        CheckBlocks(outcome, c.size);
        if (c.readBack != nullptr) CHECK(FileHolds(ViewOf(c.readBack), c.size, Pattern));
    }
}

TEST(FilesTransfer, AFullCappedDriveRefusesTheBlockThatPassesItsCap) {
    if (Lacks(Gap::kDriveCapacity)) return check::Skip("drives of a chosen size");
    AddDrive('A', TextView(), 10000);
    PutFile("C:\\SOURCE.BIN", 3 * kBlock, Pattern);
    static Outcome outcome;
    outcome = Outcome();
    TransferAll("SOURCE.BIN", "A:\\OUT.BIN", outcome);
    CHECK(!outcome.stored);
    CheckBlocks(outcome, 3 * kBlock);
    CHECK_EQ(platform::LastIOResult(), platform::kDiskWriteError);
}

// Reads, writes and sizes between blocks: bytes read ahead and held back come first,
// and bytes moved ahead are given back before anything else looks.
TEST(FilesTransfer, OtherOperationsBetweenBlocksSeeExactPositions) {
    AddDrive('D');
    PutFile("C:\\SOURCE.BIN", 100000, Pattern);
    platform::FileHandle source, destination;
    REQUIRE(platform::OpenExistingFile(source, "SOURCE.BIN").Succeeded());
    REQUIRE(platform::CreateFile(destination, "D:\\OUT.BIN").Succeeded());
    uint8_t buffer[10];
    platform::HeapBlock block = platform::AllocateBlock(kBlock);
    uint16_t moved = 0;
    REQUIRE(platform::ReadBlock(source, buffer, 10, moved).Succeeded());
    REQUIRE(platform::WriteBlock(destination, "hdr", 3).Succeeded());
    bool stored = false;
    REQUIRE(platform::TransferBlock(source, destination, block, kBlock, moved, stored).Succeeded());
    CHECK(stored);
    CHECK_EQ(moved, kBlock);
    REQUIRE(platform::ReadBlock(source, buffer, 10, moved).Succeeded());
    REQUIRE_EQ(moved, 10);
    for (uint8_t index = 0; index < 10; ++index) CHECK_EQ(buffer[index], Pattern(10 + kBlock + index));
    int32_t size = 0;
    REQUIRE(platform::FileSize(destination, size).Succeeded());
    CHECK_EQ(size, 3 + kBlock);
    REQUIRE(platform::TransferBlock(source, destination, block, kBlock, moved, stored).Succeeded());
    // Closing the source mid-transfer gives the destination's surplus back as well.
    REQUIRE(platform::CloseFile(source).Succeeded());
    REQUIRE(platform::WriteBlock(destination, "++", 2).Succeeded());
    REQUIRE(platform::CloseFile(destination).Succeeded());
    // "hdr", the source's bytes 10 on for a block, its bytes from 20 past a block on for
    // another, "++".
    CHECK(FileHolds("D:\\OUT.BIN", 3 + 2 * kBlock + 2, [](uint32_t index) -> uint8_t {
        if (index < 3) return static_cast<uint8_t>("hdr"[index]);
        if (index < 3 + kBlock) return Pattern(index - 3 + 10);
        if (index < 3 + 2 * kBlock) return Pattern(index - 3 - kBlock + 20 + kBlock);
        return '+';
    }));
    platform::ReleaseBlock(block, kBlock);
}

constexpr char kLine[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
constexpr uint16_t kLineLength = sizeof kLine - 1;
constexpr uint16_t kFileBytes = 4000;

uint8_t Lines(uint32_t index) { return static_cast<uint8_t>(kLine[index % kLineLength]); }

// Written from a block, copied by transfers of another size, erased; the refusals come
// back as the contract's codes.
TEST(FilesTransfer, WrittenFromABlockCopiedAndErased) {
    platform::HeapBlock block = platform::AllocateBlock(kFileBytes);
    for (uint16_t position = 0; position < kFileBytes; position += kLineLength)
        platform::CopyIntoBlock(block, position, kLine, kLineLength);
    platform::FileHandle file;
    REQUIRE(platform::CreateFile(file, "WRITTEN.DAT").Succeeded());
    REQUIRE(platform::WriteBlock(file, kLine, kLineLength).Succeeded());
    REQUIRE(platform::WriteFromBlock(file, block, kLineLength, kFileBytes - kLineLength).Succeeded());
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK_EQ(platform::CloseFile(file).code, platform::kFileNotOpen);
    (void)platform::LastIOResult();
    platform::FileHandle source, copy;
    REQUIRE(platform::OpenExistingFile(source, "WRITTEN.DAT").Succeeded());
    REQUIRE(platform::CreateFile(copy, "COPY.DAT").Succeeded());
    uint16_t moved = 0;
    uint32_t total = 0;
    bool stored = false;
    do {
        REQUIRE(platform::TransferBlock(source, copy, block, 1500, moved, stored).Succeeded());
        REQUIRE(stored);
        total += moved;
    } while (moved == 1500);
    CHECK_EQ(total, kFileBytes);
    uint8_t none[4];
    CHECK(platform::ReadBlock(source, none, sizeof none, moved).Succeeded());
    CHECK_EQ(moved, 0);
    REQUIRE(platform::CloseFile(source).Succeeded());
    REQUIRE(platform::CloseFile(copy).Succeeded());
    CHECK(FileHolds("C:\\COPY.DAT", kFileBytes, Lines));
    REQUIRE(platform::EraseFile("WRITTEN.DAT").Succeeded());
    CHECK_EQ(platform::EraseFile("WRITTEN.DAT").code, platform::kFileNotFound);
    CHECK_EQ(platform::OpenExistingFile(source, "WRITTEN.DAT").code, platform::kFileNotFound);
    CHECK(!source.IsOpen());
    CHECK_EQ(platform::LastIOResult(), platform::kFileNotFound);
    CHECK_EQ(platform::LastIOResult(), 0);
    CHECK_EQ(platform::OpenTextForReading(source, "NOSUCH\\A.TXT").code, platform::kPathNotFound);
    (void)platform::LastIOResult();
    platform::ReleaseBlock(block, kFileBytes);
}

}  // namespace
