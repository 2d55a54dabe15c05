// A program that loses the interpreter's swap file while it runs: it erases every file
// in the folder its TEMP variable names (a case gives the swap file a folder of its
// own), shows nothing and ends with 0, so that the interpreter cannot come back.
#include "core/short_text.h"
#include "platform/api/directories.h"
#include "platform/api/search.h"

extern "C" uint16_t trelPspSegment;

namespace {

constexpr uint16_t kEnvironmentOffset = 0x2c;
constexpr uint8_t kFilesOnly = 0;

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

}  // namespace

int main(int, char**) {
    Text255 folder = TempFolder();
    if (folder.IsEmpty()) return 1;
    Text255 pattern(folder);
    pattern.Append("*.*");
    platform::SearchRecord record;
    for (platform::FindFirstEntry(pattern, kFilesOnly, record); platform::SearchError() == 0;
         platform::FindNextEntry(record)) {
        Text255 name(folder);
        name.Append(record.name);
        (void)platform::EraseFile(name);
    }
    return 0;
}
