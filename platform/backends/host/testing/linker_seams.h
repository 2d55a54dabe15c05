// Names under which the linker hands a call to the test library: with --wrap=S, every
// call to S reaches the test's own "__wrap_S", which may pass it on to "__real_S".
// The symbols wrapped are listed beside the library in CMakeLists.txt.
#pragma once

#define TREL_TEST_VERSION_OF(symbol) __asm__("__wrap_" symbol)
#define TREL_REAL_VERSION_OF(symbol) __asm__("__real_" symbol)
