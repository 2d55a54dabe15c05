#include "platform/backends/host/files/file_time.h"

namespace host {

namespace {

uint32_t Pack(int year, int month, int day, int hour, int minute, int second) {
    return (static_cast<uint32_t>(year - 1980) << 25) | (static_cast<uint32_t>(month) << 21) |
           (static_cast<uint32_t>(day) << 16) | (static_cast<uint32_t>(hour) << 11) |
           (static_cast<uint32_t>(minute) << 5) | static_cast<uint32_t>(second / 2);
}

uint32_t PackLocal(time_t when) {
    struct tm local;
    if (::localtime_r(&when, &local) == nullptr) return Pack(1980, 1, 1, 0, 0, 0);
    int year = local.tm_year + 1900;
    if (year < 1980) return Pack(1980, 1, 1, 0, 0, 0);
    if (year > 2107) return Pack(2107, 12, 31, 23, 59, 58);
    return Pack(year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

uint32_t PackDosTime(time_t when) {
    // Files of one folder often share their second, so the last one is kept: localtime_r
    // reads the zone once, so a second's local time stays what it is while the program runs.
    static time_t lastWhen = 0;
    static uint32_t lastPacked = 0;
    static bool known = false;
    if (known && when == lastWhen) return lastPacked;
    lastPacked = PackLocal(when);
    lastWhen = when;
    known = true;
    return lastPacked;
}

}  // namespace host
