#include "platform/backends/dos/program/swap_file.h"

#include "core/short_text.h"
#include "platform/api/drives.h"
#include "platform/api/paths.h"
#include "platform/backends/dos/files/bios_data.h"
#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"

extern "C" uint16_t trelPspSegment;

namespace dos {
namespace {

constexpr uint16_t kEnvironmentOffset = 0x2c;
constexpr uint8_t kNameRoom = 13;  // eight hex digits, ".SWP" and a NUL

using FolderText = ShortText<kSwapFolderRoom - kNameRoom>;

// The current folder at start, expanded before any command can change it.
struct StartFolder {
    Text255 path;
    StartFolder() : path(platform::ExpandPath(".")) {}
};
StartFolder startFolder;

char FarByte(uint32_t address) {
    char byte;
    CopyFromFar(address, &byte, 1);
    return byte;
}

// The value of `name` in the environment DOS gave the interpreter; false without it.
bool EnvironmentValue(TextView name, Text255& value) {
    uint16_t segment = 0;
    CopyFromFar(LinearAddress(trelPspSegment) + kEnvironmentOffset, &segment, sizeof segment);
    uint32_t at = LinearAddress(segment);
    while (FarByte(at) != '\0') {
        uint8_t matched = 0;
        while (matched < name.Length() && FarByte(at + matched) == name[matched]) ++matched;
        bool found = matched == name.Length() && FarByte(at + matched) == '=';
        at += found ? matched + 1 : matched;  // the value starts after the '='
        value.Clear();
        for (char byte = FarByte(at); byte != '\0'; byte = FarByte(++at)) value.Append(byte);
        ++at;
        if (found) return !value.IsEmpty();
    }
    return false;
}

Text255 ChosenFolder() {
    Text255 value;
    if (EnvironmentValue("TEMP", value) || EnvironmentValue("TMP", value)) return platform::ExpandPath(value);
    return startFolder.path;
}

// The free bytes of drive `letter`; 0 for a missing one.
uint32_t FreeBytes(char letter) {
    int32_t free = platform::FreeDiskSpace(static_cast<uint8_t>(letter - 'A' + 1));
    return free < 0 ? 0 : static_cast<uint32_t>(free);
}

// A name no other interpreter alive has (each its own PSP) and a file an earlier session
// left behind most likely not (the ticks); when it has, AH=5Bh refuses and the program
// runs unswapped that once. Written at `at` with its NUL.
void WriteSwapName(char* at) {
    uint32_t number = uint32_t{trelPspSegment} << 16 | ReadBiosData<kTickCountOffset>();
    for (int8_t shift = 28; shift >= 0; shift -= 4) *at++ = "0123456789ABCDEF"[number >> shift & 15];
    for (char character : ".SWP") *at++ = character;
}

}  // namespace

bool PrepareSwapFile(uint32_t bytes, ResidentState& state) {
    Text255 expanded = ChosenFolder();
    if (expanded.Length() < 3 || expanded.Length() >= FolderText().Capacity()) return false;
    FolderText folder(expanded.View());
    if (folder.Last() != '\\') folder.Append('\\');
    if (FreeBytes(folder[0]) < bytes) return false;
    for (uint8_t index = 0; index < folder.Length(); ++index) state.file[index] = folder[index];
    WriteSwapName(state.file + folder.Length());
    state.medium = SwapMedium::kFile;
    return true;
}

}  // namespace dos
