// What INT 21h AX=4B00h is handed besides the program's name: the parameter block, the
// command tail and the two FCBs parsed from it.
#pragma once

#include <cstdint>

#include "platform/api/programs.h"

namespace dos {

// The tail as DOS passes it: its length, the characters and a carriage return.
struct CommandTailBlock {
    uint8_t length;
    char characters[platform::kLongestProgramTail + 1];
};

// An unopened FCB as INT 21h AH=29h fills it, with room for the fields DOS may clear.
struct FileControlBlock {
    uint8_t bytes[37];
};

struct __attribute__((packed)) ExecBlock {
    uint16_t environment;  // 0: a copy of ours
    uint16_t tailOffset, tailSegment;
    uint16_t firstFcbOffset, firstFcbSegment;
    uint16_t secondFcbOffset, secondFcbSegment;
};

}  // namespace dos
