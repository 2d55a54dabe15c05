// A program that loses the interpreter's swap file while it runs: it erases every file
// in the folder its TEMP variable names (a case gives the swap file a folder of its
// own), shows nothing and ends with 0, so that the interpreter cannot come back. With
// the tail "cut" it empties each file instead; with "spoil" it writes zero bytes over
// each, its length kept.
#include "core/short_text.h"
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/api/program.h"
#include "platform/api/search.h"

extern "C" uint16_t trelPspSegment;

namespace {

constexpr uint16_t kEnvironmentOffset = 0x2c;
constexpr uint8_t kFilesOnly = 0;
constexpr uint16_t kPiece = 512;

uint8_t FarByte(uint16_t segment, uint16_t offset) {
    uint8_t value;
    asm volatile("movw %1, %%fs\n\tmovb %%fs:(%%bx), %0" : "=q"(value) : "r"(segment), "b"(offset));
    return value;
}

// TEMP's value, ended with '\'; empty without it.
Text255 TempFolder() {
    uint16_t environment = static_cast<uint16_t>(FarByte(trelPspSegment, kEnvironmentOffset) |
                                                 FarByte(trelPspSegment, kEnvironmentOffset + 1) << 8);
    Text255 entry;
    for (uint16_t offset = 0; FarByte(environment, offset) != 0; ++offset) {
        entry.Clear();
        for (; FarByte(environment, offset) != 0; ++offset) entry.Append(static_cast<char>(FarByte(environment, offset)));
        if (entry.View().Slice(0, 5) != TextView("TEMP=")) continue;
        Text255 folder(entry.View().Slice(5, entry.Length() - 5));
        if (!folder.IsEmpty() && folder.Last() != '\\') folder.Append('\\');
        return folder;
    }
    return Text255();
}

// The file's bytes rewritten as zero, as many as it held.
void Spoil(TextView name) {
    platform::FileHandle file;
    int32_t size = 0;
    if (platform::OpenExistingFile(file, name).Failed() || platform::FileSize(file, size).Failed()) return;
    (void)platform::CloseFile(file);
    if (platform::CreateFile(file, name).Failed()) return;
    static const char zeros[kPiece] = {};
    for (; size > 0; size -= kPiece)
        (void)platform::WriteBlock(file, zeros, static_cast<uint16_t>(size < kPiece ? size : kPiece));
    (void)platform::CloseFile(file);
}

// `how`: the tail's first word.
void Lose(TextView name, TextView how) {
    platform::FileHandle file;
    if (how == TextView("spoil")) return Spoil(name);
    if (how != TextView("cut")) return (void)platform::EraseFile(name);
    if (platform::CreateFile(file, name).Succeeded()) (void)platform::CloseFile(file);
}

}  // namespace

int main(int, char**) {
    Text255 folder = TempFolder();
    if (folder.IsEmpty()) return 1;
    Text255 how = platform::ProgramParameter(1);
    Text255 pattern(folder);
    pattern.Append("*.*");
    platform::SearchRecord record;
    for (platform::FindFirstEntry(pattern, kFilesOnly, record); platform::SearchError() == 0;
         platform::FindNextEntry(record)) {
        Text255 name(folder);
        name.Append(record.name);
        Lose(name, how);
    }
    return 0;
}
