// A DOS program that checks the heap and the file services on DOS itself: it ends with
// code 42, or with the number of the first check that failed. It leaves COPY.DAT (4000
// bytes, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345" repeated) for the run to compare.
#include "platform/api/directories.h"
#include "platform/api/drives.h"
#include "platform/api/paths.h"
#include "platform/api/search.h"
#include "platform/api/heap.h"
#include "platform/api/program.h"
#include "shell/interpreter.h"

namespace {

using platform::HeapBlock;

constexpr char kPattern[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
constexpr uint16_t kFileBytes = 4000;

uint8_t ByteAt(uint32_t position) { return static_cast<uint8_t>(position * 7 + (position >> 8)); }

// Fills a block in steps of one size and reads it back in steps of another, so that
// the copies cross segments at other places each way.
bool FarCopiesAgree(HeapBlock block, uint32_t size) {
    uint8_t bytes[300];
    for (uint32_t position = 0; position < size; position += 300) {
        uint32_t step = size - position < 300 ? size - position : 300;
        for (uint32_t index = 0; index < step; ++index) bytes[index] = ByteAt(position + index);
        platform::CopyIntoBlock(block, position, bytes, step);
    }
    for (uint32_t position = 0; position < size; position += 257) {
        uint32_t step = size - position < 257 ? size - position : 257;
        platform::CopyOutOfBlock(block, position, bytes, step);
        for (uint32_t index = 0; index < step; ++index)
            if (bytes[index] != ByteAt(position + index)) return false;
    }
    return true;
}

// A block costs exactly its size, the free figure is exact, and released neighbours
// merge back into one range that a block of the whole capacity fits again.
uint8_t FirstFailedHeapCheck() {
    platform::StartHeap(kInterpreterHeapBytes);
    if (platform::FreeHeapMemory() != kInterpreterHeapBytes) return 1;
    HeapBlock large = platform::AllocateBlock(100000);
    HeapBlock middle = platform::AllocateBlock(1);
    HeapBlock rest = platform::AllocateBlock(kInterpreterHeapBytes - 100001);
    if (platform::FreeHeapMemory() != 0) return 2;
    if (!FarCopiesAgree(large, 100000) || !FarCopiesAgree(rest, kInterpreterHeapBytes - 100001)) return 3;
    platform::ReleaseBlock(large, 100000);
    platform::ReleaseBlock(rest, kInterpreterHeapBytes - 100001);
    if (platform::FreeHeapMemory() != kInterpreterHeapBytes - 1) return 4;
    platform::ReleaseBlock(middle, 1);
    HeapBlock whole = platform::AllocateBlock(kInterpreterHeapBytes);
    if (platform::FreeHeapMemory() != 0) return 5;
    platform::ReleaseBlock(whole, kInterpreterHeapBytes);
    return 0;
}

bool WritePattern(platform::FileHandle& file, HeapBlock block) {
    char line[sizeof kPattern - 1];
    for (uint8_t index = 0; index < sizeof line; ++index) line[index] = kPattern[index];
    for (uint16_t position = 0; position < kFileBytes; position += sizeof line)
        platform::CopyIntoBlock(block, position, line, sizeof line);
    return platform::WriteBlock(file, line, sizeof line).Succeeded() &&
           platform::WriteFromBlock(file, block, sizeof line, kFileBytes - sizeof line).Succeeded();
}

// Written, read back through a block, copied by transfers, erased; DOS's refusals come
// back as the contract's codes.
uint8_t FirstFailedFileCheck() {
    HeapBlock block = platform::AllocateBlock(kFileBytes);
    platform::FileHandle file;
    if (platform::CreateFile(file, "WRITTEN.DAT").Failed() || !WritePattern(file, block)) return 10;
    if (platform::CloseFile(file).Failed() || platform::CloseFile(file).code != platform::kFileNotOpen) return 11;
    platform::FileHandle source, copy;
    if (platform::OpenExistingFile(source, "WRITTEN.DAT").Failed()) return 12;
    if (platform::CreateFile(copy, "COPY.DAT").Failed()) return 13;
    uint16_t moved = 0, total = 0;
    bool stored = false;
    do {
        if (platform::TransferBlock(source, copy, block, 1500, moved, stored).Failed() || !stored) return 14;
        total += moved;
    } while (moved == 1500);
    if (total != kFileBytes) return 15;
    uint8_t none[4];
    if (platform::ReadBlock(source, none, sizeof none, moved).Failed() || moved != 0) return 16;
    if (platform::CloseFile(source).Failed() || platform::CloseFile(copy).Failed()) return 17;
    if (platform::EraseFile("WRITTEN.DAT").Failed()) return 18;
    if (platform::EraseFile("WRITTEN.DAT").code != platform::kFileNotFound) return 19;
    if (platform::OpenExistingFile(source, "WRITTEN.DAT").code != platform::kFileNotFound || source.IsOpen()) return 20;
    if (platform::LastIOResult() != platform::kFileNotFound || platform::LastIOResult() != 0) return 21;
    if (platform::OpenTextForReading(source, "NOSUCH\\A.TXT").code != platform::kPathNotFound) return 22;
    if (platform::MakeDirectory("MADE").Failed() || platform::MakeDirectory("MADE").code != platform::kAccessDenied) return 23;
    if ((platform::GetAttributes("MADE") & platform::kDirectory) == 0 || platform::SearchError() != 0) return 24;
    if (platform::RemoveDirectory("MADE").Failed() || platform::RemoveDirectory("MADE").Succeeded()) return 25;
    if (platform::GetAttributes("MADE") != 0 || platform::SearchError() == 0) return 26;
    platform::ReleaseBlock(block, kFileBytes);
    return 0;
}

// The size, the end and the remainder of COPY.DAT; the position stays where it was.
uint8_t FirstFailedSizeCheck() {
    platform::FileHandle file;
    if (platform::OpenExistingFile(file, "COPY.DAT").Failed()) return 30;
    int32_t size = 0;
    uint16_t remainder = 0, count = 0;
    bool atEnd = true;
    if (platform::FileSize(file, size).Failed() || size != kFileBytes) return 31;
    if (platform::AtEndOfFile(file, atEnd).Failed() || atEnd) return 32;
    if (platform::FileSizeRemainder(file, 512, remainder).Failed() || remainder != kFileBytes % 512) return 33;
    char first[3];
    if (platform::ReadBlock(file, first, sizeof first, count).Failed() || count != 3 || first[0] != 'A' || first[2] != 'C') return 34;
    uint8_t rest[kFileBytes];
    if (platform::ReadBlock(file, rest, sizeof rest, count).Failed() || count != kFileBytes - 3) return 35;
    if (platform::AtEndOfFile(file, atEnd).Failed() || !atEnd || platform::CloseFile(file).Failed()) return 36;
    return 0;
}

// Lines end at a carriage return (a line feed after it consumed, a lone one kept) and
// the text ends at Ctrl-Z.
uint8_t FirstFailedTextCheck() {
    platform::FileHandle file;
    const char bytes[] = "ONE\r\nTWO\nX\r\n\x1aJUNK";
    if (platform::CreateFile(file, "LINES.TXT").Failed()) return 50;
    if (platform::WriteBlock(file, bytes, sizeof bytes - 1).Failed() || platform::CloseFile(file).Failed()) return 51;
    if (platform::OpenTextForReading(file, "LINES.TXT").Failed()) return 52;
    Text255 line;
    bool atEnd = true;
    if (platform::AtEndOfText(file, atEnd).Failed() || atEnd) return 53;
    if (platform::ReadTextLine(file, line).Failed() || !(line == TextView("ONE"))) return 54;
    if (platform::ReadTextLine(file, line).Failed() || !(line == TextView("TWO\nX"))) return 55;
    if (platform::AtEndOfText(file, atEnd).Failed() || !atEnd) return 56;
    if (platform::CloseFile(file).Failed() || platform::EraseFile("LINES.TXT").Failed()) return 57;
    return 0;
}

bool MakeEmptyFile(TextView name) {
    platform::FileHandle file;
    return platform::CreateFile(file, name).Succeeded() && platform::CloseFile(file).Succeeded();
}

// The entry at hand and those the search still gives; whether one of them is `name`.
uint8_t CountRest(platform::SearchRecord& record, TextView name, bool& seen) {
    uint8_t count = 0;
    do {
        ++count;
        seen = seen || record.name == name;
        platform::FindNextEntry(record);
    } while (platform::SearchError() == 0);
    return count;
}

// Two searches open at once keep apart; a search without a match ends at once.
uint8_t FirstFailedSearchCheck() {
    if (platform::MakeDirectory("FOUND").Failed()) return 70;
    if (!MakeEmptyFile("FOUND\\A.TXT") || !MakeEmptyFile("FOUND\\B.TXT") || !MakeEmptyFile("FOUND\\C.DAT")) return 71;
    platform::SearchRecord texts, all;
    platform::FindFirstEntry("FOUND\\*.TXT", 0, texts);
    if (platform::SearchError() != 0) return 72;
    ShortText<12> first = texts.name;
    platform::FindFirstEntry("FOUND\\*.*", platform::kDirectory, all);
    if (platform::SearchError() != 0 || !(all.name == TextView("."))) return 73;
    platform::FindNextEntry(texts);
    if (platform::SearchError() != 0 || texts.name == first || texts.name.Length() != 5) return 74;
    platform::FindNextEntry(texts);
    if (platform::SearchError() != platform::kNoMoreFiles || texts.searchHandle != 0) return 75;
    bool seen = false;
    if (CountRest(all, "C.DAT", seen) != 5 || !seen) return 76;
    platform::SearchRecord none;
    platform::FindFirstEntry("FOUND\\*.BAK", 0, none);
    if (platform::SearchError() == 0 || none.searchHandle != 0) return 77;
    if (platform::EraseFile("FOUND\\A.TXT").Failed() || platform::EraseFile("FOUND\\B.TXT").Failed() ||
        platform::EraseFile("FOUND\\C.DAT").Failed() || platform::RemoveDirectory("FOUND").Failed())
        return 78;
    return 0;
}

// The current directory with its drive, the free space of a drive present and absent,
// and a name too long for DOS refused before DOS sees it.
uint8_t FirstFailedDriveCheck() {
    if (!(platform::CurrentDirectory(0) == TextView("C:\\FILES"))) return 40;
    if (!(platform::CurrentDirectory(3) == TextView("C:\\FILES"))) return 41;
    if (platform::FreeDiskSpace(0) <= 0 || platform::FreeDiskSpace(25) != -1) return 42;
    char longName[81];
    for (char& character : longName) character = 'A';
    if (!platform::IsSameFile("COPY.DAT", "c:\\files\\..\\FILES\\.\\copy.dat")) return 44;
    if (platform::IsSameFile("COPY.DAT", "FILES.EXE") || platform::IsSameFile("COPY.DAT", "NOSUCH.DAT")) return 45;
    platform::FileHandle file;
    if (platform::CreateFile(file, TextView(longName, 80)).code != platform::kPathNotFound || file.IsOpen()) return 43;
    return 0;
}

// The program's start answers a critical error with Fail (AL = 3).
uint8_t FirstFailedCriticalErrorCheck() {
    uint16_t answer = 0;
    asm volatile("int $0x24" : "+a"(answer) : : "cc", "memory");
    return (answer & 0xff) == 3 ? 0 : 60;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    uint8_t failed = FirstFailedCriticalErrorCheck();
    if (failed == 0) failed = FirstFailedHeapCheck();
    if (failed == 0) failed = FirstFailedFileCheck();
    if (failed == 0) failed = FirstFailedSizeCheck();
    if (failed == 0) failed = FirstFailedDriveCheck();
    if (failed == 0) failed = FirstFailedTextCheck();
    if (failed == 0) failed = FirstFailedSearchCheck();
    platform::ExitProgram(failed == 0 ? 42 : failed);
}
