// The message file record shared by the interpreter and the tools: 256 bytes, a
// length byte, the text, and bytes no reader looks at.
#pragma once

#include <cstdint>

#include "core/short_text.h"

constexpr uint16_t kMessageRecordSize = 256;

struct MessageRecord {
    uint8_t bytes[kMessageRecordSize];

    uint8_t TextLength() const { return bytes[0]; }
    TextView Text() const { return TextView(reinterpret_cast<const char*>(bytes + 1), bytes[0]); }
};
static_assert(sizeof(MessageRecord) == kMessageRecordSize, "a record is 256 bytes on disk");
