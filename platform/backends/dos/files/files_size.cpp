// A file's size and whether its position reached it, through INT 21h AH=42h: the
// position is read, the end sought and the position put back.
#include "platform/api/files.h"
#include "platform/backends/dos/files/dos_call.h"

namespace platform {
namespace {

constexpr auto kLargestSize = static_cast<uint32_t>(platform::kLargestFigure);

// AL = how: 0 from the start, 1 from the position, 2 from the end.
bool Seek(FileHandle& file, uint8_t how, uint32_t distance, uint32_t& position) {
    dos::Registers registers(static_cast<uint16_t>(0x4200 | how));
    registers.bx = static_cast<uint16_t>(file.handle);
    registers.cx = static_cast<uint16_t>(distance >> 16);
    registers.dx = static_cast<uint16_t>(distance);
    if (!dos::CallDos(registers)) return false;
    position = uint32_t{registers.dx} << 16 | registers.ax;
    return true;
}

IOResult PositionAndSize(FileHandle& file, uint32_t& position, uint32_t& size) {
    position = size = 0;
    if (!file.IsOpen()) return dos::DosResult(false, kFileNotOpen);
    uint32_t back = 0;
    if (!Seek(file, 1, 0, position) || !Seek(file, 2, 0, size) || !Seek(file, 0, position, back))
        return dos::DosResult(false, kDiskReadError);
    return {kNoError};
}

}  // namespace

IOResult FileSize(FileHandle& file, int32_t& size) {
    uint32_t position = 0, trueSize = 0;
    IOResult result = PositionAndSize(file, position, trueSize);
    size = static_cast<int32_t>(trueSize > kLargestSize ? kLargestSize : trueSize);
    return result;
}

IOResult FileSizeRemainder(FileHandle& file, uint16_t pieceSize, uint16_t& remainder) {
    uint32_t position = 0, size = 0;
    IOResult result = PositionAndSize(file, position, size);
    remainder = static_cast<uint16_t>(size & (pieceSize - 1u));
    return result;
}

IOResult AtEndOfFile(FileHandle& file, bool& atEnd) {
    uint32_t position = 0, size = 0;
    IOResult result = PositionAndSize(file, position, size);
    atEnd = position >= size;
    return result;
}

}  // namespace platform
