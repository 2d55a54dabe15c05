// The screen's rules that a backend's shortcut asks for on its own: the controls, as
// the DOS console's one-pass write tests them with a mask of bits.
#include <gtest/gtest.h>

#include "platform/portable/console_cells.h"

namespace {

TEST(ScreenRules, OnlyCarriageReturnLineFeedBackspaceAndBellAreControls) {
    for (int byte = 0; byte < 256; ++byte) {
        bool control = byte == '\r' || byte == '\n' || byte == '\b' || byte == '\a';
        EXPECT_EQ(platform::IsControl(static_cast<uint8_t>(byte)), control) << byte;
    }
}

}  // namespace
