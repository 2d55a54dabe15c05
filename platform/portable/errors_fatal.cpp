// The words of a fatal I/O error, the same on every backend.
#include "platform/api/errors.h"
#include "platform/api/program.h"
#include "platform/portable/text_bytes.h"

namespace platform {

// The digits written here rather than through DecimalText: SETUPGO.EXE, whose only
// number this is, then links no text formatting.
void FatalIOError(uint16_t code) {
    static const char kWords[] = "Runtime error ";
    constexpr uint8_t kWordsLength = sizeof kWords - 1;
    char line[kWordsLength + 5];  // a 16-bit code has at most 5 digits
    for (uint8_t index = 0; index < kWordsLength; ++index) line[index] = kWords[index];
    uint8_t length = kWordsLength;
    for (uint16_t scale = 10000; scale != 0; scale /= 10)
        if (code >= scale || scale == 1 || length > kWordsLength)
            line[length++] = static_cast<char>('0' + code / scale % 10);
    ShowFatalErrorLine(TextView(line, length));
    ExitProgram(static_cast<uint8_t>(code & 255));
}

}  // namespace platform
