// Keys from DOS standard input when it is redirected: a file's bytes one at a time,
// the NUL device as an empty input, the console left to the BIOS.
#pragma once

#include <cstdint>

namespace dos {

enum class KeySource : uint8_t { kBios, kFile, kEmpty };
// Asked of DOS once (IOCTL AX=4400h on handle 0), then kept.
KeySource StandardInputKeySource();

// The file's next key: a CR, a CR LF or a lone LF is one Enter; false at its end.
bool ReadFileKey(uint8_t& key);
// A byte of the file is left to read (IOCTL AX=4406h).
bool FileKeyWaiting();

}  // namespace dos
