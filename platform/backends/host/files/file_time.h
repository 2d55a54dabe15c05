// Host modification times as packed DOS dates and times, in local time, kept within
// 1980 to 2107.
#pragma once

#include <time.h>

#include <cstdint>

namespace host {

uint32_t PackDosTime(time_t when);

}  // namespace host
