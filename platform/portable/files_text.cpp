// Text lines and records on top of the backend's bytes: a carriage return ends a line
// (a line feed right after it belongs to it), Ctrl-Z ends the text; written lines end
// with carriage return and line feed.
#include "platform/api/files.h"
#include "platform/portable/text_bytes.h"
#include "platform/portable/io_results.h"

namespace platform {

namespace {

constexpr char kEndOfText = 26;

// How many bytes at the front of `bytes` end no line. The two loops keep the test of
// the line feed out of the common one, which every byte of a file's text passes.
uint8_t OrdinaryRunLength(TextView bytes, bool atLineFeed) {
    const char* data = bytes.Data();
    uint8_t length = bytes.Length();
    uint8_t run = 0;
    if (atLineFeed) {
        while (run < length && data[run] != '\r' && data[run] != '\n' && data[run] != kEndOfText) ++run;
        return run;
    }
    while (run < length && data[run] != '\r' && data[run] != kEndOfText) ++run;
    return run;
}

// Appends the ordinary bytes at the front of `bytes`; those past the line's capacity
// are dropped. Returns how many were taken.
uint8_t TakeOrdinaryRun(TextView bytes, bool atLineFeed, ShortTextBase& line) {
    uint8_t run = OrdinaryRunLength(bytes, atLineFeed);
    uint8_t room = static_cast<uint8_t>(line.Capacity() - line.Length());
    line.Append(bytes.Slice(0, run < room ? run : room));
    return run;
}

// After a carriage return: a line feed right behind it is part of the line end. The
// line is whole already, so a failure to look further does not take it back.
void TakeLineFeed(FileHandle& file) {
    TextView bytes;
    IOResult ahead = TextBytesAtHand(file, bytes);
    if (ahead.Succeeded() && !bytes.IsEmpty() && bytes[0] == '\n') TakeTextBytes(file, 1);
}

}  // namespace

IOResult AtEndOfText(FileHandle& file, bool& atEnd) {
    atEnd = true;
    TextView bytes;
    IOResult ahead = TextBytesAtHand(file, bytes);
    if (ahead.Failed()) return RecordIOResult(ahead.code);
    atEnd = bytes.IsEmpty() || bytes[0] == kEndOfText;
    return IOResult{kNoError};
}

IOResult ReadTextLine(FileHandle& file, ShortTextBase& line) {
    line.Clear();
    for (;;) {
        TextView bytes;
        IOResult ahead = TextBytesAtHand(file, bytes);
        if (ahead.Failed()) return RecordIOResult(ahead.code);
        if (bytes.IsEmpty()) return IOResult{kNoError};
        bool atLineFeed = EndsLinesAtLineFeed(file);
        uint8_t run = TakeOrdinaryRun(bytes, atLineFeed, line);
        if (run > 0) {
            TakeTextBytes(file, run);
            continue;
        }
        char byte = bytes[0];
        if (byte == kEndOfText) return IOResult{kNoError};
        TakeTextBytes(file, 1);
        if (byte == '\r') TakeLineFeed(file);
        return IOResult{kNoError};  // a line feed that ends the line
    }
}

IOResult WriteTextLine(FileHandle& file, TextView line) {
    // Written as one piece, as a reader on a pipe or the console sees a whole line.
    char bytes[257];
    for (uint8_t i = 0; i < line.Length(); ++i) bytes[i] = line[i];
    bytes[line.Length()] = '\r';
    bytes[line.Length() + 1] = '\n';
    return WriteBlock(file, bytes, static_cast<uint16_t>(line.Length() + 2));
}

IOResult ReadRecord(FileHandle& file, void* buffer, uint16_t size) {
    uint16_t got = 0;
    IOResult read = ReadBlock(file, buffer, size, got);
    if (read.Failed()) return read;
    if (got < size) return RecordIOResult(kDiskReadError);
    return IOResult{kNoError};
}

}  // namespace platform
