// Bytes from one file to another through a heap block: DOS has no faster way.
#include "platform/api/files.h"

namespace platform {

IOResult TransferBlock(FileHandle& source, FileHandle& destination, HeapBlock buffer, uint16_t count,
                       uint16_t& bytesMoved, bool& stored) {
    stored = false;
    IOResult read = ReadIntoBlock(source, buffer, 0, count, bytesMoved);
    if (read.Failed()) return read;
    stored = WriteFromBlock(destination, buffer, 0, bytesMoved).Succeeded();
    return read;
}

}  // namespace platform
