// memcpy, memset and memmove, which the compiler may call for copies and fills; built
// with the DOS flags like the rest, never taken from a host library.
#include <cstddef>

// The loops must not be turned back into calls of the routines they implement.
#define TREL_PLAIN_LOOPS __attribute__((optimize("no-tree-loop-distribute-patterns")))

extern "C" {

TREL_PLAIN_LOOPS void* memcpy(void* target, const void* source, size_t count) {
    auto* to = static_cast<unsigned char*>(target);
    const auto* from = static_cast<const unsigned char*>(source);
    while (count-- > 0) *to++ = *from++;
    return target;
}

TREL_PLAIN_LOOPS void* memset(void* target, int value, size_t count) {
    auto* to = static_cast<unsigned char*>(target);
    while (count-- > 0) *to++ = static_cast<unsigned char>(value);
    return target;
}

TREL_PLAIN_LOOPS void* memmove(void* target, const void* source, size_t count) {
    auto* to = static_cast<unsigned char*>(target);
    const auto* from = static_cast<const unsigned char*>(source);
    if (to <= from) return memcpy(target, source, count);
    while (count-- > 0) to[count] = from[count];
    return target;
}

}
