// OpenProgramFile on DOS: files in the program's own folder, whose full name DOS puts
// after the strings of the program's environment (an empty string, a count, the name).
#include "platform/api/files.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"

extern "C" uint16_t trelPspSegment;

namespace platform {
namespace {

constexpr uint16_t kEnvironmentSegmentAt = 0x2c;  // in the PSP
constexpr uint16_t kMostEnvironmentBytes = 32768;

char FarByte(uint32_t address) {
    char byte;
    dos::CopyFromFar(address, &byte, 1);
    return byte;
}

// The program's folder with its final "\"; empty when DOS named no program.
Text255 ProgramFolder() {
    uint16_t segment;
    dos::CopyFromFar(dos::LinearAddress(trelPspSegment) + kEnvironmentSegmentAt, &segment, sizeof segment);
    uint32_t environment = dos::LinearAddress(segment);
    uint16_t offset = 0;
    while (FarByte(environment + offset) != 0) {
        while (FarByte(environment + offset) != 0)
            if (++offset >= kMostEnvironmentBytes) return Text255();
        ++offset;
    }
    uint16_t strings;
    dos::CopyFromFar(environment + offset + 1, &strings, sizeof strings);
    if (strings == 0) return Text255();
    Text255 folder;
    uint8_t folderLength = 0;
    for (uint32_t at = environment + offset + 3; folder.Length() < 255; ++at) {
        char byte = FarByte(at);
        if (byte == 0) break;
        folder.Append(byte);
        if (byte == '\\') folderLength = folder.Length();
    }
    return Text255(folder.View().Slice(0, folderLength));
}

// A name with a drive or from a root stands as it is.
bool IsAnchored(TextView name) {
    return (name.Length() >= 2 && name[1] == ':') || (name.Length() >= 1 && name[0] == '\\');
}

}  // namespace

IOResult OpenProgramFile(FileHandle& file, TextView name) {
    file.handle = FileHandle::kClosed;
    if (name.Length() == 0) return dos::DosResult(false, kFileNotFound);
    if (IsAnchored(name)) return OpenTextForReading(file, name);
    Text255 path = ProgramFolder();
    if (path.Length() == 0) return dos::DosResult(false, kFileNotFound);
    path.Append(name);
    return OpenTextForReading(file, path);
}

}  // namespace platform
