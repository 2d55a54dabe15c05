// The screen read from video memory and keys stuffed into the BIOS buffer.
#include "platform/api/console.h"
#include "tests/contract/backend_seam.h"
#include "tests/contract/dos/raw_dos.h"
#include "tests/contract/dos/screen_keys.h"

namespace contract {
namespace {

constexpr uint16_t kScreenCells = 80 * 25;
constexpr uint16_t kBlankCell = 0x0720;  // a blank in light grey on black
constexpr uint8_t kEnterScanCode = 0x1c;

}  // namespace

void dos::ClearScreenAndKeys() {
    for (uint16_t index = 0; index < kScreenCells; ++index) WriteScreenCell(index, kBlankCell);
    PlaceBiosCursor(0, 0);
    platform::SetTextColour(platform::kLightGrey);
    platform::SetBackgroundColour(platform::kBlack);
    DropBiosKeys();
}

// A NUL and the next byte are one extended key (its scan code); Enter carries its own.
void TypeKeys(TextView keys) {
    for (uint8_t index = 0; index < keys.Length(); ++index) {
        uint8_t character = static_cast<uint8_t>(keys[index]);
        uint16_t key = character;
        if (character == 0 && index + 1 < keys.Length()) key = static_cast<uint16_t>(static_cast<uint8_t>(keys[++index]) << 8);
        else if (character == '\r') key = kEnterScanCode << 8 | '\r';
        if (!dos::StuffKey(key)) return;
    }
}

ShortText<80> ScreenRow(uint8_t row) {
    ShortText<80> text;
    for (uint8_t column = 1; column <= 80; ++column) text.Append(static_cast<char>(ScreenCell(column, row)));
    while (text.Last() == ' ') text.RemoveLast();
    return text;
}

uint16_t ScreenCell(uint8_t column, uint8_t row) {
    return dos::ReadScreenCell(static_cast<uint16_t>((row - 1) * 80 + column - 1));
}

}  // namespace contract
