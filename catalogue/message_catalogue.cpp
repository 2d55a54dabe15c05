#include "catalogue/catalogue.h"
#include "catalogue/message_record.h"
#include "platform/api/files.h"
#include "platform/api/heap.h"

namespace {

// The table holds one 4-byte HeapBlock per message. Blocks of the heap need not be
// aligned, so entries are stored byte by byte.
constexpr uint32_t kTableEntrySize = 4;

platform::HeapBlock table = platform::kNoBlock;
int16_t tableSlots = 0;
// Grows as the texts are stored, so a load that ends half-way frees what it made.
int16_t messageCount = 0;
CatalogueStatus status = CatalogueStatus::kLoaded;

uint32_t TableSize(int16_t count) { return static_cast<uint32_t>(count) * kTableEntrySize; }

void StoreTableEntry(int16_t index, platform::HeapBlock block) {
    uint8_t entry[kTableEntrySize];
    for (uint8_t i = 0; i < kTableEntrySize; ++i) entry[i] = static_cast<uint8_t>(block >> (8 * i));
    platform::CopyIntoBlock(table, TableSize(index), entry, kTableEntrySize);
}

platform::HeapBlock TableEntry(int16_t index) {
    uint8_t entry[kTableEntrySize];
    platform::CopyOutOfBlock(table, TableSize(index), entry, kTableEntrySize);
    platform::HeapBlock block = 0;
    for (uint8_t i = 0; i < kTableEntrySize; ++i) block |= static_cast<platform::HeapBlock>(entry[i]) << (8 * i);
    return block;
}

// A text block holds a length byte, then the text.
uint8_t StoredLength(platform::HeapBlock block) {
    uint8_t length = 0;
    platform::CopyOutOfBlock(block, 0, &length, 1);
    return length;
}

void ReadRecordOrFatal(platform::FileHandle& file, MessageRecord& record) {
    platform::OrFatal(platform::ReadRecord(file, record.bytes, kMessageRecordSize));
}

bool AtEnd(platform::FileHandle& file) {
    bool atEnd = true;
    platform::OrFatal(platform::AtEndOfFile(file, atEnd));
    return atEnd;
}

// A partial last record would stop the first pass half-way, so it is refused first.
// The true size counts: a clamped one would make any file past 2 GiB look partial.
bool HoldsWholeRecords(platform::FileHandle& file) {
    uint16_t remainder = 0;
    platform::OrFatal(platform::FileSizeRemainder(file, kMessageRecordSize, remainder));
    return remainder == 0;
}

struct Measure {
    int16_t count = 0;
    uint32_t textBytes = 0;  // each text with its length byte
    bool tooMany = false;
};

// The first pass: how many messages, and how many bytes their texts take.
Measure MeasureRecords(platform::FileHandle& file) {
    Measure measure;
    MessageRecord record;
    while (!AtEnd(file)) {
        if (measure.count == kMaximumMessages) {
            measure.tooMany = true;
            return measure;
        }
        ReadRecordOrFatal(file, record);
        ++measure.count;
        measure.textBytes += static_cast<uint32_t>(record.TextLength()) + 1;
    }
    return measure;
}

// The second pass: every text into its own block of exactly its length + 1 bytes.
void ReadTexts(platform::FileHandle& file, int16_t count) {
    MessageRecord record;
    for (int16_t index = 0; index < count; ++index) {
        ReadRecordOrFatal(file, record);
        uint32_t size = static_cast<uint32_t>(record.TextLength()) + 1;
        platform::HeapBlock block = platform::AllocateBlock(size);
        platform::CopyIntoBlock(block, 0, record.bytes, size);
        StoreTableEntry(index, block);
        messageCount = static_cast<int16_t>(index + 1);
    }
}

void CloseOrFatal(platform::FileHandle& file) { platform::OrFatal(platform::CloseFile(file)); }

}  // namespace

void LoadCatalogue(TextView fileName, platform::FileOpener open) {
    FreeCatalogue();
    status = CatalogueStatus::kLoaded;

    platform::FileHandle file;
    if (open(file, fileName).Failed()) {
        status = CatalogueStatus::kFileNotFound;
        return;
    }
    if (!HoldsWholeRecords(file)) {
        CloseOrFatal(file);
        status = CatalogueStatus::kInvalidFileFormat;
        return;
    }
    Measure measure = MeasureRecords(file);
    CloseOrFatal(file);

    // Tested before the first allocation, so the load never runs out half-way.
    uint32_t need = TableSize(measure.count) + measure.textBytes;
    if (measure.tooMany || need > platform::FreeHeapMemory()) {
        status = CatalogueStatus::kNotEnoughMemory;
        return;
    }
    if (measure.count == 0) return;

    table = platform::AllocateBlock(TableSize(measure.count));
    tableSlots = measure.count;
    if (open(file, fileName).Failed()) {
        FreeCatalogue();
        status = CatalogueStatus::kFileNotFound;
        return;
    }
    ReadTexts(file, measure.count);
    CloseOrFatal(file);
}

Text255 GetMessage(int16_t number, TextView argument) {
    if (table == platform::kNoBlock || number < 1 || number > messageCount) return Text255("<msg>");
    platform::HeapBlock block = TableEntry(static_cast<int16_t>(number - 1));
    char text[255];
    uint8_t length = StoredLength(block);
    platform::CopyOutOfBlock(block, 1, text, length);
    return ExpandMessage(TextView(text, length), argument);
}

void FreeCatalogue() {
    if (table == platform::kNoBlock) return;
    for (int16_t index = 0; index < messageCount; ++index) {
        platform::HeapBlock block = TableEntry(index);
        platform::ReleaseBlock(block, static_cast<uint32_t>(StoredLength(block)) + 1);
    }
    platform::ReleaseBlock(table, TableSize(tableSlots));
    table = platform::kNoBlock;
    tableSlots = 0;
    messageCount = 0;
}

CatalogueStatus LastCatalogueStatus() { return status; }

int16_t CatalogueCount() { return messageCount; }
