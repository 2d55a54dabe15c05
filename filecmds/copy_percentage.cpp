#include "filecmds/copy_percentage.h"

namespace {

// floor(10 * remainder / size) for remainder < size, as ten additions that each stay
// below 2 * size, which fits 32 bits because size is below 2^31.
uint32_t NextDecimalDigit(uint32_t& remainder, uint32_t size) {
    uint32_t digit = 0;
    uint32_t sum = 0;
    for (uint8_t step = 0; step < 10; ++step) {
        sum += remainder;
        if (sum >= size) {
            sum -= size;
            ++digit;
        }
    }
    remainder = sum;
    return digit;
}

}  // namespace

uint32_t CopiedPercentage(int32_t written, int32_t size) {
    if (size <= 0) return 100;
    if (written <= 0) return 0;
    uint32_t divisor = static_cast<uint32_t>(size);
    uint32_t whole = static_cast<uint32_t>(written) / divisor;
    uint32_t remainder = static_cast<uint32_t>(written) % divisor;
    // A source that grew during the copy can pass 100%; a figure past 32 bits saturates.
    if (whole > (0xFFFFFFFFu - 99u) / 100u) return 0xFFFFFFFFu;
    uint32_t tens = NextDecimalDigit(remainder, divisor);
    uint32_t units = NextDecimalDigit(remainder, divisor);
    return whole * 100u + tens * 10u + units;
}
