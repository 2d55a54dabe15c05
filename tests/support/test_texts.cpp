/*
 * Turns text views and catalogue messages into std::string and reads the current colour off the
 * console by writing to it.
 */
#include "tests/support/test_texts.h"

#include "catalogue/catalogue.h"
#include "platform/api/console.h"
#include "platform/backends/host/testing/test_hooks.h"

namespace testsupport {

std::string Str(TextView text) { return std::string(text.Data(), text.Length()); }

std::string Message(int16_t number, const std::string& argument) {
    // The length must fit a byte: 300 would wrap to 44, so longer arguments are cut to 255.
    uint8_t length = static_cast<uint8_t>(argument.size() > 255 ? 255 : argument.size());
    return Str(GetMessage(number, TextView(argument.data(), length)));
}

uint8_t ColourInForce() {
    platform::WriteText("#");
    // The low four bits are the foreground: 0x1e gives 14.
    return host::CellAt(static_cast<uint8_t>(platform::CursorColumn() - 1), platform::CursorRow()).attribute & 15;
}

}  // namespace testsupport
