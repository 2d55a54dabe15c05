/*
 * Reads the first line of a case's file and writes result files and notes through the platform's
 * file calls, with a direct DOS call to seek to the end. Each exported function opens and closes
 * its own handle.
 */
#include "tests/dos/caserun/case_files.h"

#include "platform/api/files.h"
#include "platform/backends/dos/files/dos_call.h"

namespace caserun {
namespace {

// INT 21h AX=4202h: the position to the file's end.
bool SeekToEnd(platform::FileHandle& file) {
    dos::Registers registers;
    registers.ax = 0x4202;
    registers.bx = static_cast<uint16_t>(file.handle);
    return dos::CallDos(registers);
}

// False can leave the file open, when the seek fails after a good open, so the caller has to close
// it.
bool OpenAtEnd(platform::FileHandle& file, TextView name) {
    if (platform::OpenExistingFile(file, name).Failed()) return platform::CreateFile(file, name).Succeeded();
    return SeekToEnd(file);
}

}  // namespace

// The line ends at a carriage return or a line feed, as a host-written file has it.
bool ReadFirstLine(TextView name, Text255& line) {
    line.Clear();
    platform::FileHandle file;
    if (platform::OpenTextForReading(file, name).Failed()) return false;
    bool read = platform::ReadTextLine(file, line).Succeeded();
    bool closed = platform::CloseFile(file).Succeeded();
    if (!read) line.Clear();
    int16_t lineFeed = line.View().Find('\n');
    // A line feed found at index 3 cuts the line to its first three characters.
    if (lineFeed >= 0) line.Truncate(static_cast<uint8_t>(lineFeed));
    return read && closed;
}

bool WriteWholeFile(TextView name, const void* bytes, uint16_t count) {
    platform::FileHandle file;
    if (platform::CreateFile(file, name).Failed()) return false;
    bool written = platform::WriteBlock(file, bytes, count).Succeeded();
    // The close stands first so that it runs even after a failed write.
    return platform::CloseFile(file).Succeeded() && written;
}

void AppendLine(TextView name, TextView line) {
    platform::FileHandle file;
    if (!OpenAtEnd(file, name)) {
        if (file.IsOpen()) (void)platform::CloseFile(file);
        return;
    }
    (void)platform::WriteTextLine(file, line);
    (void)platform::CloseFile(file);
}

}  // namespace caserun
