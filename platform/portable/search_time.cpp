/*
 * Splits a packed DOS date and time, the date in the high 16 bits; seconds are stored halved, and
 * 0x00210000 is 1 January 1980, 0:00:00.
 */
#include "platform/api/search.h"

namespace platform {

FileTime UnpackFileTime(uint32_t packed) {
    FileTime time;
    time.year = static_cast<uint16_t>(1980 + ((packed >> 25) & 0x7F));
    time.month = static_cast<uint16_t>((packed >> 21) & 0x0F);
    time.day = static_cast<uint16_t>((packed >> 16) & 0x1F);
    time.hour = static_cast<uint16_t>((packed >> 11) & 0x1F);
    time.minute = static_cast<uint16_t>((packed >> 5) & 0x3F);
    time.second = static_cast<uint16_t>((packed & 0x1F) * 2);
    return time;
}

}  // namespace platform
